// The WAV loader, also offered to `load` for binaries and WAV files.
#include "view/wav.h"
#include <cstring>
#include "core/context.h"
#include "core/series.h"
#include "host/script_io.h"

namespace view {

namespace {

// Little-endian reads. The top byte is cast to uint32_t before its shift, so a byte of 0x80 or
// more is not shifted into the sign bit of int.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
uint16_t le16(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }

// Room for the 12-byte RIFF/WAVE header and one 8-byte chunk header.
constexpr size_t kMinWavBytes = 20;

// Its constructor runs during static initialisation and installs loadWav as host::gSoundLoader.
struct LoaderHook {
  LoaderHook() { host::gSoundLoader = loadWav; }
} gLoaderHook;

}  // namespace

core::Value loadWav(const uint8_t* bytes, size_t length) {
  if (length < kMinWavBytes || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return core::makeNone();
  uint32_t rate = 0, channels = 0, bits = 16;
  const uint8_t* samples = nullptr;
  size_t sampleBytes = 0;
  bool haveData = false;
  size_t at = 12;
  // Each chunk is an 8-byte header (4-byte id, little-endian 32-bit size) followed by its body. A
  // size that runs past the end is cut to what remains, so a truncated data chunk still yields its
  // bytes.
  while (length - at >= 8) {
    const uint8_t* chunk = bytes + at;
    size_t size = le32(chunk + 4);
    size_t body = at + 8;
    if (size > length - body) size = length - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      // In the fmt body, channels sit at offset 2, the rate at 4 and the bits per sample at 14. A
      // later fmt or data chunk overwrites what an earlier one set.
      channels = le16(chunk + 8 + 2);
      rate = le32(chunk + 8 + 4);
      bits = le16(chunk + 8 + 14);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      samples = bytes + body;
      sampleBytes = size;
      haveData = true;
    }
    // Bodies are padded to an even length: a 5-byte chunk at 12 gives next = 12 + 8 + 5 + 1 = 26.
    // A next that fails to advance, or lies past the end, ends the walk.
    size_t next = body + size + (size & 1);
    if (next <= at || next > length) break;
    at = next;
  }
  if (!haveData || rate == 0 || channels == 0) return core::makeNone();
  if (bits == 0) bits = 16;
  core::Context* c = core::newContext(nullptr, 8);
  auto add = [c](const char* name, const core::Value& v) { core::appendEntry(c, core::intern(name), v); };
  add("type", core::makeWord(core::Type::Word, "sound"));
  add("rate", core::makeInteger(rate));
  add("channels", core::makeInteger(channels));
  add("bits", core::makeInteger(bits));
  add("volume", core::makeDecimal(0.5));
  add("data", core::makeBinary(samples, sampleBytes));
  return core::makeObject(c);
}

}  // namespace view
