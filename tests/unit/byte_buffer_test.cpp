// The byte buffer that downloads and file reads fill: its limit, and values
// taking it over (large ones keep the very buffer as their storage).
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "core/byte_buffer.h"
#include "core/series.h"

namespace {
using core::ByteBuffer;
using core::Type;

TEST(ByteBufferTest, NeverHoldsMoreThanItsLimit) {
  ByteBuffer buffer(10);
  EXPECT_TRUE(buffer.append("0123456", 7));
  EXPECT_FALSE(buffer.append("abcd", 4));  // refused whole, nothing taken
  EXPECT_EQ(buffer.size(), 7u);
  size_t room = buffer.makeRoom(100);
  EXPECT_EQ(room, 3u);
  buffer.commit(room);
  EXPECT_EQ(buffer.makeRoom(1), 0u);
  EXPECT_FALSE(buffer.reserve(11));
  EXPECT_EQ(buffer.spaceLeft(), 0u);
}

TEST(ByteBufferTest, SmallValuesAreCopiedLargeOnesAdoptTheBuffer) {
  for (size_t n : {size_t(0), size_t(5), core::kOutsideHeapFrom + 3}) {
    for (Type t : {Type::Binary, Type::String}) {
      ByteBuffer buffer;
      std::string bytes(n, 'x');
      if (n) bytes[n - 1] = 'y';
      ASSERT_TRUE(buffer.append(bytes.data(), n));
      const void* storage = buffer.end() - n;
      core::Value v = buffer.take(t);
      EXPECT_EQ(buffer.size(), 0u);
      ASSERT_EQ(v.type, t);
      EXPECT_EQ(v.u.series->view(), bytes) << n;
      EXPECT_EQ(v.u.series->data == storage, n >= core::kOutsideHeapFrom) << n;
      if (t == Type::String) {
        EXPECT_EQ(v.u.series->chars()[n], '\0') << n;
      }
      // The value's series grows like any other.
      core::appendBytes(v.u.series, "z", 1);
      EXPECT_EQ(v.u.series->length, (int32_t)n + 1);
    }
  }
}

TEST(ByteBufferTest, ALargeBufferSizedInAdvanceStartsOnAHugePage) {
  // Starting on a 2 MiB boundary (and ending on one) lets the kernel back
  // all of it with huge pages instead of leaving small-page stretches at
  // both ends, each costing page faults.
  constexpr size_t kHugePage = size_t(2) << 20;
  const size_t n = 5 * kHugePage + 3;
  ByteBuffer buffer;
  ASSERT_TRUE(buffer.reserve(n));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.end()) % kHugePage, 0u);
  std::string bytes(n, 'x');
  bytes[n - 1] = 'y';
  ASSERT_TRUE(buffer.append(bytes.data(), n));
  core::Value v = buffer.take(Type::String);
  EXPECT_EQ(v.u.series->view(), bytes);
  EXPECT_EQ(v.u.series->chars()[n], '\0');
  core::appendBytes(v.u.series, "z", 1);
  EXPECT_EQ(v.u.series->length, (int32_t)n + 1);
}

}  // namespace
