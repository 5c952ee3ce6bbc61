// The sound port ("sound://"): playing sound objects through SDL2 audio.
// Samples are queued as a copy with the object's rate, channels and bits;
// the port's `state` is the playing time in milliseconds, which `wait port`
// waits out. Without an audio device one line goes to standard error (once)
// and the script goes on without sound.
#include <SDL.h>
#include <cstdio>
#include <vector>
#include "core/context.h"
#include "core/series.h"
#include "eval/object.h"
#include "host/port_hooks.h"
#include "view/face.h"
#include "view/wav.h"

namespace view {

namespace {

struct Format {
  int rate = 0, channels = 0, bits = 0;
  bool operator==(const Format&) const = default;
};

struct Player {
  bool initTried = false;
  bool audioReady = false;
  bool reported = false;
  SDL_AudioDeviceID device = 0;
  Format format;
} gPlayer;

void reportNoAudio(const char* what) {
  if (gPlayer.reported) return;
  gPlayer.reported = true;
  std::fflush(stdout);
  std::fprintf(stderr, "** sound: %s (%s); playing nothing\n", what, SDL_GetError());
}

bool audioReady() {
  if (!gPlayer.initTried) {
    gPlayer.initTried = true;
    // SDL would otherwise take over Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    gPlayer.audioReady = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!gPlayer.audioReady) reportNoAudio("no audio device");
  }
  return gPlayer.audioReady;
}

void stopPlaying() {
  if (!gPlayer.device) return;
  SDL_ClearQueuedAudio(gPlayer.device);
  SDL_CloseAudioDevice(gPlayer.device);
  gPlayer.device = 0;
}

SDL_AudioFormat sdlFormatOf(int bits) {
  switch (bits) {
    case 8: return AUDIO_U8;
    case 32: return AUDIO_S32LSB;
    default: return AUDIO_S16LSB;
  }
}

// 24-bit samples have no SDL format: they are widened to 32 bits.
std::vector<uint8_t> playableBytes(const uint8_t* p, size_t n, int bits) {
  if (bits != 24) return std::vector<uint8_t>(p, p + n);
  std::vector<uint8_t> out;
  out.reserve(n / 3 * 4);
  for (size_t i = 0; i + 3 <= n; i += 3) out.insert(out.end(), {0, p[i], p[i + 1], p[i + 2]});
  return out;
}

void play(const Format& f, const uint8_t* bytes, size_t n) {
  if (!audioReady()) return;
  if (gPlayer.device && !(gPlayer.format == f)) stopPlaying();
  if (!gPlayer.device) {
    SDL_AudioSpec want{};
    want.freq = f.rate;
    want.channels = (Uint8)f.channels;
    want.format = sdlFormatOf(f.bits == 24 ? 32 : f.bits);
    want.samples = 1024;
    gPlayer.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!gPlayer.device) {
      reportNoAudio("cannot open the audio device");
      return;
    }
    gPlayer.format = f;
  }
  SDL_ClearQueuedAudio(gPlayer.device);
  std::vector<uint8_t> samples = playableBytes(bytes, n, f.bits);
  SDL_QueueAudio(gPlayer.device, samples.data(), (Uint32)samples.size());
  SDL_PauseAudioDevice(gPlayer.device, 0);
}

int64_t integerOr(const Value& object, const char* name, int64_t fallback) {
  int64_t v;
  return intField(object, name, v) ? v : fallback;
}

void openSoundPort(const Value& url, Value& out) {
  core::Context* c = core::newContext(nullptr, 16);
  auto add = [c](const char* name, const Value& v) { core::appendEntry(c, core::intern(name), v); };
  add("scheme", core::makeWord(Type::Word, "sound"));
  for (const char* name : {"host", "port-id", "user", "pass", "target", "path"}) add(name, core::makeNone());
  add("url", url);
  for (const char* name : {"data", "state", "size", "status"}) add(name, core::makeNone());
  add("__port", core::makeLogic(true));
  add("locals", core::makeNone());
  out = core::makeObject(c);
}

// insert port sound: a binary is read as WAV first. The port's `data` and
// `state` (milliseconds of playing time) come from the sound object, and
// its samples start playing. Anything else plays nothing; the port.
void insertSound(Value& port, const Value& value, Value& out) {
  out = port;
  Value sound = value;
  if (sound.type == Type::Binary)
    sound = loadWav(sound.u.series->bytes() + core::seriesPos(sound), (size_t)core::seriesRemaining(sound));
  if (sound.type != Type::Object) return;
  Format f{(int)integerOr(sound, "rate", 0), (int)integerOr(sound, "channels", 1), (int)integerOr(sound, "bits", 16)};
  Value data = core::makeNone();
  if (Value* field = faceField(sound, "data")) data = *field;
  setFaceField(port, "data", data);
  int64_t length = data.type == Type::Binary ? core::seriesRemaining(data) : 0;
  int64_t bytesPerSecond = (int64_t)f.channels * f.rate * f.bits / 8;
  setFaceField(port, "state", core::makeInteger(bytesPerSecond > 0 && length > 0 ? length * 1000 / bytesPerSecond : 0));
  if (length > 0 && f.rate > 0 && f.channels > 0)
    play(f, data.u.series->bytes() + core::seriesPos(data), (size_t)length);
}

void closeSoundPort(Value& port, Value& out) {
  stopPlaying();
  setFaceField(port, "state", core::makeNone());
  out = core::makeNone();
}

bool isSoundPort(const Value& port) {
  if (!eval::isPortObject(port)) return false;
  Value* scheme = faceField(port, "scheme");
  return scheme && wordSpelling(*scheme) == "sound";
}

struct HookFiller {
  HookFiller() {
    host::SoundPortHooks& hooks = host::soundPortHooks();
    hooks.open = openSoundPort;
    hooks.insert = insertSound;
    hooks.close = closeSoundPort;
    hooks.isSoundPort = isSoundPort;
  }
} gHookFiller;

}  // namespace
}  // namespace view
