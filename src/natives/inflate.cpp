// The DEFLATE decoder for zlib streams, with their Adler-32 check.
//
// Design: input is read through a 64-bit bit buffer, topped up eight bytes at
// a time while eight input bytes remain, byte by byte near the end, and then
// with zero bytes up to a limit (reading them is caught where the stream's
// position is next needed). Huffman codes are decoded with lookup tables
// indexed by the next input bits: a root table (11 bits for literal/length
// codes, 8 for distances) whose entries either give the symbol outright or
// point to a subtable for longer codes. An entry carries all the hot loop
// needs: the bits to drop, the literal byte or the base length or distance
// with its count of extra bits. After a refill the buffer holds enough bits
// for a whole length/distance pair, and the output always keeps room for a
// longest match plus a word, so matches are copied eight bytes at a time with
// no bounds check per byte.
#include "natives/inflate.h"
#include <algorithm>
#include <cstring>
#include <new>
#include "core/gc.h"
#include "natives/digest.h"

namespace natives {

namespace {

constexpr int kMaxCodeBits = 15;
constexpr int kLitLenSymbols = 288;  // 286 in use; 286 and 287 only complete the fixed code
constexpr int kDistSymbols = 32;     // 30 in use; 30 and 31 only complete the fixed code
constexpr int kPrecodeSymbols = 19;
constexpr int kMaxLitLenCodes = 286;
constexpr int kMaxDistCodes = 30;
constexpr int kEndOfBlockSymbol = 256;
constexpr int kLitLenRootBits = 11;
constexpr int kDistRootBits = 8;
constexpr int kPrecodeBits = 7;  // precode lengths are 3-bit numbers: no subtables
// A root table plus at most one subtable of 2^(15 - root) entries for each
// code longer than the root.
constexpr size_t kLitLenTableSize =
    (1u << kLitLenRootBits) + kLitLenSymbols * (1u << (kMaxCodeBits - kLitLenRootBits));
constexpr size_t kDistTableSize =
    (1u << kDistRootBits) + kDistSymbols * (1u << (kMaxCodeBits - kDistRootBits));

constexpr size_t kMaxMatch = 258;
constexpr size_t kCopySlack = 8;                   // word copies may run 7 bytes past a match
// Free output kept before each turn of the decoding loop: two literals, a
// longest match and the copy slack.
constexpr size_t kRoom = 2 + kMaxMatch + kCopySlack;
constexpr size_t kInitialOutput = 1024;            // then doubled as needed
constexpr unsigned kMaxOverread = 8;               // zero bytes added past the end of input

// Table entry: bits 0-4 the code bits to drop (for a subtable pointer: the
// root bits), bits 5-7 and 12 flags, bits 8-11 the extra bits of a length or
// distance (for a pointer: the subtable's index bits), bits 16-31 the literal
// byte, base length, base distance or subtable offset.
constexpr uint32_t kBitsMask = 0x1F;
constexpr uint32_t kLiteral = 0x20;
constexpr uint32_t kSubtable = 0x40;
constexpr uint32_t kEndOfBlock = 0x80;
constexpr uint32_t kInvalid = 0x1000;

constexpr uint32_t makeEntry(uint32_t value, uint32_t extraBits, uint32_t flags) {
  return value << 16 | extraBits << 8 | flags;
}
inline uint32_t extraBitsOf(uint32_t e) { return (e >> 8) & 0xF; }
inline uint64_t lowMask(uint32_t bits) { return (uint64_t(1) << bits) - 1; }

// The table entry of each symbol, before its code length is added.
struct SymbolEntries {
  uint32_t litLen[kLitLenSymbols];
  uint32_t dist[kDistSymbols];
  uint32_t precode[kPrecodeSymbols];
  SymbolEntries() {
    static const uint16_t lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,
                                            15, 17, 19, 23, 27, 31, 35, 43,  51,  59,
                                            67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const uint8_t lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                            2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const uint16_t distBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,
                                          17,   25,   33,   49,   65,   97,    129,   193,
                                          257,  385,  513,  769,  1025, 1537,  2049,  3073,
                                          4097, 6145, 8193, 12289, 16385, 24577};
    for (int s = 0; s < 256; s++) litLen[s] = makeEntry((uint32_t)s, 0, kLiteral);
    litLen[kEndOfBlockSymbol] = kEndOfBlock;
    for (int s = 257; s < 286; s++) litLen[s] = makeEntry(lengthBase[s - 257], lengthExtra[s - 257], 0);
    litLen[286] = litLen[287] = kInvalid;
    for (int s = 0; s < 30; s++) dist[s] = makeEntry(distBase[s], s < 4 ? 0 : (uint32_t)(s / 2 - 1), 0);
    dist[30] = dist[31] = kInvalid;
    for (int s = 0; s < kPrecodeSymbols; s++) precode[s] = makeEntry((uint32_t)s, 0, 0);
  }
};

const SymbolEntries& symbolEntries() {
  static const SymbolEntries entries;
  return entries;
}

uint32_t reverseBits(uint32_t code, int len) {
  uint32_t r = 0;
  for (int i = 0; i < len; i++, code >>= 1) r = (r << 1) | (code & 1);
  return r;
}

// Fills a decode table for the code lengths lens[0..count). Fails for an
// over-subscribed code, and for an incomplete one unless loneCodeOk and it is
// a single one-bit code or empty (both allowed for literal/length and
// distance codes; their unused entries decode as invalid).
bool buildTable(uint32_t* table, int rootBits, const uint8_t* lens, int count,
                const uint32_t* symbolEntry, bool loneCodeOk) {
  int lenCount[kMaxCodeBits + 1] = {};
  for (int s = 0; s < count; s++) lenCount[lens[s]]++;
  int left = 1, maxLen = 0;
  for (int len = 1; len <= kMaxCodeBits; len++) {
    left = (left << 1) - lenCount[len];
    if (left < 0) return false;
    if (lenCount[len]) maxLen = len;
  }
  const uint32_t rootSize = 1u << rootBits;
  if (left > 0) {
    if (!loneCodeOk || maxLen > 1) return false;
    for (uint32_t i = 0; i < rootSize; i++) table[i] = kInvalid;
  }

  // Symbols in canonical order (by length, then by symbol) with their codes
  // bit-reversed, since the stream packs Huffman codes first bit first.
  int start[kMaxCodeBits + 2] = {};
  for (int len = 1; len <= kMaxCodeBits; len++) start[len + 1] = start[len] + lenCount[len];
  uint16_t sorted[kLitLenSymbols];
  for (int s = 0; s < count; s++)
    if (lens[s]) sorted[start[lens[s]]++] = (uint16_t)s;
  const int total = start[kMaxCodeBits + 1];  // start[len] now ends group len
  uint16_t reversed[kLitLenSymbols];
  uint32_t code = 0;
  for (int i = 0, len = 1; len <= maxLen; len++, code <<= 1)
    for (int k = 0; k < lenCount[len]; k++, i++) reversed[i] = (uint16_t)reverseBits(code++, len);

  uint32_t nextSubtable = rootSize;
  uint32_t subtablePrefix = ~0u, subtableStart = 0, subtableBits = 0;
  for (int i = 0; i < total; i++) {
    const int sym = sorted[i], len = lens[sym];
    const uint32_t rev = reversed[i], entry = symbolEntry[sym];
    if (len <= rootBits) {
      for (uint32_t j = rev; j < rootSize; j += 1u << len) table[j] = entry | (uint32_t)len;
      continue;
    }
    const uint32_t prefix = rev & (rootSize - 1);
    if (prefix != subtablePrefix) {
      // Codes sharing a root prefix are consecutive and the last is the
      // longest: it sets the subtable's size.
      int last = i;
      while (last + 1 < total && (reversed[last + 1] & (rootSize - 1)) == prefix) last++;
      subtablePrefix = prefix;
      subtableStart = nextSubtable;
      subtableBits = (uint32_t)(lens[sorted[last]] - rootBits);
      nextSubtable += 1u << subtableBits;
      table[prefix] = makeEntry(subtableStart, subtableBits, kSubtable) | (uint32_t)rootBits;
    }
    const uint32_t subLen = (uint32_t)len - (uint32_t)rootBits;
    for (uint32_t j = rev >> rootBits; j < (1u << subtableBits); j += 1u << subLen)
      table[subtableStart + j] = entry | subLen;
  }
  return true;
}

struct FixedTables {
  uint32_t litLen[kLitLenTableSize];
  uint32_t dist[kDistTableSize];
  FixedTables() {
    uint8_t lens[kLitLenSymbols];
    for (int s = 0; s < kLitLenSymbols; s++) lens[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    buildTable(litLen, kLitLenRootBits, lens, kLitLenSymbols, symbolEntries().litLen, false);
    std::memset(lens, 5, kDistSymbols);
    buildTable(dist, kDistRootBits, lens, kDistSymbols, symbolEntries().dist, false);
  }
};

inline uint64_t loadLe64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  return v;
}

// The bit buffer over the input. Bits above `count` are either zero or the
// true next input bits, so topping up can OR new bytes in.
struct BitReader {
  const uint8_t* in;
  const uint8_t* end;
  uint64_t buf = 0;
  unsigned count = 0;     // valid bits in buf
  unsigned overread = 0;  // zero bytes added past the end of input

  // Tops the buffer up to at least 56 bits. Fails once it has had to add
  // more zero bytes than the buffer holds: the stream has surely run out.
  bool refill() {
    if (end - in >= 8) {
      buf |= loadLe64(in) << count;
      in += (63 - count) >> 3;
      count |= 56;
      return true;
    }
    while (count < 56) {
      if (in < end)
        buf |= (uint64_t)*in++ << count;
      else if (++overread > kMaxOverread)
        return false;
      count += 8;
    }
    return true;
  }
  void drop(unsigned n) {
    buf >>= n;
    count -= n;
  }
  bool read(unsigned n, uint32_t& v) {
    if (count < n && !refill()) return false;
    v = (uint32_t)(buf & lowMask(n));
    drop(n);
    return true;
  }
  // Drops the rest of a partly read byte; returns the next unread input byte,
  // or null when bits past the end of input were used.
  const uint8_t* alignToByte() {
    drop(count & 7);
    unsigned held = count >> 3;
    if (overread > held) return nullptr;
    return in - (held - overread);
  }
  void restartAt(const uint8_t* p) {
    in = p;
    buf = 0;
    count = 0;
    overread = 0;
  }
};

}  // namespace

class Inflater {
 public:
  Inflater(const uint8_t* in, size_t n, size_t maxOutput, InflatedBytes& out)
      : reader_{in, in + n}, out_(out), maxOutput_(maxOutput) {}

  bool run(size_t sizeHint) {
    static const FixedTables fixed;
    if (!reserve((sizeHint <= maxOutput_ ? sizeHint : 0) + kRoom)) return false;
    for (bool final = false; !final;) {
      uint32_t header;
      if (!reader_.read(3, header)) return false;
      final = header & 1;
      switch (header >> 1) {
        case 0:
          if (!storedBlock()) return false;
          break;
        case 1:
          if (!huffmanBlock(fixed.litLen, fixed.dist)) return false;
          break;
        case 2:
          if (!readDynamicTables() || !huffmanBlock(litLen_, dist_)) return false;
          break;
        default:
          return false;
      }
    }
    out_.size_ = (size_t)(pos_ - out_.data_);
    if (out_.size_ > maxOutput_) return false;
    const uint8_t* p = reader_.alignToByte();
    if (!p || reader_.end - p < 4) return false;
    uint32_t expected = (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
    return adler32(out_.data_, out_.size_) == expected;
  }

 private:
  BitReader reader_;
  InflatedBytes& out_;
  size_t maxOutput_;
  uint8_t* pos_ = nullptr;        // next output byte
  uint8_t* roomyEnd_ = nullptr;   // past it, less than kRoom bytes are free
  uint32_t litLen_[kLitLenTableSize];
  uint32_t dist_[kDistTableSize];

  // Makes room for `bytes` more output bytes, doubling the buffer up to
  // maxOutput (plus the copy room); fails when that is passed. Running out
  // of memory throws std::bad_alloc.
  bool reserve(size_t bytes) {
    size_t used = out_.data_ ? (size_t)(pos_ - out_.data_) : 0;
    if (out_.capacity_ - used >= bytes) return true;
    if (used + bytes > maxOutput_ + kRoom) return false;
    size_t capacity = out_.capacity_ ? out_.capacity_ : std::max(kInitialOutput, bytes);
    while (capacity - used < bytes) capacity *= 2;
    capacity = std::min(capacity, maxOutput_ + kRoom);
    uint8_t* data = static_cast<uint8_t*>(out_.data_ ? GC_REALLOC(out_.data_, capacity) : GC_MALLOC_ATOMIC(capacity));
    if (!data) throw std::bad_alloc();
    out_.data_ = data;
    out_.capacity_ = capacity;
    pos_ = data + used;
    roomyEnd_ = data + capacity - kRoom;
    return true;
  }

  // Stored block: LEN, its complement NLEN, then LEN bytes as they are.
  bool storedBlock() {
    const uint8_t* p = reader_.alignToByte();
    if (!p || reader_.end - p < 4) return false;
    uint32_t len = p[0] | (uint32_t)p[1] << 8, nlen = p[2] | (uint32_t)p[3] << 8;
    p += 4;
    if (len != (~nlen & 0xFFFF) || (size_t)(reader_.end - p) < len) return false;
    if (!reserve(len + kRoom)) return false;
    std::memcpy(pos_, p, len);
    pos_ += len;
    reader_.restartAt(p + len);
    return true;
  }

  // Dynamic block header: the code-length code, then the literal/length and
  // distance code lengths written with it (16 repeats the previous length,
  // 17 and 18 give runs of zeros).
  bool readDynamicTables() {
    static const uint8_t precodeOrder[kPrecodeSymbols] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                          11, 4,  12, 3, 13, 2, 14, 1, 15};
    uint32_t hlit, hdist, hclen;
    if (!reader_.read(5, hlit) || !reader_.read(5, hdist) || !reader_.read(4, hclen)) return false;
    const int litCount = (int)hlit + 257, distCount = (int)hdist + 1;
    if (litCount > kMaxLitLenCodes || distCount > kMaxDistCodes) return false;

    uint8_t precodeLens[kPrecodeSymbols] = {};
    for (uint32_t i = 0; i < hclen + 4; i++) {
      uint32_t len;
      if (!reader_.read(3, len)) return false;
      precodeLens[precodeOrder[i]] = (uint8_t)len;
    }
    uint32_t precode[1u << kPrecodeBits];
    if (!buildTable(precode, kPrecodeBits, precodeLens, kPrecodeSymbols, symbolEntries().precode,
                    false))
      return false;

    uint8_t lens[kMaxLitLenCodes + kMaxDistCodes];
    const int total = litCount + distCount;
    for (int i = 0; i < total;) {
      if (!reader_.refill()) return false;
      uint32_t e = precode[reader_.buf & lowMask(kPrecodeBits)];
      reader_.drop(e & kBitsMask);
      uint32_t sym = e >> 16, run, value = 0;
      if (sym < 16) {
        lens[i++] = (uint8_t)sym;
        continue;
      }
      if (sym == 16) {
        if (i == 0) return false;
        value = lens[i - 1];
        run = 3 + (uint32_t)(reader_.buf & 3);
        reader_.drop(2);
      } else if (sym == 17) {
        run = 3 + (uint32_t)(reader_.buf & 7);
        reader_.drop(3);
      } else {
        run = 11 + (uint32_t)(reader_.buf & 127);
        reader_.drop(7);
      }
      if (run > (uint32_t)(total - i)) return false;
      std::memset(lens + i, (int)value, run);
      i += (int)run;
    }
    if (lens[kEndOfBlockSymbol] == 0) return false;
    return buildTable(litLen_, kLitLenRootBits, lens, litCount, symbolEntries().litLen, true) &&
           buildTable(dist_, kDistRootBits, lens + litCount, distCount, symbolEntries().dist, true);
  }

  // Decodes one Huffman block with the given tables, up to its end code.
  bool huffmanBlock(const uint32_t* litLen, const uint32_t* dist) {
    BitReader br = reader_;
    uint8_t* out = pos_;
    const uint8_t* outStart = out_.data_;
    for (;;) {
      if (out > roomyEnd_) {
        pos_ = out;
        if (!reserve(kRoom)) return false;
        out = pos_;
        outStart = out_.data_;
      }
      if (!br.refill()) return false;
      // Up to three literals per refill: each code takes at most 15 of the
      // 56 bits or more in the buffer.
      uint32_t e = decodeSymbol(br, litLen, kLitLenRootBits);
      if (e & kLiteral) {
        *out++ = (uint8_t)(e >> 16);
        e = decodeSymbol(br, litLen, kLitLenRootBits);
        if (e & kLiteral) {
          *out++ = (uint8_t)(e >> 16);
          e = decodeSymbol(br, litLen, kLitLenRootBits);
          if (e & kLiteral) {
            *out++ = (uint8_t)(e >> 16);
            continue;
          }
        }
        if (!br.refill()) return false;  // enough bits for the length and distance
      }
      if (e & (kEndOfBlock | kInvalid)) {
        if (e & kInvalid) return false;
        break;
      }
      uint32_t length = (e >> 16) + (uint32_t)(br.buf & lowMask(extraBitsOf(e)));
      br.drop(extraBitsOf(e));

      e = decodeSymbol(br, dist, kDistRootBits);
      if (e & kInvalid) return false;
      size_t distance = (e >> 16) + (size_t)(br.buf & lowMask(extraBitsOf(e)));
      br.drop(extraBitsOf(e));
      if (distance > (size_t)(out - outStart)) return false;
      copyMatch(out, distance, length);
      out += length;
    }
    pos_ = out;
    reader_ = br;
    return true;
  }

  // Looks up the next code in a table and drops its bits; returns its entry.
  static uint32_t decodeSymbol(BitReader& br, const uint32_t* table, int rootBits) {
    uint32_t e = table[br.buf & lowMask((uint32_t)rootBits)];
    if (e & kSubtable) {
      br.drop((uint32_t)rootBits);
      e = table[(e >> 16) + (br.buf & lowMask(extraBitsOf(e)))];
    }
    br.drop(e & kBitsMask);
    return e;
  }

  // Copies a match of `length` bytes from `distance` bytes back; may write up
  // to 7 bytes past the match (the output keeps that room).
  static void copyMatch(uint8_t* out, size_t distance, uint32_t length) {
    const uint8_t* src = out - distance;
    uint8_t* const end = out + length;
    if (distance >= 8) {
      do {
        std::memcpy(out, src, 8);
        out += 8;
        src += 8;
      } while (out < end);
    } else if (distance == 1) {
      uint64_t run = src[0] * 0x0101010101010101ull;
      do {
        std::memcpy(out, &run, 8);
        out += 8;
      } while (out < end);
    } else {
      do *out++ = *src++;
      while (out < end);
    }
  }
};

bool inflateZlib(const uint8_t* in, size_t n, size_t maxOutput, InflatedBytes& out, size_t sizeHint) {
  constexpr uint8_t kZlibDeflateHeader = 0x78;  // deflate with a 32 KiB window
  if (n < 2 || in[0] != kZlibDeflateHeader) return false;
  Inflater inflater(in + 2, n - 2, maxOutput, out);
  return inflater.run(sizeHint);
}

}  // namespace natives
