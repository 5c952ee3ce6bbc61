// The port natives `open` and `close`, and the port branch of `insert`. An
// SMTP spec block makes an SMTP port; a "sound://" URL makes the sound port,
// which the sound subsystem serves through its hooks; any other spec gives a
// plain object with feel, spec, state and data, which is not a port.
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/object.h"
#include "eval/registry.h"
#include "host/port_hooks.h"
#include "natives/series.h"
#include "net/smtp_port.h"
#include "net/url_parts.h"

namespace net {
using core::Type;
using core::Value;

namespace {

[[noreturn]] void raiseNoSound() { core::raiseError("not-available", "sound port", "sound is not built in"); }

Value plainPortObject() {
  core::Context* ctx = core::newContext(eval::gEval.global, 4);
  for (const char* name : {"feel", "spec", "state", "data"}) core::appendEntry(ctx, core::intern(name), core::makeNone());
  return core::makeObject(ctx);
}

// open spec /new /read /write /seek /binary (the refinements change nothing).
void nOpen(Value& out, Value* args, int) {
  const Value& spec = args[0];
  if (spec.type == Type::Url && hasPrefixNoCase(core::textOf(spec), "sound://")) {
    auto open = host::soundPortHooks().open;
    if (!open) raiseNoSound();
    open(spec, out);
  } else if (isSmtpSpec(spec)) {
    out = openSmtpPort(spec);
  } else {
    out = plainPortObject();
  }
}

// close port: ends an SMTP port's session, stops a sound port. Always none.
void nClose(Value& out, Value* args, int) {
  Value& port = args[0];
  out = core::makeNone();
  if (isSmtpPort(port)) {
    closeSmtpPort(port);
  } else if (eval::isPortObject(port)) {
    auto close = host::soundPortHooks().close;
    if (!close) raiseNoSound();
    Value ignored;
    close(port, ignored);
  }
}

// insert on a port object: an SMTP port sends a message, any other port is
// the sound port. Values that are not ports are left to the series code.
bool insertIntoNetPort(Value& out, const Value& port, const Value& value) {
  if (isSmtpPort(port)) {
    insertIntoSmtpPort(out, port, value);
    return true;
  }
  if (!eval::isPortObject(port)) return false;
  auto insert = host::soundPortHooks().insert;
  if (!insert) raiseNoSound();
  Value target = port;
  insert(target, value, out);
  return true;
}

const bool registered = (natives::addPortInsertHandler(insertIntoNetPort), true);

const eval::NativeImpl kPortNatives[] = {
    {"open", nOpen},
    {"close", nClose},
};
NATIVE_LIST(kPortNatives);

}  // namespace
}  // namespace net
