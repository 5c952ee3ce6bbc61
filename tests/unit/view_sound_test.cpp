// The sound port played through SDL's disk audio driver, which writes the
// bytes it plays to a file: the port's state is the playing time, and the
// file holds the very samples that were inserted.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include "core/context.h"
#include "core/series.h"
#include "host/port_hooks.h"
#include "view/wav.h"

namespace {
using core::Value;

// Builds a minimal PCM WAV of 44 header bytes plus the samples. put writes n bytes little-endian,
// and the RIFF size is 36 plus the data size. The fmt chunk gives format 1, the byte rate and the
// block align (channels × bits / 8).
std::vector<uint8_t> wavBytes(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& samples) {
  std::vector<uint8_t> out;
  auto put = [&out](uint32_t v, int n) {
    for (int i = 0; i < n; i++) out.push_back((uint8_t)(v >> (8 * i)));
  };
  auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  put(36 + (uint32_t)samples.size(), 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  tag("data");
  put((uint32_t)samples.size(), 4);
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

// A missing field reads as none, so tests can check the type of a field that was never set.
Value field(const Value& object, const char* name) {
  Value* v = core::findValue(object.u.context, core::intern(name));
  return v ? *v : core::makeNone();
}

TEST(ViewSound, PortPlaysTheSamplesAndReportsTheirLength) {
  std::string file = testing::TempDir() + "plexa_sound_test.raw";
  // An earlier file is removed so its bytes cannot pass the check, and the environment is set
  // before open so SDL starts its disk driver on this file.
  std::remove(file.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  host::SoundPortHooks& hooks = host::soundPortHooks();
  ASSERT_TRUE(hooks.open && hooks.insert && hooks.close && hooks.isSoundPort);

  Value port;
  hooks.open(core::makeString("sound://", core::Type::Url), port);
  EXPECT_TRUE(hooks.isSoundPort(port));

  // Two seconds of 16-bit stereo at 22050 a second: 2000 ms.
  Value stereo = view::loadWav(wavBytes(2, 22050, 16, std::vector<uint8_t>(176400)).data(), 176444);
  Value out;
  hooks.insert(port, stereo, out);
  EXPECT_EQ(field(port, "state").u.i, 2000);

  // 100 ms of 8-bit mono, played into the disk driver's file.
  std::vector<uint8_t> samples(800);
  for (size_t i = 0; i < samples.size(); i++) samples[i] = (uint8_t)(i * 7);
  std::vector<uint8_t> wav = wavBytes(1, 8000, 8, samples);
  // 800 one-byte mono samples at 8000 a second last 100 ms. They are inserted as raw WAV bytes
  // rather than as a loaded sound.
  hooks.insert(port, core::makeBinary(wav.data(), wav.size()), out);
  EXPECT_EQ(field(port, "state").u.i, 100);
  // Waits well past the 100 ms of audio, so the driver has written the samples before the port
  // closes; closing then clears the state to none.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  hooks.close(port, out);
  EXPECT_EQ(field(port, "state").type, core::Type::None);

  std::ifstream played(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(played)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), samples.size());
  // The played file must begin with exactly the inserted bytes.
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), bytes.begin()));
  std::remove(file.c_str());
}

TEST(ViewSound, DataThatIsNoSoundLeavesThePortAlone) {
  host::SoundPortHooks& hooks = host::soundPortHooks();
  Value port, out;
  hooks.open(core::makeString("sound://", core::Type::Url), port);
  // The RIFF and WAVE markers are there but no valid chunks follow; sizeof also counts the
  // string's closing NUL.
  const uint8_t junk[] = "RIFF....WAVEjunkjunkjunk";
  hooks.insert(port, core::makeBinary(junk, sizeof junk), out);
  // Neither data nor state is set, so bad data is dropped without touching the port.
  EXPECT_EQ(field(port, "data").type, core::Type::None);
  EXPECT_EQ(field(port, "state").type, core::Type::None);
}

}  // namespace
