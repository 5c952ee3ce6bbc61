// Hooks through which the port natives (`open`, `insert`, `close`, owned by
// src/net/) reach port kinds that other subsystems own: the sound port of
// src/view/. The owning subsystem fills its hooks once at start-up; a null
// hook means that kind of port is not built into this binary, and the port
// natives then raise an error saying so.
#pragma once
#include "core/value.h"

namespace host {

struct SoundPortHooks {
  // Makes the sound port object for a "sound://" url into `out`.
  void (*open)(const core::Value& url, core::Value& out) = nullptr;
  // Plays a sound object (or a block of them) on the port; `out` is the port.
  void (*insert)(core::Value& port, const core::Value& sound, core::Value& out) = nullptr;
  // Stops playing and releases the device.
  void (*close)(core::Value& port, core::Value& out) = nullptr;
  // True when `port` is a sound port made by `open`.
  bool (*isSoundPort)(const core::Value& port) = nullptr;
};

inline SoundPortHooks& soundPortHooks() {
  static SoundPortHooks hooks;
  return hooks;
}

}  // namespace host
