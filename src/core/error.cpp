// Raising errors, the try conversion table and disarm.
#include "core/error.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include "core/context.h"
#include "core/error_trail.h"
#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"

namespace core {

ErrorState gErrorState;
Value gThrown;
int gCatchDepth = 0;
void (*gRaiseHook)() = nullptr;

// Null stays null, marking an absent text; the copy lives in collected memory, apart from the
// caller's buffer.
const char* gcStrdup(const char* s) {
  if (!s) return nullptr;
  size_t n = std::strlen(s);
  char* p = static_cast<char*>(gcAllocAtomic(n + 1));
  std::memcpy(p, s, n + 1);
  return p;
}

void raiseError(const char* id, const char* arg1, const char* arg2) {
  // A null type sends errorFromState through the conversion table; arg3 is left as a caller such
  // as raiseExpectArg set it.
  gErrorState.type = nullptr;
  gErrorState.id = gcStrdup(id);
  gErrorState.arg1 = gcStrdup(arg1);
  gErrorState.arg2 = gcStrdup(arg2);
  clearErrorTrail();
  if (gRaiseHook) gRaiseHook();
  throw ScriptError{};
}

void raiseTypedError(const char* type, const char* id, const char* const args[3]) {
  gErrorState.id = gcStrdup(id);
  gErrorState.arg1 = gcStrdup(args[0]);
  gErrorState.arg2 = gcStrdup(args[1]);
  gErrorState.arg3 = gcStrdup(args[2]);
  // A non-null type makes errorFromState keep this type and id as given.
  gErrorState.type = gcStrdup(type);
  if (gRaiseHook) gRaiseHook();
  throw ScriptError{};
}

void noteNoMemory() {
  // Type and arg3 become null, so try sees id no-memory, which no conversion names: code 800, type
  // user, with no-memory as its first argument.
  gErrorState = {"no-memory", nullptr, nullptr, nullptr};
  clearErrorTrail();
}

void raiseExpectArg(const char* native, const char* arg, const char* types) {
  // Set before raiseError, which leaves arg3 alone; the expect-arg row reads it as a list of
  // datatype names.
  gErrorState.arg3 = gcStrdup(types);
  raiseError("expect-arg", native, arg);
}

void printScriptError() {
  const ErrorState& e = gErrorState;
  // Flushing stdout first keeps earlier output ahead of the error line; absent texts print empty.
  std::fflush(stdout);
  std::fprintf(stderr, "** Script error: %s %s %s\n", e.id ? e.id : "", e.arg1 ? e.arg1 : "",
               e.arg2 ? e.arg2 : "");
  std::fflush(stderr);
}

namespace {
struct Conversion {
  const char* raised;
  int32_t code;
  const char* type;
  const char* id;      // null: keep the raised id
  bool rawArgs;        // args are (raw id, A1, A2) as strings
  int32_t kinds[3];    // used when !rawArgs
};
// Example: cannot-use raised with two texts gives code 312, type script, both texts as words and
// no third argument. Rows with rawArgs keep only their code, type and id.
const Conversion kConversions[] = {
    {"divide-by-zero", 400, "math", "zero-divide", false, {kArgNone, kArgNone, kArgNone}},
    {"not-defined", 300, "script", "no-value", true, {}},
    {"cannot-use", 312, "script", "cannot-use", false, {kArgWord, kArgWord, kArgNone}},
    {"past-end", 315, "script", "past-end", false, {kArgNone, kArgNone, kArgNone}},
    // The text a conversion could not read, when it names one, stays the
    // second argument.
    {"invalid-arg", 305, "script", "invalid-arg", false, {kArgWord, kArgString, kArgNone}},
    {"expect-arg", 303, "script", "expect-arg", false, {kArgWord, kArgWord, kArgTypes}},
    {"no-arg", 302, "script", "no-arg", true, {}},
    {"out-of-range", 300, "script", "out-of-range", true, {}},
    {"no-field", 305, "script", "no-field", true, {}},
    {"cannot-open", 500, "access", "cannot-open", false, {kArgString, kArgNone, kArgNone}},
    {"syntax", 200, "syntax", "syntax", false, {kArgString, kArgString, kArgNone}},
    {"no-refinement", 300, "script", "no-refinement", false, {kArgWord, kArgString, kArgNone}},
};

// The code of an error type a script names; other types count as user errors.
int32_t codeOfType(const char* type) {
  // Example: math gives 400; a type not listed, such as a script's own, gives 800. Only called
  // with a non-null type.
  static const std::pair<const char*, int32_t> kCodes[] = {
      {"syntax", 200}, {"script", 300}, {"math", 400}, {"access", 500}, {"user", 800}};
  for (const auto& [name, code] : kCodes)
    if (std::strcmp(name, type) == 0) return code;
  return 800;
}

// The error! of an error a script raised with its own type and id.
ErrorRecord* typedErrorFromState() {
  const ErrorState& st = gErrorState;
  auto* e = gcNew<ErrorRecord>();
  e->code = codeOfType(st.type);
  e->type = st.type;
  // A missing id reads as error; every given text becomes a string argument, a missing one none.
  e->id = st.id ? st.id : "error";
  const char* a[3] = {st.arg1, st.arg2, st.arg3};
  for (int i = 0; i < 3; i++) {
    e->args[i] = a[i];
    e->kinds[i] = a[i] ? kArgString : kArgNone;
  }
  return e;
}

ErrorRecord* convertedErrorFromState() {
  const ErrorState& st = gErrorState;
  auto* e = gcNew<ErrorRecord>();
  const char* raw = st.id;
  const Conversion* conv = nullptr;
  // The whole table is scanned; the last matching row is kept.
  for (const auto& c : kConversions)
    if (raw && std::strcmp(raw, c.raised) == 0) conv = &c;
  const char* a[3] = {st.arg1, st.arg2, st.arg3};
  if (conv && !conv->rawArgs) {
    e->code = conv->code;
    e->type = conv->type;
    e->id = conv->id;
    for (int i = 0; i < 3; i++) {
      e->kinds[i] = conv->kinds[i];
      // A text is kept only where the row expects one and it was given; a missing one turns the
      // kind to none.
      e->args[i] = conv->kinds[i] == kArgNone ? nullptr : a[i];
      if (!e->args[i]) e->kinds[i] = kArgNone;
    }
  } else {
    // Example: not-defined raised with foo gives code 300, type script, id no-value, arguments the
    // strings not-defined and foo, and none; an unknown id gives code 800, type user, keeping the
    // id.
    e->code = conv ? conv->code : 800;
    e->type = conv ? conv->type : "user";
    e->id = conv ? conv->id : (raw ? raw : "error");
    const char* rawArgs[3] = {raw, st.arg1, st.arg2};
    for (int i = 0; i < 3; i++) {
      e->args[i] = rawArgs[i];
      e->kinds[i] = rawArgs[i] ? kArgString : kArgNone;
    }
  }
  return e;
}

}  // namespace

Value errorFromState(const Value& nearBlock) {
  ErrorRecord* e = gErrorState.type ? typedErrorFromState() : convertedErrorFromState();
  e->near = nearBlock;
  // arg3 is cleared because raiseError leaves it as it is, and a later error must not inherit it.
  gErrorState.arg3 = nullptr;
  gErrorState.type = nullptr;
  return makeErrorValue(e);
}

Value makeUserError(const char* message) {
  auto* e = gcNew<ErrorRecord>();
  e->code = 800;
  e->type = "user";
  e->id = "message";
  e->message = gcStrdup(message);
  e->args[0] = e->message;
  e->kinds[0] = kArgString;
  return makeErrorValue(e);
}

Value makeEmptyError() { return makeErrorValue(gcNew<ErrorRecord>()); }

static Value typesBlock(const char* text) {
  Value blk = makeBlock();
  std::string s(text);
  // Names are split at spaces and cut to 127 characters; each is matched against every type name,
  // two group names take fixed codes, and unknown names are dropped.
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') i++;
    size_t j = i;
    while (j < s.size() && s[j] != ' ') j++;
    std::string name = s.substr(i, std::min<size_t>(j - i, 127));
    i = j;
    if (name.empty()) continue;
    int code = -1;
    for (int c = 0; c < kTypeCount && code < 0; c++)
      if (name == typeName(c)) code = c;
    if (name == "any-string!") code = 8;
    if (name == "series!") code = 10;
    if (code >= 0) appendCell(blk.u.series, makeDatatype(code));
  }
  return blk;
}

static Value argValue(const char* text, int32_t kind) {
  // A null text or a none kind gives none; kinds without their own case, string included, give a
  // string.
  if (!text || kind == kArgNone) return makeNone();
  switch (kind) {
    case kArgLitWord: return makeWord(Type::LitWord, text);
    case kArgWord: return makeWord(Type::Word, text);
    case kArgTypes: return typesBlock(text);
    default: return makeString(text);
  }
}

Value disarmError(const Value& v, Context* global) {
  if (v.type != Type::Error) return v;
  const ErrorRecord* e = v.u.error;
  // Fields in a fixed order: code, type, id, arg1 to arg3, near and where; near only when it is a
  // block, where always none.
  Context* c = newContext(global);
  appendEntry(c, intern("code"), makeInteger(e->code));
  appendEntry(c, intern("type"), makeWord(Type::Word, e->type ? e->type : "user"));
  appendEntry(c, intern("id"), makeWord(Type::Word, e->id ? e->id : "error"));
  static const char* const kArgNames[] = {"arg1", "arg2", "arg3"};
  for (int i = 0; i < 3; i++) appendEntry(c, intern(kArgNames[i]), argValue(e->args[i], e->kinds[i]));
  appendEntry(c, intern("near"), e->near.type == Type::Block ? e->near : makeNone());
  appendEntry(c, intern("where"), makeNone());
  return makeObject(c);
}

}  // namespace core

