// The start-up sequence: natives, infix operators, datatype words, constants,
// the provisional system object, the embedded scripts, and re-registration.
#include "main/startup.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "host/script_io.h"
#include "main/boot_scripts.h"
#include "text/scan.h"
#include "text/scanned_image.h"

namespace startup {
using namespace core;
using eval::gEval;

namespace {

// Datatype and pseudo-type words in registration order, with their codes.
const struct { const char* name; int code; } kDatatypeWords[] = {
    {"none!", 0},       {"logic!", 2},       {"integer!", 3},   {"decimal!", 4},     {"char!", 5},
    {"tuple!", 6},      {"pair!", 7},        {"string!", 8},    {"binary!", 9},      {"block!", 10},
    {"paren!", 16},     {"word!", 11},       {"set-word!", 12}, {"get-word!", 13},   {"lit-word!", 14},
    {"refinement!", 15}, {"path!", 17},      {"file!", 18},     {"url!", 19},        {"email!", 20},
    {"issue!", 21},     {"tag!", 22},        {"object!", 23},   {"function!", 24},   {"native!", 25},
    {"datatype!", 27},  {"error!", 28},      {"time!", 29},     {"date!", 30},       {"money!", 31},
    {"image!", 32},     {"series!", 10},     {"number!", 3},    {"any-type!", 0},    {"bitset!", 34},
    {"event!", 0},      {"port!", 0},        {"struct!", 40},   {"library!", 38},    {"any-string!", 8},
    {"hash!", 10},      {"list!", 10},       {"map!", 10},      {"symbol!", 11},     {"typeset!", 10},
    {"lit-path!", 37},  {"set-path!", 35},   {"get-path!", 36}, {"action!", 25},     {"routine!", 39},
    {"vector!", 33},    {"end!", 0},         {"unset!", 1},     {"op!", 26},         {"any-block!", 10},
    {"any-function!", 24}, {"date!", 30},
};

// Interns the name and stores the value through putEntry, so each constant below is keyed by its
// symbol.
void put(Context* c, const char* name, const Value& v) { putEntry(c, intern(name), v); }

// Builds a bitset with one bit per byte value: byte ch sets bit ch & 7 of byte ch >> 3, so '0'
// (48) sets bit 0 of byte 6.
Value charsetOf(std::string_view chars) {
  Value b = makeBitset();
  for (unsigned char ch : chars) b.u.series->bytes()[ch >> 3] |= (uint8_t)(1u << (ch & 7));
  return b;
}

// Collects the printable ASCII characters 33 to 126 that are neither digits nor letters; space
// (32) and DEL (127) lie outside the loop's range.
std::string punctuation() {
  std::string s;
  for (int c = 33; c <= 126; c++)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) s += (char)c;
  return s;
}

// Fills the global context with the datatype words, the datatypes block, logic and character
// constants and the charsets. It also makes a provisional system object, whose options and
// standard stay none until later start-up steps replace them.
void defineConstants(Context* g) {
  // Several names share a code (series!, hash! and block! all use 10), so those words hold equal
  // datatype values.
  for (const auto& d : kDatatypeWords) put(g, d.name, makeDatatype(d.code));
  // Holds one datatype per code from 0 to kTypeCount - 1, in code order, whatever kDatatypeWords
  // repeats or leaves out.
  Value types = makeBlock(kTypeCount);
  for (int c = 0; c < kTypeCount; c++) appendCell(types.u.series, makeDatatype(c));
  put(g, "datatypes", types);
  put(g, "true", makeLogic(true));
  put(g, "false", makeLogic(false));
  put(g, "none", makeNone());
  put(g, "newline", makeChar('\n'));
  put(g, "tab", makeChar('\t'));
  put(g, "crlf", makeString("\r\n"));
  put(g, "space", makeChar(' '));
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  put(g, "digit", charsetOf("0123456789"));
  put(g, "alpha", charsetOf(letters));
  put(g, "letter", charsetOf(letters));
  put(g, "upper", charsetOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  put(g, "lower", charsetOf("abcdefghijklmnopqrstuvwxyz"));
  put(g, "hex", charsetOf("0123456789ABCDEFabcdef"));
  put(g, "whitespace", charsetOf(" \t\r\n"));
  put(g, "punct", charsetOf(punctuation()));
  put(g, "crlf-chars", charsetOf("\r\n"));
  // The system context has no parent; installScriptAndOptions, installVersion and the boot code
  // add to its fields or overwrite them later.
  Context* sys = newContext(nullptr);
  put(sys, "version", makeTuple(2, 7, 8, 255));
  put(sys, "product", makeWord(Type::Word, "core"));
  put(sys, "platform", makeTuple(0, 3, 1, 255));
  put(sys, "options", makeNone());
  put(sys, "standard", makeNone());
  put(g, "system", makeObject(sys));
}

// Returns a field of the global system object, or null when system is missing, is not an object,
// or lacks that field.
Value* systemField(const char* name) {
  Value* sys = eval::globalValue("system");
  if (!sys || sys->type != Type::Object) return nullptr;
  return findValue(sys->u.context, intern(name));
}

// Runs after the first boot sections. It adds words (the global context as an object), script and
// options objects with default values to system, replacing the provisional options.
void installScriptAndOptions(Context* g) {
  Value* sys = eval::globalValue("system");
  if (!sys || sys->type != Type::Object) return;
  Context* s = sys->u.context;
  put(s, "words", makeObject(g));
  Context* script = newContext(g);
  put(script, "path", makeString("./", Type::File));
  put(script, "args", makeBlock());
  put(script, "title", makeString("Untitled"));
  Value header = makeNone();
  // The script header is copied from system/standard/script when that field exists; otherwise it
  // stays none.
  Value* standard = systemField("standard");
  if (standard && standard->type == Type::Object)
    if (Value* h = findValue(standard->u.context, intern("script"))) header = *h;
  put(script, "header", header);
  put(script, "parent", makeNone());
  put(s, "script", makeObject(script));
  Context* options = newContext(g);
  put(options, "boot", makeNone());
  put(options, "home", makeString("./"));
  put(options, "args", makeBlock());
  put(options, "script", makeNone());
  put(options, "quiet", makeLogic(false));
  put(s, "options", makeObject(options));
}

// Each version text is scanned as source, so the field holds the value the scanner makes of it
// rather than a string. Only the first scanned value is stored, and an empty scan stores nothing.
void installVersion() {
  Value* sys = eval::globalValue("system");
  if (!sys || sys->type != Type::Object) return;
  Context* s = sys->u.context;
  const char* const kTexts[][2] = {
      {"version", "2.7.8.3.1"}, {"core", "2.7.8"}, {"build", "1-Jan-2011/16:39:07-8:00"}};
  for (const auto& t : kTexts) {
    Value b = text::scanText(t[1]);
    if (b.u.series->length > 0) put(s, t[0], b.u.series->cells()[0]);
  }
  put(s, "product", makeWord(Type::Word, "View"));
}

// Copies the face, feel, error, port, para, font and sound objects that system/standard defines
// into global words of the same names.
void installStandardWords(Context* g) {
  Value* standard = systemField("standard");
  if (!standard || standard->type != Type::Object) return;
  for (const char* name : {"face", "feel", "error", "port", "para", "font", "sound"})
    if (Value* v = findValue(standard->u.context, intern(name))) put(g, name, *v);
}

// Builds a base face and feel with every field set to a default, and the feel's handlers set to
// none. The same objects are then bound to the global face and feel and to system/standard face
// and feel, replacing what installStandardWords copied.
void installBaseFace(Context* g) {
  Context* feel = newContext(g);
  for (const char* name : {"detect", "over", "engage", "redo"}) appendEntry(feel, intern(name), makeNone());
  Context* face = newContext(g);
  auto add = [&](const char* name, const Value& v) { appendEntry(face, intern(name), v); };
  add("pane", makeBlock());
  add("feel", makeObject(feel));
  add("offset", makePair(0, 0));
  add("size", makePair(100, 100));
  add("text", makeString(""));
  add("color", makeTuple(0, 0, 0, 255));
  for (const char* name : {"image", "draw", "effect", "font", "para", "edge", "data", "rate", "actors"})
    add(name, makeNone());
  add("options", makeBlock());
  add("flags", makeBlock());
  add("state", makeBlock());
  for (const char* name : {"edge", "parent", "action", "alt-action"}) add(name, makeNone());
  put(g, "face", makeObject(face));
  put(g, "feel", makeObject(feel));
  Value* standard = systemField("standard");
  if (standard && standard->type == Type::Object) {
    put(standard->u.context, "face", makeObject(face));
    put(standard->u.context, "feel", makeObject(feel));
  }
}

// Library functions that make functions or evaluate their caller's code:
// functions they make resolve unbound words where they were called (as
// `make function!` does), and caller code they run still finds the caller's
// words.
void markConstructors() {
  // Sets transparent only on names whose value is a script function; natives and undefined names
  // are skipped. buildWorld calls this twice, so functions defined by the later modules are marked
  // too.
  for (const char* name : {"func", "function", "does", "has", "funct", "closure", "repend", "join", "rejoin",
                           "ajoin", "reform", "remold", "map-each", "throw-on-error", "in-dir", "dispatch",
                           "to-function", "to-closure", "??", "++", "--", "first+", "default", "help", "source"}) {
    Value* v = eval::globalValue(name);
    if (v && v->type == Type::Function) v->u.func->transparent = true;
  }
}

// Decodes the embedded scanned image with the given name into a value.
Value scanEmbedded(const char* name) { return text::decodeScannedImage(boot::embeddedScript(name)); }

// Sets system/view/screen-face/size only when both of those objects exist; otherwise does nothing.
void setScreenSize() {
  Value* view = systemField("view");
  if (!view || view->type != Type::Object) return;
  Value* screen = findValue(view->u.context, intern("screen-face"));
  if (!screen || screen->type != Type::Object) return;
  // No display layer yet: the fallback size used when no screen is known.
  put(screen->u.context, "size", makePair(1024, 768));
}

}  // namespace

// Runs under eval::guarded, so any script error is caught here, including one raised while code()
// builds its block. On error it prints the error and the lines `where` asks for, and leaves result
// none.
bool evaluateTopLevel(const std::function<Value()>& code, Value& result, console::ErrorWhere where) {
  result = makeNone();
  bool ok = eval::guarded([&] { result = eval::doBlock(code(), gEval.global); });
  if (!ok) {
    printScriptError();
    console::printErrorWhere(where);
    result = makeNone();
  }
  // Reset on success as well, so an exit signal or context change left by this evaluation does not
  // carry into the next one.
  gEval.exitSignal = eval::kExitNone;
  gEval.current = gEval.global;
  return ok;
}

// Works like evaluateTopLevel but drops the result and reports a failure as one line on stderr.
// That line names the module and the error's id and two arguments; any of these may be null and is
// then printed empty.
bool runModule(const Value& block, std::string_view name) {
  bool ok = eval::guarded([&] { eval::doBlock(block, gEval.global); });
  if (!ok) {
    const ErrorState& e = gErrorState;
    // Flushing stdout first puts the module's own output ahead of the error line on stderr.
    std::fflush(stdout);
    std::fprintf(stderr, "** module %.*s stopped: %s %s %s\n", (int)name.size(), name.data(), e.id ? e.id : "",
                 e.arg1 ? e.arg1 : "", e.arg2 ? e.arg2 : "");
  }
  gEval.exitSignal = eval::kExitNone;
  gEval.current = gEval.global;
  return ok;
}

// Order matters here. The natives and infix operators are registered and the constants defined
// before any boot code is evaluated. The system fields are installed after the first boot sections
// and before the later modules run.
void buildWorld() {
  eval::readDiagnostics();
  Context* g = newContext(nullptr, 1024);
  gEval.global = gEval.current = g;
  eval::registerAllNatives(scanEmbedded("native-specs"));
  eval::registerInfixTable();
  defineConstants(g);

  // The boot script evaluates to an outer block whose first four elements are run as sections.
  // Elements that are not blocks, and those past the fourth, are skipped. A non-block result skips
  // everything that follows, leaving only the natives and constants.
  Value outer = eval::doBlock(scanEmbedded("boot"), g);
  if (outer.type == Type::Block) {
    for (int32_t i = 0; i < 4 && i < outer.u.series->length; i++) {
      Value section = outer.u.series->cells()[i];
      if (section.type == Type::Block) eval::doBlock(section, g);
    }
    markConstructors();
    // round, forall and forskip are re-registered here, after the boot sections, and again below,
    // after the modules have run script code over the global context.
    for (const char* name : {"forall", "forskip", "round"}) eval::reregisterNative(name);
    installScriptAndOptions(g);
    installVersion();
    installStandardWords(g);
    installBaseFace(g);
    // Unlike the desktop module, errors in these modules are not caught here and propagate out of
    // buildWorld.
    for (const char* name : {"mezz", "protocols", "graphics", "draw", "view"}) eval::doBlock(scanEmbedded(name), g);
    markConstructors();
    // Setting P2_SKIP_VIEW to any value skips the desktop module and the re-registration of alert
    // and request-file.
    if (!std::getenv("P2_SKIP_VIEW")) {
      Value desktop = scanEmbedded("viewtop");
      // Run through runModule, so a failure prints one line and start-up goes on.
      if (desktop.type == Type::Block) runModule(desktop, "View Desktop");
      for (const char* name : {"alert", "request-file"}) eval::reregisterNative(name);
    }
    setScreenSize();
    for (const char* name : {"round", "forall", "forskip", "exists?", "rename", "delete", "with", "size?", "dir?",
                             "make-dir", "clean-path", "split-path", "dirize", "suffix?", "apply"})
      eval::reregisterNative(name);
    // An optional script named by P2_EXTRA_MODULE is loaded last and run as a module named by its
    // path. An empty value is ignored, and a load result that is not a block is not run.
    const char* extra = std::getenv("P2_EXTRA_MODULE");
    if (extra && *extra) {
      Value module = host::loadScriptFile(extra, nullptr, text::SourceKind::Loaded);
      if (module.type == Type::Block) runModule(module, extra);
    }
  }
  // Leaves the global context current whatever the boot code changed.
  gEval.current = g;
}

}  // namespace startup
