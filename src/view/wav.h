// WAV data read into sound objects: `type` (the word sound), `rate`,
// `channels`, `bits`, `volume` (0.5) and `data` (the bare samples of the
// "data" chunk), in this order.
#pragma once
#include <cstddef>
#include <cstdint>
#include "core/value.h"

namespace view {

// The sound object of RIFF/WAVE bytes, or none when they are not a usable
// WAV (too short, no "data" chunk, no rate or no channels).
core::Value loadWav(const uint8_t* bytes, size_t length);

}  // namespace view
