// `compress` (zlib deflate at level 6 plus a 4-byte length trailer) and
// `decompress` (the system's own inflater, natives/inflate.h).
#include "natives/compress.h"
#include <zlib.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include "core/series.h"
#include "eval/registry.h"
#include "natives/inflate.h"

namespace natives {
using namespace core;

namespace {

constexpr int kCompressionLevel = 6;
constexpr size_t kLengthTrailer = 4;
// A series holds at most INT32_MAX elements, a NUL included for text.
constexpr size_t kMaxInflated = INT32_MAX - 1;

// zlib's worst case for one deflate call: n + n/4096 + n/16384 + n/2^25 + 13.
size_t deflateBound(size_t n) { return n + (n >> 12) + (n >> 14) + (n >> 25) + 13; }

}  // namespace

bool compressWithLength(const uint8_t* in, size_t n, std::string& out) {
  // Uninitialised on purpose: only the pages deflate writes get touched.
  const size_t bound = deflateBound(n);
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[bound]);
  z_stream z = {};
  if (deflateInit(&z, kCompressionLevel) != Z_OK) return false;
  z.next_in = const_cast<uint8_t*>(in);
  z.avail_in = (uInt)n;
  z.next_out = buffer.get();
  z.avail_out = (uInt)bound;
  int status = deflate(&z, Z_FINISH);
  size_t produced = z.total_out;
  deflateEnd(&z);
  if (status != Z_STREAM_END) return false;
  out.assign(reinterpret_cast<const char*>(buffer.get()), produced);
  for (size_t i = 0; i < kLengthTrailer; i++) out += (char)(uint8_t)(n >> (8 * i));
  return true;
}

namespace {

// compress data: a binary! whole or a string! from its position; other
// values unchanged; none when zlib fails.
void nCompress(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (v.type != Type::Binary && v.type != Type::String) {
    out = v;
    return;
  }
  int32_t from = v.type == Type::Binary ? 0 : seriesPos(v);
  const Series* s = v.u.series;
  std::string packed;
  if (!compressWithLength(s->bytes() + from, (size_t)(s->length - from), packed)) {
    out = makeNone();
    return;
  }
  out = makeBinary(packed.data(), packed.size());
}

// DEFLATE expands at most 1032 to 1 (a 258-byte match in about two bits),
// so no sound stream inflates past this many bytes per input byte.
constexpr size_t kMaxInflateRatio = 1032;

// The uncompressed length the trailer after the stream states (the data's
// last four bytes, least significant first); only a size hint, as data from
// elsewhere may have no trailer.
size_t statedLength(const uint8_t* data, size_t n) {
  if (n < kLengthTrailer) return 0;
  const uint8_t* t = data + n - kLengthTrailer;
  return (size_t)t[0] | (size_t)t[1] << 8 | (size_t)t[2] << 16 | (size_t)t[3] << 24;
}

// decompress data: a binary! (whole) inflated into a new string!; none when
// it is no sound zlib stream; other values unchanged. The string takes over
// the inflater's buffer.
void nDecompress(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (v.type != Type::Binary) {
    out = v;
    return;
  }
  const uint8_t* data = v.u.series->bytes();
  size_t n = (size_t)v.u.series->length;
  InflatedBytes bytes;
  if (!inflateZlib(data, n, std::min(kMaxInflated, n * kMaxInflateRatio), bytes, statedLength(data, n))) {
    out = makeNone();
    return;
  }
  out = adoptString(bytes.data(), bytes.size());
}

const eval::NativeImpl kCompressNatives[] = {{"compress", nCompress}, {"decompress", nDecompress}};
NATIVE_LIST(kCompressNatives);

}  // namespace
}  // namespace natives
