// The malloc'd byte buffer that series take over (core/series.cpp adopts it
// as storage kept outside the collected heap).
#include "core/byte_buffer.h"
#include <algorithm>
#include <cstdlib>
#include "core/huge_pages.h"
#include "core/series.h"

namespace core {

ByteBuffer::ByteBuffer(size_t limit) : limit_(std::min(limit, kMaxSeriesBytes)) {}

ByteBuffer::~ByteBuffer() { std::free(data_); }

// The allocation for a buffer of `bytes`: large ones end on a huge page
// boundary, within what a series' capacity can count.
size_t ByteBuffer::allocationFor(size_t bytes) {
  return std::max(bytes, std::min(hugePageRounded(bytes), kMaxSeriesBytes + 1));
}

bool ByteBuffer::resize(size_t bytes) {
  bytes = allocationFor(bytes);
  // A first allocation starts on a huge page boundary; a grown one keeps
  // what realloc gives, which moves the pages instead of the bytes.
  void* p = data_ ? std::realloc(data_, bytes) : allocateHugePages(bytes);
  if (!p) return false;
  if (data_ && bytes > allocated_) adviseHugePages(p, bytes);
  data_ = static_cast<uint8_t*>(p);
  allocated_ = bytes;
  return true;
}

bool ByteBuffer::reserve(size_t n) {
  if (n > limit_) return false;
  return n < allocated_ || resize(n + 1);
}

bool ByteBuffer::grow(size_t needed) {
  if (needed > limit_) return false;
  // Doubling keeps the number of moves small; realloc of a large block
  // remaps its pages instead of copying them.
  size_t grown = std::max(needed, std::min(limit_, std::max<size_t>(allocated_ * 2, 4096)));
  return resize(grown + 1);
}

size_t ByteBuffer::makeRoom(size_t most) {
  if (spaceLeft() == 0 || (freeBytes() == 0 && !grow(size_ + std::min(most, spaceLeft())))) return 0;
  return std::min(most, freeBytes());
}

bool ByteBuffer::append(const void* bytes, size_t n) {
  if (n == 0) return true;
  if (n > spaceLeft() || (freeBytes() < n && !grow(size_ + n))) return false;
  std::copy_n(static_cast<const uint8_t*>(bytes), n, end());
  size_ += n;
  return true;
}

Value ByteBuffer::take(Type t) {
  ElemKind kind = t == Type::Binary ? ElemKind::Bytes : ElemKind::Text;
  Value v;
  if (size_ < kOutsideHeapFrom) {
    v = t == Type::Binary ? makeBinary(data_, size_) : makeString(view(), t);
    std::free(data_);
  } else {
    // Spare room left by doubling is given back (a remap, not a copy).
    if (allocated_ > allocationFor(size_ + 1)) resize(size_ + 1);
    v = makeSeriesValue(t, adoptOutsideBuffer(kind, data_, size_, allocated_));
  }
  data_ = nullptr;
  size_ = allocated_ = 0;
  return v;
}

}  // namespace core
