// The zlib-format inflater behind `decompress`: stored, fixed-Huffman and
// dynamic-Huffman DEFLATE blocks, with the stream's Adler-32 checked.
#pragma once
#include <cstddef>
#include <cstdint>

namespace natives {

// Inflated bytes in a buffer from the collector (atomic: bytes only), so a
// string can take the buffer over without copying it.
class InflatedBytes {
 public:
  InflatedBytes() = default;
  InflatedBytes(const InflatedBytes&) = delete;
  InflatedBytes& operator=(const InflatedBytes&) = delete;
  uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }  // always above size()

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
// would pass maxOutput bytes. Never reads outside [in, in + n). The output
// buffer starts at sizeHint bytes (when within maxOutput), so an expected
// length known in advance costs one allocation; it doubles beyond that.
bool inflateZlib(const uint8_t* in, size_t n, size_t maxOutput, InflatedBytes& out, size_t sizeHint = 0);

}  // namespace natives
