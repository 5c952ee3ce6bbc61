// Scripts in files: the script file loader, the script header fields of
// system/script, and the `load` and `save` natives.
#include "host/script_io.h"
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "ffi/hooks.h"
#include "host/atomic_write.h"
#include "host/path_resolve.h"
#include "image/image_hooks.h"
#include "net/url_access.h"
#include "text/mold.h"
#include "text/scan.h"

namespace host {
using core::Type;
using core::Value;

SoundLoader gSoundLoader = nullptr;

ScriptText readScriptText(const std::string& path) {
  ScriptText script{std::string(), 1};
  if (!readFileBytes(path, script.text)) core::raiseError("cannot-open", path.c_str());
  // A first line starting with #! names the interpreter for the system
  // (`#!/usr/bin/env plexa-view`); it is not part of the script.
  if (script.text.compare(0, 2, "#!") == 0) {
    size_t eol = script.text.find('\n');
    script.text.erase(0, eol == std::string::npos ? script.text.size() : eol + 1);
    script.firstLine = 2;
  }
  return script;
}

Value loadScriptFile(const std::string& path, Value* header, std::optional<text::SourceKind> lines) {
  ScriptText script = readScriptText(path);
  if (lines) return text::scanSource(script.text, path.c_str(), script.firstLine, *lines, text::Reading::Code, header);
  return text::scanText(script.text, header);
}

void setScriptHeader(const Value& header) {
  if (header.type != Type::Block) return;
  Value* system = eval::globalValue("system");
  if (!system || system->type != Type::Object) return;
  Value* script = core::findValue(system->u.context, core::intern("script"));
  if (!script || script->type != Type::Object) return;
  Value title = core::makeString("Untitled");
  const core::Symbol* titleName = core::intern("title")->canon;
  const Value* cell = core::blockAt(header);
  for (int32_t i = 0, n = core::seriesRemaining(header); i < n; i++) {
    if (cell[i].type != Type::SetWord || cell[i].u.word.sym->canon != titleName) continue;
    Type t = i + 1 < n ? cell[i + 1].type : Type::None;
    if (t == Type::String || t == Type::File || t == Type::Url) title = cell[i + 1];
    break;
  }
  core::putEntry(script->u.context, "header", header);
  core::putEntry(script->u.context, "title", title);
}

namespace {

constexpr size_t kMaxSoundFileBytes = size_t(64) << 20;

// Bytes read by the sound loader: true with the sound object in out.
bool loadAsSound(std::string_view bytes, Value& out) {
  if (!gSoundLoader) return false;
  Value sound = gSoundLoader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (sound.type != Type::Object) return false;
  out = sound;
  return true;
}

// A file's bytes go to the sound loader when they start like a WAV file
// (RIFF, four bytes, WAVE) and are at most 64 MiB.
bool loadAsSoundFile(std::string_view bytes, Value& out) {
  return bytes.size() >= 12 && bytes.size() <= kMaxSoundFileBytes && bytes.substr(0, 4) == "RIFF" &&
         bytes.substr(8, 4) == "WAVE" && loadAsSound(bytes, out);
}

// A scanned text that holds exactly one value loads as that value, unless
// `keepBlock` (load/all) asks for the block whatever it holds.
Value unwrapSingle(const Value& block, bool keepBlock) {
  return block.u.series->length == 1 && !keepBlock ? block.u.series->cells()[0] : block;
}

// Offers bytes to the image loader; true with the image in out when it gives one.
bool loadAsImage(std::string_view bytes, Value& out) {
  if (!image::imageHooks().load) return false;
  Value loaded = image::imageHooks().load(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (loaded.type != Type::Image) return false;
  out = loaded;
  return true;
}

// What load makes of a binary's bytes (or a URL's): an image when the image
// loader takes them, else a sound when the sound loader does, else script
// text (its block kept whole with `keepBlock`).
Value loadBytes(const Value& binary, bool keepBlock) {
  Value out;
  std::string_view bytes = binary.u.series->view();
  if (loadAsImage(bytes, out) || loadAsSound(bytes, out)) return out;
  return unwrapSingle(text::scanText(bytes), keepBlock);
}

// load source: a string! is scanned (header dropped); a binary! and the body
// of an http(s) URL (none when the fetch fails) become an image, a sound or
// scanned text; a file! is loaded likewise or, named as a directory, listed;
// other values come back unchanged. Nothing loaded is evaluated. With
// /library a string! or file! names a shared library; with /all a scanned
// text gives its block even when it holds one value.
void nLoad(Value& out, Value* args, int count) {
  const Value& source = args[0];
  if ((source.type == Type::String || source.type == Type::File) && eval::hasRefinement(args, count, "library")) {
    if (!ffi::ffiHooks().loadLibrary) core::raiseError("not-available", "load", "library!");
    out = ffi::ffiHooks().loadLibrary(source);
    return;
  }
  bool all = eval::hasRefinement(args, count, "all");
  switch (source.type) {
    case Type::String:
      out = unwrapSingle(text::scanText(core::textOf(source)), all);
      break;
    case Type::Binary:
      out = loadBytes(source, all);
      break;
    case Type::Url: {
      Value fetched = net::fetchForLoad(source);
      out = fetched.type == Type::Binary ? loadBytes(fetched, all) : fetched;
      break;
    }
    case Type::File: {
      std::string path = resolveLocalPath(source);
      if (isDirectory(path)) {
        out = readDirectory(path);
        break;
      }
      // The file's bytes are offered in the buffer they were read into (a
      // large image is not copied before decoding).
      if (core::ByteBuffer bytes; readFileBytes(path, bytes) && (loadAsImage(bytes.view(), out) || loadAsSoundFile(bytes.view(), out)))
        break;
      out = unwrapSingle(loadScriptFile(path, nullptr), all);
      break;
    }
    default:
      out = source;
  }
}

// The text save writes: a string's characters as they are, a block's values
// molded and separated by single spaces (no brackets), or the mold text of
// any other value. Values are molded so that `load` gives them back equal
// (none and logic as #[none] and #[true], money with all its decimals).
Value savedText(const Value& v) {
  if (v.type == Type::String) return v;
  if (v.type != Type::Block) return text::moldToString(v, text::MoldMode::MoldAll);
  core::Series* out = core::createSeries(core::ElemKind::Text, 64);
  const Value* cell = core::blockAt(v);
  for (int32_t i = 0, n = core::seriesRemaining(v); i < n; i++) {
    if (i) core::appendByte(out, ' ');
    text::writeValue(out, cell[i], text::MoldMode::MoldAll);
  }
  return core::makeSeriesValue(Type::String, out);
}

// save where value: writes the file named by where's text as given (not
// resolved against the script's directory) as one whole (host/atomic_write.h):
// the result is where, or none when the file could not be written, in which
// case an old file is left as it was. A name holding NUL gives none.
void nSave(Value& out, Value* args, int count) {
  out = args[0];
  if (!core::isAnyString(args[0].type)) return;
  if (args[1].type == Type::Image && image::imageHooks().save &&
      image::imageHooks().save(args[0], args[1], eval::hasRefinement(args, count, "png"),
                               eval::hasRefinement(args, count, "bmp"), out))
    return;
  std::string name(core::textOf(args[0]));
  Value saved = savedText(args[1]);
  if (!writeFileAtomically(name, core::textOf(saved))) out = core::makeNone();
}

const eval::NativeImpl kScriptNatives[] = {
    {"load", nLoad},
    {"save", nSave},
};
NATIVE_LIST(kScriptNatives);

}  // namespace
}  // namespace host
