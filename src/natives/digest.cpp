// Checksums and digests of byte strings: CRC-24, the Internet checksum, the
// table hash, Adler-32, MD5, SHA-1 (portable rounds, or the x86 SHA
// instructions when the processor has them) and HMAC over either digest.
#include "natives/digest.h"
#include <cstring>
#include <initializer_list>
#include <utility>
#include <zlib.h>  // adler32_z, where the processor lacks AVX2
#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace natives {

namespace {

// Callers pass shift counts from 1 to 30; a count of 0 would shift a 32-bit value by 32, which C++
// leaves undefined.
inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
// MD5 reads its message words little-endian: the bytes 01 02 03 04 give 0x04030201.
inline uint32_t loadLe32(const uint8_t* p) {
  return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
// SHA-1 reads its message words big-endian: the same bytes 01 02 03 04 give 0x01020304.
inline uint32_t loadBe32(const uint8_t* p) {
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}
// The store helpers are the inverses of the loads: MD5 writes its state words little-endian, SHA-1
// big-endian.
inline void storeLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; i++) p[i] = (uint8_t)(v >> (8 * i));
}
inline void storeBe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; i++) p[i] = (uint8_t)(v >> (24 - 8 * i));
}

// Feeds bytes to a 64-byte block function, keeping a partial block between
// calls. `blocks(state, p, count)` consumes count whole blocks at p.
template <class BlockFn>
void feedBlocks(uint32_t* state, uint8_t* pending, uint64_t& total, const uint8_t* data, size_t n,
                BlockFn blocks) {
  // pending always holds the first total % 64 bytes of the current block, so the count of bytes
  // waiting comes from total alone. For example, a total of 70 leaves 6 bytes pending.
  size_t have = (size_t)(total % kDigestBlock);
  // total takes this call's bytes before any block runs, because padBlocks later turns it into the
  // encoded bit length.
  total += n;
  if (have) {
    // Fills the partial block up to 64 bytes, or takes all of n if that is less. For example, with
    // 60 pending and n = 10, take is 4 and 6 bytes remain.
    size_t take = kDigestBlock - have < n ? kDigestBlock - have : n;
    std::memcpy(pending + have, data, take);
    data += take;
    n -= take;
    // When the block is still short, the bytes stay pending and the invariant holds: have + take
    // equals the new total % 64.
    if (have + take < kDigestBlock) return;
    blocks(state, pending, 1);
  }
  // Whole blocks are hashed straight from the caller's buffer, with no copy through pending.
  if (n >= kDigestBlock) {
    blocks(state, data, n / kDigestBlock);
    data += n / kDigestBlock * kDigestBlock;
    n %= kDigestBlock;
  }
  // Here pending is either empty or was just flushed, so the leftover starts at offset 0, which
  // matches total % 64.
  if (n) std::memcpy(pending, data, n);
}

// The final padding shared by both digests: 0x80, zeros, then the bit length
// in eight bytes (little-endian for MD5, big-endian for SHA-1).
template <class BlockFn>
void padBlocks(uint32_t* state, uint8_t* pending, uint64_t total, bool bigEndianLength,
               BlockFn blocks) {
  // have is below 64, so the 0x80 marker always fits in the block.
  size_t have = (size_t)(total % kDigestBlock);
  pending[have++] = 0x80;
  // The length needs the last 8 bytes. If the marker leaves fewer than that, this block is
  // zero-filled and hashed, and the length goes into a fresh one. For example, a total of 60 gives
  // have = 61, so two final blocks, while a total of 55 gives have = 56, which fits exactly.
  if (have > kDigestBlock - 8) {
    std::memset(pending + have, 0, kDigestBlock - have);
    blocks(state, pending, 1);
    have = 0;
  }
  std::memset(pending + have, 0, kDigestBlock - 8 - have);
  uint64_t bits = total * 8;
  // The same 64-bit count is written with its byte order chosen by the caller: big-endian for
  // SHA-1, little-endian for MD5.
  for (int i = 0; i < 8; i++)
    pending[kDigestBlock - 8 + i] = (uint8_t)(bits >> (bigEndianLength ? 56 - 8 * i : 8 * i));
  blocks(state, pending, 1);
}

// ---- MD5 -------------------------------------------------------------------

// One MD5 step. The message word and constant are added first and each
// round function is written so that as little as possible waits for b, the
// value the previous step has just produced.
#define MD5_STEP(f, a, b, c, d, x, t, s) \
  a += (x) + (t);                        \
  f(a, b, c, d);                         \
  a = rotl(a, s) + b;
// ((c ^ d) & b) ^ d picks c's bit where b is 1 and d's bit where b is 0, using one fewer operation
// than the and/or form.
#define MD5_F(a, b, c, d) a += (((c) ^ (d)) & (b)) ^ (d);
// (c & ~d) and (b & d) never share a set bit, so adding them gives the same result as OR-ing them.
// The first term does not need b, so it can be added before b is ready.
#define MD5_G(a, b, c, d) \
  a += (c) & ~(d);        \
  a += (b) & (d);
#define MD5_H(a, b, c, d) a += ((c) ^ (d)) ^ (b);
#define MD5_I(a, b, c, d) a += (c) ^ ((b) | ~(d));

// The four state words stay in locals across all count blocks and are stored once at the end; a
// count of 0 leaves the state unchanged. Each step names a, b, c and d in a rotated order instead
// of moving the values between them.
void md5Blocks(uint32_t* state, const uint8_t* p, size_t count) {
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (; count; count--, p += kDigestBlock) {
    uint32_t x[16];
    for (int i = 0; i < 16; i++) x[i] = loadLe32(p + 4 * i);
    // Each block's starting values are kept so they can be added back after the 64 steps.
    uint32_t a0 = a, b0 = b, c0 = c, d0 = d;
    MD5_STEP(MD5_F, a, b, c, d, x[0], 0xd76aa478, 7)
    MD5_STEP(MD5_F, d, a, b, c, x[1], 0xe8c7b756, 12)
    MD5_STEP(MD5_F, c, d, a, b, x[2], 0x242070db, 17)
    MD5_STEP(MD5_F, b, c, d, a, x[3], 0xc1bdceee, 22)
    MD5_STEP(MD5_F, a, b, c, d, x[4], 0xf57c0faf, 7)
    MD5_STEP(MD5_F, d, a, b, c, x[5], 0x4787c62a, 12)
    MD5_STEP(MD5_F, c, d, a, b, x[6], 0xa8304613, 17)
    MD5_STEP(MD5_F, b, c, d, a, x[7], 0xfd469501, 22)
    MD5_STEP(MD5_F, a, b, c, d, x[8], 0x698098d8, 7)
    MD5_STEP(MD5_F, d, a, b, c, x[9], 0x8b44f7af, 12)
    MD5_STEP(MD5_F, c, d, a, b, x[10], 0xffff5bb1, 17)
    MD5_STEP(MD5_F, b, c, d, a, x[11], 0x895cd7be, 22)
    MD5_STEP(MD5_F, a, b, c, d, x[12], 0x6b901122, 7)
    MD5_STEP(MD5_F, d, a, b, c, x[13], 0xfd987193, 12)
    MD5_STEP(MD5_F, c, d, a, b, x[14], 0xa679438e, 17)
    MD5_STEP(MD5_F, b, c, d, a, x[15], 0x49b40821, 22)
    MD5_STEP(MD5_G, a, b, c, d, x[1], 0xf61e2562, 5)
    MD5_STEP(MD5_G, d, a, b, c, x[6], 0xc040b340, 9)
    MD5_STEP(MD5_G, c, d, a, b, x[11], 0x265e5a51, 14)
    MD5_STEP(MD5_G, b, c, d, a, x[0], 0xe9b6c7aa, 20)
    MD5_STEP(MD5_G, a, b, c, d, x[5], 0xd62f105d, 5)
    MD5_STEP(MD5_G, d, a, b, c, x[10], 0x02441453, 9)
    MD5_STEP(MD5_G, c, d, a, b, x[15], 0xd8a1e681, 14)
    MD5_STEP(MD5_G, b, c, d, a, x[4], 0xe7d3fbc8, 20)
    MD5_STEP(MD5_G, a, b, c, d, x[9], 0x21e1cde6, 5)
    MD5_STEP(MD5_G, d, a, b, c, x[14], 0xc33707d6, 9)
    MD5_STEP(MD5_G, c, d, a, b, x[3], 0xf4d50d87, 14)
    MD5_STEP(MD5_G, b, c, d, a, x[8], 0x455a14ed, 20)
    MD5_STEP(MD5_G, a, b, c, d, x[13], 0xa9e3e905, 5)
    MD5_STEP(MD5_G, d, a, b, c, x[2], 0xfcefa3f8, 9)
    MD5_STEP(MD5_G, c, d, a, b, x[7], 0x676f02d9, 14)
    MD5_STEP(MD5_G, b, c, d, a, x[12], 0x8d2a4c8a, 20)
    MD5_STEP(MD5_H, a, b, c, d, x[5], 0xfffa3942, 4)
    MD5_STEP(MD5_H, d, a, b, c, x[8], 0x8771f681, 11)
    MD5_STEP(MD5_H, c, d, a, b, x[11], 0x6d9d6122, 16)
    MD5_STEP(MD5_H, b, c, d, a, x[14], 0xfde5380c, 23)
    MD5_STEP(MD5_H, a, b, c, d, x[1], 0xa4beea44, 4)
    MD5_STEP(MD5_H, d, a, b, c, x[4], 0x4bdecfa9, 11)
    MD5_STEP(MD5_H, c, d, a, b, x[7], 0xf6bb4b60, 16)
    MD5_STEP(MD5_H, b, c, d, a, x[10], 0xbebfbc70, 23)
    MD5_STEP(MD5_H, a, b, c, d, x[13], 0x289b7ec6, 4)
    MD5_STEP(MD5_H, d, a, b, c, x[0], 0xeaa127fa, 11)
    MD5_STEP(MD5_H, c, d, a, b, x[3], 0xd4ef3085, 16)
    MD5_STEP(MD5_H, b, c, d, a, x[6], 0x04881d05, 23)
    MD5_STEP(MD5_H, a, b, c, d, x[9], 0xd9d4d039, 4)
    MD5_STEP(MD5_H, d, a, b, c, x[12], 0xe6db99e5, 11)
    MD5_STEP(MD5_H, c, d, a, b, x[15], 0x1fa27cf8, 16)
    MD5_STEP(MD5_H, b, c, d, a, x[2], 0xc4ac5665, 23)
    MD5_STEP(MD5_I, a, b, c, d, x[0], 0xf4292244, 6)
    MD5_STEP(MD5_I, d, a, b, c, x[7], 0x432aff97, 10)
    MD5_STEP(MD5_I, c, d, a, b, x[14], 0xab9423a7, 15)
    MD5_STEP(MD5_I, b, c, d, a, x[5], 0xfc93a039, 21)
    MD5_STEP(MD5_I, a, b, c, d, x[12], 0x655b59c3, 6)
    MD5_STEP(MD5_I, d, a, b, c, x[3], 0x8f0ccc92, 10)
    MD5_STEP(MD5_I, c, d, a, b, x[10], 0xffeff47d, 15)
    MD5_STEP(MD5_I, b, c, d, a, x[1], 0x85845dd1, 21)
    MD5_STEP(MD5_I, a, b, c, d, x[8], 0x6fa87e4f, 6)
    MD5_STEP(MD5_I, d, a, b, c, x[15], 0xfe2ce6e0, 10)
    MD5_STEP(MD5_I, c, d, a, b, x[6], 0xa3014314, 15)
    MD5_STEP(MD5_I, b, c, d, a, x[13], 0x4e0811a1, 21)
    MD5_STEP(MD5_I, a, b, c, d, x[4], 0xf7537e82, 6)
    MD5_STEP(MD5_I, d, a, b, c, x[11], 0xbd3af235, 10)
    MD5_STEP(MD5_I, c, d, a, b, x[2], 0x2ad7d2bb, 15)
    MD5_STEP(MD5_I, b, c, d, a, x[9], 0xeb86d391, 21)
    a += a0;
    b += b0;
    c += c0;
    d += d0;
  }
  state[0] = a;
  state[1] = b;
  state[2] = c;
  state[3] = d;
}

#undef MD5_STEP
#undef MD5_F
#undef MD5_G
#undef MD5_H
#undef MD5_I

// ---- SHA-1 -----------------------------------------------------------------

void sha1BlocksPortable(uint32_t* state, const uint8_t* p, size_t count) {
  // Each block runs 80 rounds over a 16-word circular schedule, then adds the round output back
  // into the state.
  for (; count; count--, p += kDigestBlock) {
    uint32_t w[16];
    for (int i = 0; i < 16; i++) w[i] = loadBe32(p + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int t = 0; t < 80; t++) {
      uint32_t wt;
      if (t < 16) {
        wt = w[t];
      } else {
        // Modulo 16, these indices are t-3, t-8, t-14 and t-16. For example, t = 16 reads w[13],
        // w[8], w[2] and w[0]. The result then overwrites w[t & 15], whose old word (t-16) is no
        // longer needed.
        wt = rotl(w[(t + 13) & 15] ^ w[(t + 8) & 15] ^ w[(t + 2) & 15] ^ w[t & 15], 1);
        w[t & 15] = wt;
      }
      uint32_t f, k;
      if (t < 20) {
        // d ^ (b & (c ^ d)) selects c where b is set and d elsewhere. The form at t < 60 is the
        // bitwise majority of b, c and d.
        f = d ^ (b & (c ^ d));
        k = 0x5a827999;
      } else if (t < 40) {
        f = b ^ c ^ d;
        k = 0x6ed9eba1;
      } else if (t < 60) {
        f = (b & c) | (d & (b | c));
        k = 0x8f1bbcdc;
      } else {
        f = b ^ c ^ d;
        k = 0xca62c1d6;
      }
      // The new a is computed before the shift down, because the shift overwrites e and b, which
      // it reads.
      uint32_t next = rotl(a, 5) + f + e + k + wt;
      e = d;
      d = c;
      c = rotl(b, 30);
      b = a;
      a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
  }
}

#if defined(__x86_64__)
// SHA-1 rounds with the SHA extensions: four rounds per sha1rnds4, the
// message schedule four words at a time with sha1msg1/sha1msg2. A sits in
// the highest lane of the ABCD register, E in the highest lane of its own.
__attribute__((target("sha,sse4.1,ssse3"))) void sha1BlocksShaNi(uint32_t* state,
                                                                  const uint8_t* p, size_t count) {
  // This shuffle reverses all 16 bytes of each load. Each message word ends up big-endian, and
  // word 0 lands in the highest lane, where the SHA instructions expect it.
  const __m128i byteFlip = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
  // 0x1B reverses the four 32-bit lanes, so state[0] (A) sits in the highest lane.
  __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128((const __m128i*)state), 0x1B);
  __m128i e0 = _mm_set_epi32((int)state[4], 0, 0, 0);
  for (; count; count--, p += kDigestBlock) {
    const __m128i abcdSaved = abcd, eSaved = e0;
    __m128i m[4];
    for (int i = 0; i < 4; i++)
      m[i] = _mm_shuffle_epi8(_mm_loadu_si128((const __m128i*)(p + 16 * i)), byteFlip);
    // sha1nexte derives the next group's E from the A of the state before the previous four
    // rounds, so prev trails abcd by one group.
    __m128i prev = abcd;
    // Group 0 has no earlier state to derive E from, so the block's starting E is added to words
    // 0..3 directly.
    abcd = _mm_sha1rnds4_epu32(abcd, _mm_add_epi32(e0, m[0]), 0);
    // Group g: rounds 4g..4g+3; m[g % 4] holds words 4g..4g+3 once computed.
#define SHA1_GROUP(g)                                                                  \
  {                                                                                    \
    if ((g) >= 4)                                                                      \
      m[(g) % 4] = _mm_sha1msg2_epu32(                                                 \
          _mm_xor_si128(_mm_sha1msg1_epu32(m[(g) % 4], m[((g) + 1) % 4]), m[((g) + 2) % 4]), \
          m[((g) + 3) % 4]);                                                           \
    __m128i e = _mm_sha1nexte_epu32(prev, m[(g) % 4]);                                 \
    prev = abcd;                                                                       \
    abcd = _mm_sha1rnds4_epu32(abcd, e, (g) / 5);                                      \
  }
    // Group g runs with function (g)/5: groups 0-4 use 0, 5-9 use 1, 10-14 use 2 and 15-19 use 3,
    // which makes 20 rounds per function. From group 4 on, m[g % 4] is overwritten with the next
    // four schedule words, built from the four words before it.
    SHA1_GROUP(1) SHA1_GROUP(2) SHA1_GROUP(3) SHA1_GROUP(4) SHA1_GROUP(5)
    SHA1_GROUP(6) SHA1_GROUP(7) SHA1_GROUP(8) SHA1_GROUP(9) SHA1_GROUP(10)
    SHA1_GROUP(11) SHA1_GROUP(12) SHA1_GROUP(13) SHA1_GROUP(14) SHA1_GROUP(15)
    SHA1_GROUP(16) SHA1_GROUP(17) SHA1_GROUP(18) SHA1_GROUP(19)
#undef SHA1_GROUP
    e0 = _mm_sha1nexte_epu32(prev, eSaved);
    // E has already been fed forward by sha1nexte from the state before the last group and the
    // saved E. This line adds back A..D.
    abcd = _mm_add_epi32(abcd, abcdSaved);
  }
  // Reverses the lanes back to state order before storing; E is taken from lane 3.
  _mm_storeu_si128((__m128i*)state, _mm_shuffle_epi32(abcd, 0x1B));
  state[4] = (uint32_t)_mm_extract_epi32(e0, 3);
}

// The checks are CPUID leaf 1 (ECX) for SSSE3 and SSE4.1, and leaf 7, subleaf 0 (EBX) for SHA,
// which are the features that sha1BlocksShaNi's target attribute needs. If either leaf is
// unavailable, the answer is false.
bool cpuHasShaNi() {
  unsigned a, b, c, d;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
  bool ssse3 = c & bit_SSSE3, sse41 = c & bit_SSE4_1;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
  return ssse3 && sse41 && (b & bit_SHA);
}
// Set during static initialization. useSha1Instructions can change it later.
bool gUseShaNi = cpuHasShaNi();
#endif

void sha1Blocks(uint32_t* state, const uint8_t* p, size_t count) {
#if defined(__x86_64__)
  if (gUseShaNi) return sha1BlocksShaNi(state, p, count);
#endif
  sha1BlocksPortable(state, p, count);
}

}  // namespace

// Turning the instructions on only takes effect when the processor has them. The return value
// tells whether they are now in use, and off x86-64 it is false.
bool useSha1Instructions(bool on) {
#if defined(__x86_64__)
  gUseShaNi = on && cpuHasShaNi();
  return gUseShaNi;
#else
  (void)on;
  return false;
#endif
}

// ---- Digest objects ---------------------------------------------------------

Md5::Md5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

// update may be called any number of times with any split of the input; the digest depends only on
// the bytes joined together.
void Md5::update(const uint8_t* data, size_t n) {
  feedBlocks(state_, pending_, total_, data, n, md5Blocks);
}

// Pads and hashes the final block or blocks, then writes the four state words little-endian as 16
// bytes.
void Md5::finish(uint8_t out[kMd5Size]) {
  padBlocks(state_, pending_, total_, false, md5Blocks);
  for (int i = 0; i < 4; i++) storeLe32(out + 4 * i, state_[i]);
}

// The first four starting words are the same as MD5's.
Sha1::Sha1() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0} {}

void Sha1::update(const uint8_t* data, size_t n) {
  feedBlocks(state_, pending_, total_, data, n, sha1Blocks);
}

// Writes the five state words big-endian as 20 bytes.
void Sha1::finish(uint8_t out[kSha1Size]) {
  padBlocks(state_, pending_, total_, true, sha1Blocks);
  for (int i = 0; i < 5; i++) storeBe32(out + 4 * i, state_[i]);
}

namespace {

// Runs one digest over a sequence of pieces.
void digestPieces(DigestKind kind, std::initializer_list<std::pair<const uint8_t*, size_t>> pieces,
                  uint8_t* out) {
  // Hashes the pieces as if they were one joined buffer, without copying them together.
  if (kind == DigestKind::Md5) {
    Md5 h;
    for (auto [p, n] : pieces) h.update(p, n);
    h.finish(out);
  } else {
    Sha1 h;
    for (auto [p, n] : pieces) h.update(p, n);
    h.finish(out);
  }
}

}  // namespace

void digest(DigestKind kind, const uint8_t* data, size_t n, uint8_t* out) {
  digestPieces(kind, {{data, n}}, out);
}

// A key longer than 64 bytes is replaced by its own digest. That digest, or a shorter key, is
// zero-padded to a block, and a key of exactly 64 bytes is used as is. The result is digest(block
// ^ 0x5C, digest(block ^ 0x36, data)).
void hmac(DigestKind kind, const uint8_t* key, size_t keyLen, const uint8_t* data, size_t n,
          uint8_t* out) {
  constexpr uint8_t kInnerPad = 0x36, kOuterPad = 0x5C;
  uint8_t block[kDigestBlock] = {};
  if (keyLen > kDigestBlock)
    digest(kind, key, keyLen, block);
  else
    std::memcpy(block, key, keyLen);
  uint8_t pad[kDigestBlock];
  for (size_t i = 0; i < kDigestBlock; i++) pad[i] = block[i] ^ kInnerPad;
  // Sized for SHA-1's output. digestSize(kind) decides how many of these bytes the outer pass
  // hashes.
  uint8_t inner[kSha1Size];
  digestPieces(kind, {{pad, kDigestBlock}, {data, n}}, inner);
  for (size_t i = 0; i < kDigestBlock; i++) pad[i] = block[i] ^ kOuterPad;
  digestPieces(kind, {{pad, kDigestBlock}, {inner, digestSize(kind)}}, out);
}

// ---- Adler-32 ---------------------------------------------------------------

namespace {

constexpr uint32_t kAdlerModulus = 65521;

#if defined(__x86_64__)
// Adds the two 128-bit halves, then swaps and adds the 64-bit halves (0x4E), then the neighbouring
// 32-bit lanes (0xB1). Lane 0 then holds the sum of all eight lanes.
__attribute__((target("avx2"))) inline uint32_t horizontalSum(__m256i v) {
  __m128i x = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0x4E));
  x = _mm_add_epi32(x, _mm_shuffle_epi32(x, 0xB1));
  return (uint32_t)_mm_cvtsi128_si32(x);
}

// Adler-32 with AVX2, 32 bytes a step. Over a block of n steps the byte sum
// s1 grows by the plain sum, and s2 by 32 bytes' worth of s1 per step plus
// each byte weighted by 32 less its place in the step. Blocks are short
// enough (as zlib's 5552 bytes) that no 32-bit sum overflows before reducing.
__attribute__((target("avx2"))) uint32_t adler32Avx2(const uint8_t* p, size_t n) {
  constexpr size_t kStep = 32;
  // 173 × 32 = 5536, which is not above 5552.
  constexpr size_t kBlock = 173 * kStep;  // the largest multiple of 32 within 5552
  uint32_t s1 = 1, s2 = 0;
  // _mm256_set_epi8 lists the highest byte first, so byte 0 of a step gets weight 32 and byte 31
  // gets weight 1. A byte counts toward s2 once for itself and for each byte after it in the step.
  const __m256i weights = _mm256_set_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                          18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32);
  const __m256i ones = _mm256_set1_epi16(1);
  while (n >= kStep) {
    // Each block is a whole number of 32-byte steps; fewer than 32 leftover bytes go to the scalar
    // tail.
    size_t block = n < kBlock ? n / kStep * kStep : kBlock;
    n -= block;
    __m256i sums = _mm256_setzero_si256(), prefix = _mm256_setzero_si256(),
            weighted = _mm256_setzero_si256();
    // s1's value at the start of the block enters s2 once for every byte of the block.
    s2 += s1 * (uint32_t)block;
    for (const uint8_t* end = p + block; p < end; p += kStep) {
      __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      // prefix takes sums before this step's bytes are added, so it collects the bytes of all
      // earlier steps. Each of those is counted 32 more times per step, which is why it is scaled
      // by kStep below.
      prefix = _mm256_add_epi32(prefix, sums);
      // The sum of absolute differences against zero adds each group of 8 bytes into a 64-bit
      // lane. The upper 32 bits stay zero, so 32-bit adds and horizontalSum still see the right
      // totals.
      sums = _mm256_add_epi32(sums, _mm256_sad_epu8(bytes, _mm256_setzero_si256()));
      // maddubs multiplies bytes by weights and adds pairs into 16 bits (at most 255 × 63 =
      // 16065), and madd with ones widens pairs to 32 bits.
      weighted = _mm256_add_epi32(weighted,
                                  _mm256_madd_epi16(_mm256_maddubs_epi16(bytes, weights), ones));
    }
    s1 += horizontalSum(sums);
    s2 += (uint32_t)kStep * horizontalSum(prefix) + horizontalSum(weighted);
    s1 %= kAdlerModulus;
    s2 %= kAdlerModulus;
  }
  // At most 31 bytes remain, and s1 and s2 are below the modulus, so these sums cannot overflow
  // before the final reduction.
  for (; n; n--) {
    s1 += *p++;
    s2 += s1;
  }
  return (s2 % kAdlerModulus) << 16 | (s1 % kAdlerModulus);
}
#endif

}  // namespace

// The feature test runs once. Without AVX2, zlib's adler32_z computes the same value, starting
// from 1.
uint32_t adler32(const uint8_t* data, size_t n) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return adler32Avx2(data, n);
#endif
  return (uint32_t)adler32_z(1, data, n);
}

// ---- CRC-24, Internet checksum, table hash -----------------------------------

namespace {

// The 24-bit polynomial without its x^24 term; kMask24 keeps the register at 24 bits.
constexpr uint32_t kCrc24Poly = 0x864CFB;
constexpr uint32_t kMask24 = 0xFFFFFF;

struct Crc24Table {
  uint32_t entry[256];
  // entry[c] is the register after byte c, placed in the top 8 bits, is shifted in
  // most-significant bit first with the polynomial folded in.
  Crc24Table() {
    for (uint32_t c = 0; c < 256; c++) {
      uint32_t rem = 0, input = c << 16;
      for (int step = 0; step < 8; step++) {
        bool top = ((rem ^ input) & 0x800000) != 0;
        rem = (rem << 1) & kMask24;
        input = (input << 1) & kMask24;
        if (top) rem ^= kCrc24Poly;
      }
      entry[c] = rem;
    }
  }
};

// Upper case in the Windows-1252 code page: a-z and the accented letters.
struct UpperTable {
  uint8_t map[256];
  UpperTable() {
    for (int c = 0; c < 256; c++) map[c] = (uint8_t)c;
    for (int c = 'a'; c <= 'z'; c++) map[c] = (uint8_t)(c - 32);
    // 0xF7 is left as is; every other code from 0xE0 to 0xFE maps 32 lower.
    for (int c = 0xE0; c <= 0xFE; c++)
      if (c != 0xF7) map[c] = (uint8_t)(c - 32);
    // These lower-case codes have upper-case partners that are not 32 apart, so they are set one
    // by one.
    map[0x9A] = 0x8A;
    map[0x9D] = 0x8D;
    map[0x9E] = 0x8E;
    map[0xFF] = 0x9F;
  }
};

// Mixes three words using only subtraction, xor and shifts on unsigned values, so every step wraps
// mod 2^32.
#define LOOKUP2_MIX(a, b, c) \
  {                          \
    a -= b; a -= c; a ^= (c >> 13); \
    b -= c; b -= a; b ^= (a << 8);  \
    c -= a; c -= b; c ^= (b >> 13); \
    a -= b; a -= c; a ^= (c >> 12); \
    b -= c; b -= a; b ^= (a << 16); \
    c -= a; c -= b; c ^= (b >> 5);  \
    a -= b; a -= c; a ^= (c >> 3);  \
    b -= c; b -= a; b ^= (a << 10); \
    c -= a; c -= b; c ^= (b >> 15); \
  }

}  // namespace

// Empty input returns 0 without reading data[0]. The register starts at the length plus the first
// byte; for n = 1 and data {5}, it starts at 6 and becomes 0x600 ^ entry[5].
uint32_t crc24Checksum(const uint8_t* data, size_t n) {
  static const Crc24Table table;  // filled on first use
  if (n == 0) return 0;
  uint32_t crc = (uint32_t)((n + data[0]) & kMask24);
  for (size_t i = 0; i < n; i++)
    crc = ((crc << 8) & kMask24) ^ table.entry[((crc >> 16) ^ data[i]) & 0xFF];
  return crc & kMask24;
}

// Adds the input as big-endian 16-bit words, with an odd last byte as a high byte over zero, then
// folds carries back into 16 bits. For example, 12 34 56 gives 0x1234 + 0x5600 = 0x6834, and the
// result is 0x97CB. Empty input gives 0xFFFF.
uint32_t internetChecksum(const uint8_t* data, size_t n) {
  uint64_t sum = 0;
  size_t i = 0;
  for (; i + 2 <= n; i += 2) sum += (uint32_t)data[i] << 8 | data[i + 1];
  if (i < n) sum += (uint32_t)data[i] << 8;
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return (uint32_t)(~sum & 0xFFFF);
}

// Each byte passes through the upper-case table first, so inputs that differ only in letter case
// hash the same.
uint32_t tableHash(const uint8_t* data, size_t n) {
  static const UpperTable upper;
  const uint8_t* up = upper.map;
  uint32_t a = 0x9E3779B9, b = 0x9E3779B9, c = 0x9E3779B9;
  const uint8_t* k = data;
  size_t left = n;
  // Reads four upper-cased bytes as one little-endian word.
  auto word = [up](const uint8_t* p) {
    return (uint32_t)up[p[0]] | (uint32_t)up[p[1]] << 8 | (uint32_t)up[p[2]] << 16 |
           (uint32_t)up[p[3]] << 24;
  };
  for (; left >= 12; left -= 12, k += 12) {
    a += word(k);
    b += word(k + 4);
    c += word(k + 8);
    LOOKUP2_MIX(a, b, c)
  }
  // The tail below only adds from bit 8 upward in c, so the length added here stays alone in c's
  // low byte. For "abc", a gets 0x434241 and c gets 3.
  c += (uint32_t)n;
  switch (left) {  // the tail, last byte first; c's low byte holds the length
    case 11: c += (uint32_t)up[k[10]] << 24; [[fallthrough]];
    case 10: c += (uint32_t)up[k[9]] << 16; [[fallthrough]];
    case 9: c += (uint32_t)up[k[8]] << 8; [[fallthrough]];
    case 8: b += (uint32_t)up[k[7]] << 24; [[fallthrough]];
    case 7: b += (uint32_t)up[k[6]] << 16; [[fallthrough]];
    case 6: b += (uint32_t)up[k[5]] << 8; [[fallthrough]];
    case 5: b += up[k[4]]; [[fallthrough]];
    case 4: a += (uint32_t)up[k[3]] << 24; [[fallthrough]];
    case 3: a += (uint32_t)up[k[2]] << 16; [[fallthrough]];
    case 2: a += (uint32_t)up[k[1]] << 8; [[fallthrough]];
    case 1: a += up[k[0]]; break;
    default: break;
  }
  // One last mix runs even when the input was a whole number of 12-byte chunks or empty, and c is
  // the hash.
  LOOKUP2_MIX(a, b, c)
  return c;
}

#undef LOOKUP2_MIX

}  // namespace natives
