// `compress` (zlib deflate at level 6 plus a 4-byte length trailer) and
// `decompress` (the system's own inflater, natives/inflate.h).
#include "natives/compress.h"
#include <zlib.h>
#include <algorithm>
#include <cstdint>
#include <new>
#include "core/byte_buffer.h"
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

size_t compressedBound(size_t n) { return deflateBound(n) + kLengthTrailer; }

size_t compressInto(const uint8_t* in, size_t n, uint8_t* out, size_t room) {
  if (room < kLengthTrailer) return 0;
  z_stream z = {};
  if (deflateInit(&z, kCompressionLevel) != Z_OK) return 0;
  z.next_in = const_cast<uint8_t*>(in);
  z.avail_in = (uInt)n;
  z.next_out = out;
  z.avail_out = (uInt)(room - kLengthTrailer);
  int status = deflate(&z, Z_FINISH);
  size_t produced = z.total_out;
  deflateEnd(&z);
  if (status != Z_STREAM_END) return 0;
  for (size_t i = 0; i < kLengthTrailer; i++) out[produced + i] = (uint8_t)(n >> (8 * i));
  return produced + kLengthTrailer;
}

bool compressWithLength(const uint8_t* in, size_t n, std::string& out) {
  out.resize(compressedBound(n));
  size_t written = compressInto(in, n, reinterpret_cast<uint8_t*>(out.data()), out.size());
  out.resize(written);
  return written != 0;
}

namespace {

// compress data: a binary! whole or a string! from its position; other
// values unchanged; none when zlib fails or the result would not fit one
// series. Deflate writes straight into a byte buffer that the binary takes
// over when large (only the pages deflate writes are ever touched).
void nCompress(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (v.type != Type::Binary && v.type != Type::String) {
    out = v;
    return;
  }
  int32_t from = v.type == Type::Binary ? 0 : seriesPos(v);
  const Series* s = v.u.series;
  const size_t n = (size_t)(s->length - from);
  const size_t room = std::min(compressedBound(n), ByteBuffer::kMaxSeriesBytes);
  ByteBuffer packed;
  if (!packed.reserve(room)) throw std::bad_alloc();
  size_t written = compressInto(s->bytes() + from, n, packed.end(), room);
  if (written == 0) {
    out = makeNone();
    return;
  }
  packed.commit(written);
  out = packed.take(Type::Binary);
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
