// The image loader: the listed formats (PNG, JPEG, GIF, BMP, PSD, TGA;
// nothing else reaches the decoder) are decoded, and a header sniffer gives a
// blank image of the stated size for a well-formed but undecodable file.
// Every size is checked against the cap before any pixel memory is taken,
// and against what the input could hold: a header claiming more pixels than
// its format can pack into the bytes given is not believed, so a few dozen
// bytes never make a gigabyte image.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include "image/image.h"
#include "image/stb_decode.h"

namespace image {
namespace {

bool startsWith(const uint8_t* b, size_t n, const char* magic, size_t m) {
  return n >= m && std::memcmp(b, magic, m) == 0;
}

// The most pixels one byte of each format can stand for, with room to
// spare: PNG at 1 bit per pixel under deflate's best ratio (1032:1); GIF's
// 12-bit LZW codes of up to 4096 pixels; JPEG at one bit per 8x8 block; run-
// length TGA and PSD at 128 pixels per two-byte packet; BMP (stb_image reads
// no compressed BMP) at 1 bit per pixel. Zero: not a format the decoder sees.
constexpr int64_t kNotDecodable = 0;
constexpr int64_t kPngPixelsPerByte = 8 * 1032;
constexpr int64_t kGifPixelsPerByte = 4096;
constexpr int64_t kJpegPixelsPerByte = 64 * 8;
constexpr int64_t kRunLengthPixelsPerByte = 64;
constexpr int64_t kBmpPixelsPerByte = 8;

// The pixels per byte of the listed format the bytes are, by magic bytes.
// TGA has no signature: its header must have a colour-map type of 0 or 1
// and a known image type, which also keeps PNM, HDR and PIC files away from
// stb_image.
int64_t pixelsPerByteOf(const uint8_t* b, size_t n) {
  if (startsWith(b, n, "\x89PNG", 4)) return kPngPixelsPerByte;
  if (startsWith(b, n, "\xFF\xD8\xFF", 3)) return kJpegPixelsPerByte;
  if (startsWith(b, n, "GIF8", 4)) return kGifPixelsPerByte;
  if (startsWith(b, n, "BM", 2)) return kBmpPixelsPerByte;
  if (startsWith(b, n, "8BPS", 4)) return kRunLengthPixelsPerByte;
  if (n < 18) return kNotDecodable;
  uint8_t type = b[2];
  bool tga = b[1] <= 1 && (type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11);
  return tga ? kRunLengthPixelsPerByte : kNotDecodable;
}

// True when width x height is within the cap and no more than length bytes
// of the format could hold.
bool plausibleSize(int64_t width, int64_t height, size_t length, int64_t density) {
  return withinCap(width, height) && width * height <= (int64_t)std::min<size_t>(length, kMaxPixels) * density;
}

Value decodeImage(const uint8_t* bytes, size_t length) {
  int64_t density = pixelsPerByteOf(bytes, length);
  if (length > INT_MAX || density == kNotDecodable) return core::makeNone();
  int n = (int)length, width, height;
  if (!readHeaderSize(bytes, n, &width, &height)) return core::makeNone();
  // The header check reports a top-down BMP's height as negative.
  if (!plausibleSize(std::llabs((int64_t)width), std::llabs((int64_t)height), length, density))
    return core::makeNone();
  ImageRecord* image = decodeRgbaRecord(bytes, n);
  if (!image) return core::makeNone();
  rgbaToTransparency(image);
  return makeImageValue(image);
}

uint32_t bigEndian16(const uint8_t* p) { return (uint32_t)p[0] << 8 | p[1]; }
uint32_t littleEndian16(const uint8_t* p) { return (uint32_t)p[1] << 8 | p[0]; }
uint32_t bigEndian32(const uint8_t* p) { return bigEndian16(p) << 16 | bigEndian16(p + 2); }
int32_t littleEndianSigned32(const uint8_t* p) {
  return (int32_t)(littleEndian16(p + 2) << 16 | littleEndian16(p));
}

// A blank image of the size a header states (sides of 0 or less become 1);
// none beyond the cap or beyond what the bytes could hold.
Value blankOfHeaderSize(size_t length, int64_t density, int64_t width, int64_t height) {
  width = std::max<int64_t>(width, 1);
  height = std::max<int64_t>(height, 1);
  if (!plausibleSize(width, height, length, density)) return core::makeNone();
  ImageRecord* image = tryMakeImage(width, height);
  return image ? makeImageValue(image) : core::makeNone();
}

// A JPEG's size from its first start-of-frame marker.
Value sniffJpeg(const uint8_t* b, size_t n) {
  if (n < 12 || b[0] != 0xFF || b[1] != 0xD8) return core::makeNone();
  size_t pos = 2;
  while (pos + 9 < n) {
    if (b[pos] != 0xFF) {
      pos++;
      continue;
    }
    uint8_t marker = b[pos + 1];
    if (marker >= 0xC0 && marker <= 0xC3)
      return blankOfHeaderSize(n, kJpegPixelsPerByte, bigEndian16(b + pos + 7), bigEndian16(b + pos + 5));
    uint32_t segment = bigEndian16(b + pos + 2);
    if (segment < 2) return core::makeNone();
    pos += segment + 2;
  }
  return core::makeNone();
}

// The header sniffing fallback: GIF, PNG and BMP sizes from fixed offsets,
// JPEG from its markers.
Value sniffHeader(const uint8_t* b, size_t n) {
  if (n <= 10) return n <= 4 ? core::makeNone() : sniffJpeg(b, n);
  if (b[0] == 0x47) {
    if (b[1] == 0x49 && b[2] == 0x46 && b[3] == 0x38)
      return blankOfHeaderSize(n, kGifPixelsPerByte, littleEndian16(b + 6), littleEndian16(b + 8));
    if (n <= 24) return core::makeNone();
  } else {
    if (n <= 24) return sniffJpeg(b, n);
    if (b[0] == 0x89) {
      if (b[1] == 0x50 && b[2] == 0x4E && b[3] == 0x47)
        return blankOfHeaderSize(n, kPngPixelsPerByte, bigEndian32(b + 16), bigEndian32(b + 20));
      return core::makeNone();
    }
  }
  if (n <= 26 || b[0] != 0x42) return sniffJpeg(b, n);
  if (b[1] != 0x4D) return core::makeNone();
  return blankOfHeaderSize(n, kBmpPixelsPerByte, littleEndianSigned32(b + 18),
                           std::llabs((int64_t)littleEndianSigned32(b + 22)));
}

}  // namespace

Value loadImage(const uint8_t* bytes, size_t length) {
  if (!bytes) return core::makeNone();
  Value decoded = decodeImage(bytes, length);
  return decoded.type == core::Type::Image ? decoded : sniffHeader(bytes, length);
}

}  // namespace image
