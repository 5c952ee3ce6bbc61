// MD5, SHA-1 and HMAC against the known-answer vectors of RFC 1321, RFC 3174
// and RFC 2202, whole and fed in uneven pieces, on both SHA-1 paths; Adler-32
// against zlib's.
#include <gtest/gtest.h>
#include <zlib.h>
#include <random>
#include <string>
#include <vector>
#include "natives/digest.h"

using namespace natives;

namespace {

// Writes two lowercase hex digits per byte, high nibble first.
std::string hexOf(const uint8_t* p, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; i++) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }
std::vector<uint8_t> repeated(uint8_t b, size_t n) { return std::vector<uint8_t>(n, b); }

// out has room for kSha1Size bytes, and digestSize(kind) decides how many of them are shown.
std::string digestHex(DigestKind kind, const std::vector<uint8_t>& data) {
  uint8_t out[kSha1Size];
  digest(kind, data.data(), data.size(), out);
  return hexOf(out, digestSize(kind));
}

// Feeds the data in pieces of 1, 2, 3, ... bytes, so that partial blocks are
// carried across every offset.
std::string piecewiseHex(DigestKind kind, const std::vector<uint8_t>& data) {
  // The generic lambda drives either an Md5 or a Sha1 object through the same update and finish
  // calls. Piece sizes grow 1, 2, 3, …, and the last one is clipped: for 12 bytes the pieces are
  // 1, 2, 3, 4, 2.
  uint8_t out[kSha1Size];
  auto feed = [&](auto& h) {
    size_t at = 0;
    for (size_t piece = 1; at < data.size(); piece++) {
      size_t n = std::min(piece, data.size() - at);
      h.update(data.data() + at, n);
      at += n;
    }
    h.finish(out);
  };
  if (kind == DigestKind::Md5) {
    Md5 h;
    feed(h);
  } else {
    Sha1 h;
    feed(h);
  }
  return hexOf(out, digestSize(kind));
}

// One known answer: the input bytes and their expected lowercase hex digest.
struct Vector {
  std::vector<uint8_t> data;
  const char* hex;
};

std::vector<Vector> md5Vectors() {
  return {
      {bytesOf(""), "d41d8cd98f00b204e9800998ecf8427e"},
      {bytesOf("a"), "0cc175b9c0f1b6a831c399e269772661"},
      {bytesOf("abc"), "900150983cd24fb0d6963f7d28e17f72"},
      {bytesOf("message digest"), "f96b697d7cb7938d525a2f31aaf161d0"},
      {bytesOf("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b"},
      {bytesOf("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {bytesOf("1234567890123456789012345678901234567890"
               "1234567890123456789012345678901234567890"),
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
}

std::vector<Vector> sha1Vectors() {
  std::string test4;
  // Ten copies of a 64-character pattern, 640 bytes in all.
  for (int i = 0; i < 10; i++) test4 += "0123456701234567012345670123456701234567012345670123456701234567";
  return {
      {bytesOf(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {bytesOf("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {bytesOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {repeated('a', 1000000), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {bytesOf(test4), "dea356a2cddd90c7a7ecedc5ebb563934f460452"},
  };
}

TEST(Digest, Md5KnownAnswers) {
  for (const Vector& v : md5Vectors()) {
    EXPECT_EQ(digestHex(DigestKind::Md5, v.data), v.hex) << v.data.size() << " bytes";
    EXPECT_EQ(piecewiseHex(DigestKind::Md5, v.data), v.hex) << v.data.size() << " bytes";
  }
}

TEST(Digest, Sha1KnownAnswersOnBothPaths) {
  // Runs every vector twice, first with the SHA instructions requested and then without.
  // useSha1Instructions reports whether they are actually in use.
  for (bool instructions : {true, false}) {
    bool inUse = useSha1Instructions(instructions);
    // When instructions are requested but unavailable, that round would only repeat the portable
    // path, so it is skipped.
    if (instructions && !inUse) continue;  // this processor has no SHA instructions
    for (const Vector& v : sha1Vectors()) {
      EXPECT_EQ(digestHex(DigestKind::Sha1, v.data), v.hex)
          << v.data.size() << " bytes, instructions " << inUse;
      EXPECT_EQ(piecewiseHex(DigestKind::Sha1, v.data), v.hex)
          << v.data.size() << " bytes, instructions " << inUse;
    }
  }
  // Leaves instructions requested again, so later tests start from that setting.
  useSha1Instructions(true);
}

// Lengths around the padding boundary (55, 56, 63, 64, 65 bytes) must give the
// same digest on both SHA-1 paths.
TEST(Digest, Sha1PathsAgreeAroundPadding) {
  // Without SHA instructions there is only one path to compare, so the test is skipped.
  if (!useSha1Instructions(true)) GTEST_SKIP() << "no SHA instructions";
  for (size_t n = 50; n <= 130; n++) {
    std::vector<uint8_t> data(n);
    // The byte pattern depends on n, so every length hashes different data.
    for (size_t i = 0; i < n; i++) data[i] = (uint8_t)(i * 7 + n);
    std::string fast = digestHex(DigestKind::Sha1, data);
    // Hashes the same data on the portable path, then switches back before the next length.
    useSha1Instructions(false);
    EXPECT_EQ(digestHex(DigestKind::Sha1, data), fast) << n << " bytes";
    useSha1Instructions(true);
  }
}

// A null digest means the case has no answer for that kind. The 16-byte keys are checked with MD5
// only, and the 20-byte keys with SHA-1 only.
struct HmacCase {
  std::vector<uint8_t> key;
  std::vector<uint8_t> data;
  const char* md5;
  const char* sha1;
};

TEST(Digest, HmacKnownAnswers) {
  std::vector<uint8_t> counting;
  // The key is the bytes 1 through 25.
  for (uint8_t b = 1; b <= 25; b++) counting.push_back(b);
  const HmacCase cases[] = {
      {repeated(0x0b, 16), bytesOf("Hi There"), "9294727a3638bb1c13f48ef8158bfc9d", nullptr},
      {repeated(0x0b, 20), bytesOf("Hi There"), nullptr, "b617318655057264e28bc0b6fb378c8ef146be00"},
      {bytesOf("Jefe"), bytesOf("what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738",
       "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {repeated(0xaa, 16), repeated(0xdd, 50), "56be34521d144c88dbb8c733f0e8b3f6", nullptr},
      {repeated(0xaa, 20), repeated(0xdd, 50), nullptr, "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
      {counting, repeated(0xcd, 50), "697eaf0aca3a3aea3a75164746ffaa79",
       "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
      {repeated(0x0c, 16), bytesOf("Test With Truncation"), "56461ef2342edc00f9bab995690efd4c",
       nullptr},
      {repeated(0x0c, 20), bytesOf("Test With Truncation"), nullptr,
       "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
      // Keys longer than the block are hashed first.
      {repeated(0xaa, 80), bytesOf("Test Using Larger Than Block-Size Key - Hash Key First"),
       "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd", "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
      {repeated(0xaa, 80),
       bytesOf("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
       "6f630fad67cda0ee1fb1f562db3aa53e", "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
  };
  // out is sized for SHA-1. The MD5 check reads only the first kMd5Size bytes.
  for (const HmacCase& c : cases) {
    uint8_t out[kSha1Size];
    if (c.md5) {
      hmac(DigestKind::Md5, c.key.data(), c.key.size(), c.data.data(), c.data.size(), out);
      EXPECT_EQ(hexOf(out, kMd5Size), c.md5);
    }
    if (c.sha1) {
      hmac(DigestKind::Sha1, c.key.data(), c.key.size(), c.data.data(), c.data.size(), out);
      EXPECT_EQ(hexOf(out, kSha1Size), c.sha1);
    }
  }
}

// Lengths that end in every tail size and at the edges of the summing
// blocks, with bytes near 0xFF, where the sums grow fastest.
TEST(Digest, Adler32MatchesZlib) {
  // The fixed seed makes the data the same on every run. Every byte falls in 0xF0..0xFF.
  std::mt19937 rng(3);
  std::vector<uint8_t> data(1 << 20);
  for (uint8_t& b : data) b = (uint8_t)(0xF0 | (rng() & 0x0F));
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 100; n++) lengths.push_back(n);
  // Lengths from 5500 to 5600 are tried in steps of 3.
  for (size_t n = 5500; n <= 5600; n += 3) lengths.push_back(n);
  for (size_t n : {11071, 11072, 11073, 1 << 20}) lengths.push_back(n);
  for (size_t n : lengths)
    for (size_t offset : {0, 1}) {
      // At offset 1, the full 1 MiB length would run past the buffer.
      if (offset + n > data.size()) continue;
      // zlib's adler32_z starting from 1, the initial Adler-32 value, is the reference.
      EXPECT_EQ(adler32(data.data() + offset, n), adler32_z(1, data.data() + offset, n))
          << n << " bytes at offset " << offset;
    }
}

}  // namespace
