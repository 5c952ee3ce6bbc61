// Image file writers: PNG (8-bit RGBA, filter 0, one zlib stream at level 6)
// and 32-bit BMP with an alpha mask. Both turn transparency back into alpha.
#include <zlib.h>
#include <cstring>
#include <vector>
#include "image/image.h"

namespace image {
namespace {

void putBigEndian32(std::string& out, uint32_t v) {
  char b[4] = {(char)(v >> 24), (char)(v >> 16), (char)(v >> 8), (char)v};
  out.append(b, 4);
}
void putLittleEndian16(std::string& out, uint32_t v) {
  char b[2] = {(char)v, (char)(v >> 8)};
  out.append(b, 2);
}
void putLittleEndian32(std::string& out, uint32_t v) {
  putLittleEndian16(out, v & 0xFFFF);
  putLittleEndian16(out, v >> 16);
}

// A PNG chunk: length, type, data, CRC-32 over type and data.
void putChunk(std::string& out, const char* type, const uint8_t* data, size_t length) {
  putBigEndian32(out, (uint32_t)length);
  size_t typeAt = out.size();
  out.append(type, 4);
  if (length) out.append(reinterpret_cast<const char*>(data), length);
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data() + typeAt), (uInt)(4 + length));
  putBigEndian32(out, (uint32_t)crc);
}

}  // namespace

std::string encodePng(const ImageRecord* image) {
  if (!image || image->width < 1 || image->height < 1) return {};
  size_t rowBytes = (size_t)image->width * 4 + 1;
  std::vector<uint8_t> raw(rowBytes * (size_t)image->height);
  const uint8_t* p = image->pixels();
  for (int32_t y = 0; y < image->height; y++) {
    uint8_t* row = raw.data() + rowBytes * (size_t)y;
    row[0] = 0;
    for (int32_t x = 0; x < image->width; x++, p += 4) {
      uint8_t* q = row + 1 + (size_t)x * 4;
      q[0] = p[0];
      q[1] = p[1];
      q[2] = p[2];
      q[3] = (uint8_t)(255 - p[3]);
    }
  }
  uLongf packedLength = compressBound((uLong)raw.size());
  std::vector<uint8_t> packed(packedLength);
  if (compress2(packed.data(), &packedLength, raw.data(), (uLong)raw.size(), 6) != Z_OK) return {};

  std::string out("\x89PNG\r\n\x1a\n", 8);
  out.reserve(out.size() + packedLength + 64);
  uint8_t header[13] = {0};
  for (int i = 0; i < 4; i++) {
    header[i] = (uint8_t)((uint32_t)image->width >> (24 - 8 * i));
    header[4 + i] = (uint8_t)((uint32_t)image->height >> (24 - 8 * i));
  }
  header[8] = 8;  // bit depth
  header[9] = 6;  // truecolour with alpha
  putChunk(out, "IHDR", header, sizeof header);
  putChunk(out, "IDAT", packed.data(), packedLength);
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

// BITMAPFILEHEADER, then a BITMAPV4HEADER with bit-field masks for a
// top-down image (negative height), then blue, green, red, alpha per pixel.
std::string encodeBmp(const ImageRecord* image) {
  if (!image || image->width < 1 || image->height < 1) return {};
  constexpr uint32_t kFileHeader = 14, kInfoHeader = 108;
  uint64_t pixelBytes = (uint64_t)image->byteCount();
  if (pixelBytes + kFileHeader + kInfoHeader > UINT32_MAX) return {};
  std::string out;
  out.reserve(kFileHeader + kInfoHeader + pixelBytes);
  out += "BM";
  putLittleEndian32(out, (uint32_t)(kFileHeader + kInfoHeader + pixelBytes));
  putLittleEndian32(out, 0);
  putLittleEndian32(out, kFileHeader + kInfoHeader);
  putLittleEndian32(out, kInfoHeader);
  putLittleEndian32(out, (uint32_t)image->width);
  putLittleEndian32(out, (uint32_t)-image->height);
  putLittleEndian16(out, 1);   // planes
  putLittleEndian16(out, 32);  // bits per pixel
  putLittleEndian32(out, 3);   // BI_BITFIELDS
  putLittleEndian32(out, (uint32_t)pixelBytes);
  putLittleEndian32(out, 2835);  // 72 dots per inch
  putLittleEndian32(out, 2835);
  putLittleEndian32(out, 0);
  putLittleEndian32(out, 0);
  putLittleEndian32(out, 0x00FF0000);  // red, green, blue, alpha masks
  putLittleEndian32(out, 0x0000FF00);
  putLittleEndian32(out, 0x000000FF);
  putLittleEndian32(out, 0xFF000000);
  putLittleEndian32(out, 0x73524742);  // colour space "sRGB"
  out.append(48, '\0');                // end points and gamma, unused for sRGB
  size_t at = out.size();
  out.resize(at + pixelBytes);
  uint8_t* q = reinterpret_cast<uint8_t*>(out.data() + at);
  const uint8_t* p = image->pixels();
  for (int64_t i = 0, n = image->pixelCount(); i < n; i++, p += 4, q += 4) {
    q[0] = p[2];
    q[1] = p[1];
    q[2] = p[0];
    q[3] = (uint8_t)(255 - p[3]);
  }
  return out;
}

}  // namespace image
