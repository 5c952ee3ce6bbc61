// The inflater against streams made by zlib itself (every level, strategy
// and window use, with and without the length trailer), hand-made streams for
// each kind of damage, and zlib reading what compressWithLength makes.
#include <gtest/gtest.h>
#include <zlib.h>
#include <cstring>
#include <random>
#include <string>
#include "natives/compress.h"
#include "natives/inflate.h"

using natives::InflatedBytes;
using natives::inflateZlib;

namespace {

constexpr size_t kNoLimit = SIZE_MAX / 4;

using Bytes = std::string;

// The inflated text, or "<none>" when the inflater refuses the stream.
std::string inflated(const Bytes& stream, size_t maxOutput = kNoLimit) {
  InflatedBytes out;
  if (!inflateZlib(reinterpret_cast<const uint8_t*>(stream.data()), stream.size(), maxOutput, out))
    return "<none>";
  return std::string(reinterpret_cast<const char*>(out.data()), out.size());
}

Bytes zlibCompress(const Bytes& data, int level, int strategy = Z_DEFAULT_STRATEGY) {
  z_stream z = {};
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
  Bytes out(deflateBound(&z, data.size()), '\0');
  z.next_in = (Bytef*)data.data();
  z.avail_in = (uInt)data.size();
  z.next_out = (Bytef*)out.data();
  z.avail_out = (uInt)out.size();
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

Bytes withTrailer(Bytes stream, size_t length) {
  for (int i = 0; i < 4; i++) stream += (char)(uint8_t)(length >> (8 * i));
  return stream;
}

// Inputs that reach every decoder path: runs (distance 1), short periods
// (distances 2 to 7), text-like repeats, far matches across the 32 KiB window,
// and noise that zlib stores or codes as literals.
struct Sample {
  const char* name;
  Bytes data;
};

std::vector<Sample> samples() {
  std::mt19937 rng(12345);
  Bytes noise(200000, '\0');
  for (char& c : noise) c = (char)(rng() & 0xFF);
  Bytes text;
  const char* words[] = {"alpha ", "beta ", "gamma ", "delta\n", "epsilon ", "zeta, ", "eta. "};
  while (text.size() < 300000) text += words[rng() % 7];
  Bytes periods;
  for (int period = 1; period <= 9; period++)
    for (int i = 0; i < 3000; i++) periods += (char)('a' + i % period);
  Bytes far = noise.substr(0, 30000) + Bytes(5000, 'x') + noise.substr(0, 30000) + "tail";
  Bytes skewed;  // long Huffman codes: a few bytes common, many rare
  for (int i = 0; i < 100000; i++) {
    uint32_t r = rng();
    skewed += (char)(r % 16 == 0 ? (r >> 8) & 0xFF : (r >> 8) % 3);
  }
  return {{"empty", ""},        {"one byte", "A"},  {"hello", "hello"},
          {"run", Bytes(100000, 'z')}, {"periods", periods}, {"text", text},
          {"far", far},         {"noise", noise},   {"skewed", skewed}};
}

TEST(Inflate, ReadsZlibAtEveryLevelWithAndWithoutTrailer) {
  for (const Sample& s : samples()) {
    for (int level : {0, 1, 6, 9}) {
      Bytes stream = zlibCompress(s.data, level);
      EXPECT_EQ(inflated(stream), s.data) << s.name << " level " << level;
      EXPECT_EQ(inflated(withTrailer(stream, s.data.size())), s.data) << s.name << " level " << level;
    }
  }
}

TEST(Inflate, ReadsEveryZlibStrategy) {
  for (const Sample& s : samples())
    for (int strategy : {Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED})
      EXPECT_EQ(inflated(zlibCompress(s.data, 6, strategy)), s.data)
          << s.name << " strategy " << strategy;
}

// Hand-made streams: 78 01, one block, then the big-endian Adler-32.
Bytes handStream(const Bytes& deflateData, const Bytes& output) {
  uint32_t a = (uint32_t)adler32(1, (const Bytef*)output.data(), (uInt)output.size());
  Bytes s = "\x78\x01" + deflateData;
  for (int shift = 24; shift >= 0; shift -= 8) s += (char)(uint8_t)(a >> shift);
  return s;
}

TEST(Inflate, StoredBlocks) {
  // Final stored block of 5 bytes: header bits 001, LEN 0005, NLEN FFFA.
  Bytes stored = Bytes("\x01\x05\x00\xfa\xff", 5) + "hello";
  EXPECT_EQ(inflated(handStream(stored, "hello")), "hello");
  // An empty stored block before a final one.
  Bytes two = Bytes("\x00\x00\x00\xff\xff\x01\x02\x00\xfd\xff", 10) + "hi";
  EXPECT_EQ(inflated(handStream(two, "hi")), "hi");
  // LEN and NLEN that disagree.
  Bytes bad = Bytes("\x01\x05\x00\xfb\xff", 5) + "hello";
  EXPECT_EQ(inflated(handStream(bad, "hello")), "<none>");
}

// Writes DEFLATE bits: numbers first bit first, Huffman codes top bit first.
struct BitWriter {
  Bytes bytes;
  int used = 8;
  void bit(int b) {
    if (used == 8) {
      bytes += '\0';
      used = 0;
    }
    if (b) bytes.back() = (char)(bytes.back() | (1 << used));
    used++;
  }
  void number(uint32_t v, int n) {
    for (int i = 0; i < n; i++) bit((v >> i) & 1);
  }
  void code(uint32_t c, int n) {
    for (int i = n - 1; i >= 0; i--) bit((c >> i) & 1);
  }
};

// A final dynamic block whose literal/length code is 'a' = 0, end = 10,
// length 3 = 11, and whose distance code is one 1-bit code (0 = distance 1),
// followed by the given symbols.
Bytes loneDistanceBlock(void (*body)(BitWriter&)) {
  BitWriter w;
  w.number(1, 1);   // final
  w.number(2, 2);   // dynamic
  w.number(1, 5);   // 258 literal/length codes
  w.number(0, 5);   // 1 distance code
  w.number(14, 4);  // 18 code-length code lengths
  // In transmission order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1:
  // symbols 0, 1, 2 and 18 get 2-bit codes 00, 01, 10, 11.
  const int lengths[18] = {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2};
  for (int len : lengths) w.number((uint32_t)len, 3);
  auto zeros = [&](uint32_t n) {  // 11..138 zero lengths
    w.code(3, 2);
    w.number(n - 11, 7);
  };
  zeros(97);      // 0..96
  w.code(1, 2);   // 'a' (97): length 1
  zeros(138);     // 98..235
  zeros(20);      // 236..255
  w.code(2, 2);   // 256: length 2
  w.code(2, 2);   // 257: length 2
  w.code(1, 2);   // distance 0: length 1
  body(w);
  return w.bytes;
}

TEST(Inflate, LoneOneBitDistanceCode) {
  Bytes good = loneDistanceBlock([](BitWriter& w) {
    w.code(0, 1);  // 'a'
    w.code(3, 2);  // length 3
    w.code(0, 1);  // distance 1
    w.code(2, 2);  // end
  });
  EXPECT_EQ(inflated(handStream(good, "aaaa")), "aaaa");
  Bytes unused = loneDistanceBlock([](BitWriter& w) {
    w.code(0, 1);
    w.code(3, 2);
    w.code(1, 1);  // the distance code has no 1
    w.code(2, 2);
  });
  EXPECT_EQ(inflated(handStream(unused, "aaaa")), "<none>");
}

TEST(Inflate, RefusesBadStreams) {
  Bytes good = zlibCompress("hello hello hello", 6);
  struct Case {
    const char* name;
    Bytes stream;
  };
  Bytes wrongAdler = good;
  wrongAdler.back() ^= 1;
  Bytes otherHeader = good;  // a valid stream, but with a smaller window than 0x78 names
  otherHeader[0] = 0x58;
  const Case cases[] = {
      {"no bytes", ""},
      {"one byte", "\x78"},
      {"other header", otherHeader},
      {"reserved block type", handStream(Bytes("\x07", 1), "")},
      {"wrong Adler-32", wrongAdler},
      {"no Adler-32", good.substr(0, good.size() - 4)},
      // Fixed block: match of length 3 at distance 1 before any output.
      {"distance before start", handStream(Bytes("\x03\x02\x00", 3), "")},
      // Dynamic block whose code-length code is empty.
      {"empty code-length code", handStream(Bytes("\x05\x00\x00\x00", 4), "")},
  };
  for (const Case& c : cases) EXPECT_EQ(inflated(c.stream), "<none>") << c.name;
}

// Truncation at every length and damage to every byte never crash, never read
// outside the input, and never give a wrong result as good.
TEST(Inflate, DamageIsRefusedOrHarmless) {
  Bytes data;
  for (int i = 0; i < 300; i++) data += "line " + std::to_string(i * 7919 % 10007) + "\n";
  for (int level : {1, 9}) {
    Bytes stream = zlibCompress(data, level);
    for (size_t n = 0; n < stream.size(); n++) {
      // A copy of exactly n bytes, so that a read past it is seen by sanitizers.
      EXPECT_EQ(inflated(Bytes(stream, 0, n)), "<none>") << "cut at " << n;
    }
    for (size_t i = 2; i < stream.size(); i++) {
      for (uint8_t flip : {0x01, 0x80}) {
        Bytes damaged = stream;
        damaged[i] ^= (char)flip;
        std::string r = inflated(damaged);
        if (r != "<none>") {
          EXPECT_EQ(r, data) << "byte " << i << " flipped by " << (int)flip;
        }
      }
    }
  }
}

TEST(Inflate, RandomBytesAreRefused) {
  std::mt19937 rng(7);
  for (int round = 0; round < 2000; round++) {
    Bytes junk = "\x78\x9c";
    size_t n = rng() % 300;
    for (size_t i = 0; i < n; i++) junk += (char)(rng() & 0xFF);
    EXPECT_EQ(inflated(junk), "<none>");
  }
}

TEST(Inflate, OutputLimit) {
  Bytes data(100000, 'q');
  Bytes stream = zlibCompress(data, 6);
  EXPECT_EQ(inflated(stream, data.size()), data);
  EXPECT_EQ(inflated(stream, data.size() - 1), "<none>");
}

TEST(Compress, ZlibReadsWhatCompressMakes) {
  for (const Sample& s : samples()) {
    std::string packed;
    ASSERT_TRUE(natives::compressWithLength((const uint8_t*)s.data.data(), s.data.size(), packed));
    ASSERT_GE(packed.size(), 6u);
    EXPECT_EQ((uint8_t)packed[0], 0x78) << s.name;
    uint32_t trailer = 0;
    for (int i = 3; i >= 0; i--) trailer = trailer << 8 | (uint8_t)packed[packed.size() - 4 + i];
    EXPECT_EQ(trailer, s.data.size()) << s.name;

    Bytes back(s.data.size() + 1, '\0');
    uLongf backLen = back.size();
    ASSERT_EQ(uncompress((Bytef*)back.data(), &backLen, (const Bytef*)packed.data(),
                         packed.size() - 4),
              Z_OK)
        << s.name;
    EXPECT_EQ(back.substr(0, backLen), s.data) << s.name;
    EXPECT_EQ(inflated(packed), s.data) << s.name;
  }
}

}  // namespace
