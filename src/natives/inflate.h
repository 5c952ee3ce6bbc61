// The zlib-format inflater behind `decompress`: stored, fixed-Huffman and
// dynamic-Huffman DEFLATE blocks, with the stream's Adler-32 checked.
#pragma once
#include <cstddef>
#include <cstdint>

namespace natives {

// Inflated bytes in a buffer of their own (plain memory: bytes only).
class InflatedBytes {
 public:
  InflatedBytes() = default;
  InflatedBytes(const InflatedBytes&) = delete;
  InflatedBytes& operator=(const InflatedBytes&) = delete;
  ~InflatedBytes();
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  friend class Inflater;
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Inflates the zlib stream at `in`: a first header byte of 0x78 (the second
// is not examined), DEFLATE blocks up to the final one, then the Adler-32 of
// the output. Bytes after the Adler-32 (such as the length that `compress`
// appends) are ignored. Returns false, leaving `out` unspecified, when the
// data is malformed or truncated, the Adler-32 does not match, or the output
// would pass maxOutput bytes. Never reads outside [in, in + n).
bool inflateZlib(const uint8_t* in, size_t n, size_t maxOutput, InflatedBytes& out);

}  // namespace natives
