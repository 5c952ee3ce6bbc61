// A growable byte buffer from malloc that a binary! or string! takes over
// without copying: downloads and file reads land in it and become the value's
// storage, so a large resource is written into memory once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "core/value.h"

namespace core {

class ByteBuffer {
 public:
  // The buffer never holds more than limit bytes (at most what one series can).
  explicit ByteBuffer(size_t limit = kMaxSeriesBytes);
  ~ByteBuffer();
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  // Room for n bytes in all, taken at once (a length known in advance);
  // false when n passes the limit or memory runs out.
  bool reserve(size_t n);
  // Room at end() for up to `most` more bytes, growing geometrically when
  // there is none: the room there is now, 0 at the limit or out of memory.
  size_t makeRoom(size_t most);
  // Counts n bytes written at end() (within the room made) as held.
  void commit(size_t n) { size_ += n; }
  bool append(const void* bytes, size_t n);

  uint8_t* end() const { return data_ + size_; }
  size_t size() const { return size_; }
  size_t spaceLeft() const { return limit_ - size_; }
  std::string_view view() const { return {reinterpret_cast<const char*>(data_), size_}; }

  // A new binary! or string! (t) holding the bytes; the buffer is empty
  // afterwards. Large buffers become the series' storage as they are.
  Value take(Type t);

  // The most bytes a byte series can hold.
  static constexpr size_t kMaxSeriesBytes = 0x7FFFFFFE;

 private:
  size_t freeBytes() const { return allocated_ ? allocated_ - 1 - size_ : 0; }
  // Grows to hold at least `needed` bytes, doubling; false past the limit.
  bool grow(size_t needed);
  bool resize(size_t bytes);
  static size_t allocationFor(size_t bytes);

  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t allocated_ = 0;  // always above size_ once allocated: room for a text's NUL
  size_t limit_;
};

}  // namespace core
