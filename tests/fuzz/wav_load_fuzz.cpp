// Fuzz target: any bytes go through the WAV loader without a crash or a
// sanitizer report; it answers none or a sound object whose samples are a
// part of the input, with a rate and a channel count above 0. Only the
// loader runs: no display is opened and no audio device started.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "core/context.h"
#include "core/gc.h"
#include "core/series.h"
#include "view/wav.h"

namespace {

const core::Value* field(const core::Value& object, const char* name) {
  return core::findValue(object.u.context, core::intern(name));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  GC_INIT();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::Value sound = view::loadWav(data, size);
  if (sound.type == core::Type::None) return 0;
  if (sound.type != core::Type::Object) std::abort();
  const core::Value* samples = field(sound, "data");
  const core::Value* rate = field(sound, "rate");
  const core::Value* channels = field(sound, "channels");
  if (!samples || samples->type != core::Type::Binary || (size_t)core::seriesRemaining(*samples) > size) std::abort();
  if (!rate || rate->u.i <= 0 || !channels || channels->u.i <= 0) std::abort();
  return 0;
}
