// Mold and form: the one recursive writer that turns any value into text,
// either the source form the scanner reads back (mold) or the readable form
// used by print and joins (form).
//
// Design: the writer appends to a text series. Its only state is the list of
// containers (block and paren series, object contexts, struct records) being
// written, from the outermost in. The list does three jobs: its size is the
// mold depth that indents object fields; a container met again while it is
// still open is a cycle and writes "[...]", "(...)" or "make object! [...]"
// instead of recursing; and its bound keeps deep nesting off the end of the C
// stack. Guards pop the list on the way out; nesting past the bound unwinds
// to the outermost write, which raises stack-overflow once the list is empty.
#include "text/mold.h"
#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <vector>
#include "core/context.h"
#include "core/error.h"
#include "core/gc.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/function.h"
#include "ffi/hooks.h"
#include "image/image.h"
#include "text/binary_text.h"
#include "text/scan_chars.h"

namespace text {
using core::Series;
using core::Type;

namespace {

// Containers nested deeper than this raise stack-overflow rather than run off
// the C stack. A level costs the small frames of writeNested and one container
// writer (all kept out of line, under 400 bytes even with sanitizers), so the
// bound needs less than 4 MB of the usual 8 MB stack.
constexpr size_t kMaxMoldNesting = 10000;
// A string molds in quotes only when short and with few line breaks.
constexpr size_t kMaxQuotedLength = 50;
constexpr int kMaxQuotedLineFeeds = 2;
// Base 64 text of a binary is broken into lines of this many characters.
constexpr size_t kBase64LineLength = 64;
constexpr int kBitsetBytes = 32;
constexpr int kIndentWidth = 4;

std::vector<const void*> gOpen;  // containers being written, outermost first

// Unwinds a write that nests too deep to its outermost call, which raises
// stack-overflow only once nothing is open: the raise hook may mold too.
struct NestingTooDeep {};

bool isOpen(const void* container) {
  return std::find(gOpen.begin(), gOpen.end(), container) != gOpen.end();
}

// Marks a container as being written for the guard's lifetime.
class OpenContainer {
 public:
  explicit OpenContainer(const void* container) {
    if (gOpen.size() >= kMaxMoldNesting) throw NestingTooDeep{};
    gOpen.push_back(container);
  }
  ~OpenContainer() { gOpen.pop_back(); }
  OpenContainer(const OpenContainer&) = delete;
  OpenContainer& operator=(const OpenContainer&) = delete;
};

void writeNested(Series* out, const Value& v, MoldMode mode);

void put(Series* out, std::string_view s) { core::appendText(out, s); }
void put(Series* out, char c) { core::appendByte(out, (uint8_t)c); }
void putIndent(Series* out, size_t levels) {
  for (size_t i = 0; i < levels * kIndentWidth; i++) put(out, ' ');
}

template <class... A>
void putf(Series* out, const char* format, A... args) {
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, format, args...);
  put(out, std::string_view(buf, (size_t)std::min(n, (int)sizeof buf - 1)));
}

// Decimal digits of a 64-bit integer (the commonest thing formed).
void putInteger(Series* out, int64_t i) {
  char buf[24];
  auto end = std::to_chars(buf, buf + sizeof buf, i).ptr;
  put(out, std::string_view(buf, (size_t)(end - buf)));
}

// ---- Escaping ----------------------------------------------------------

// Character 30 would be "^^" by the control-character rule, which reads back
// as "^" itself, so it is written by its code.
constexpr uint8_t kRecordSeparator = 30;

// The escape of one character under mold: "^^", "^/", "^-", "^@".."^_" for
// other control characters, "^~" for 127, and with `quote` also "^\"".
// Empty when the character stands for itself.
std::string_view escapeOf(uint8_t c, bool quote, char esc[2]) {
  esc[0] = '^';
  if (c == '^') esc[1] = '^';
  else if (c == '\n') esc[1] = '/';
  else if (c == '\t') esc[1] = '-';
  else if (c == kRecordSeparator) return "^(1E)";
  else if (c < 32) esc[1] = (char)(c + 64);
  else if (c == 127) esc[1] = '~';
  else if (c == '"' && quote) esc[1] = '"';
  else return {};
  return std::string_view(esc, 2);
}

// The characters of s with escapes, plain runs appended whole.
void putEscaped(Series* out, std::string_view s, bool quote) {
  size_t run = 0;
  char buf[2];
  for (size_t i = 0; i < s.size(); i++) {
    std::string_view esc = escapeOf((uint8_t)s[i], quote, buf);
    if (esc.empty()) continue;
    put(out, s.substr(run, i - run));
    put(out, esc);
    run = i + 1;
  }
  put(out, s.substr(run));
}

// `{` and `}` can be written bare in braced text only when they nest: the
// scanner ends the text at the first `}` that closes more than it opened.
bool bracesNest(std::string_view s) {
  int64_t depth = 0;
  for (char c : s) {
    if (c == '{') depth++;
    else if (c == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

// string: "quoted" when at most 50 characters, no `"` and under three line
// feeds; else {braced}, where only `^`, unnesting braces and NUL (which would
// end the scanner's text) are escaped.
void writeString(Series* out, std::string_view s) {
  size_t lineFeeds = std::count(s.begin(), s.end(), '\n');
  bool hasQuote = s.find('"') != std::string_view::npos;
  if (s.size() <= kMaxQuotedLength && !hasQuote && lineFeeds <= kMaxQuotedLineFeeds) {
    put(out, '"');
    putEscaped(out, s, false);
    put(out, '"');
    return;
  }
  bool bareBraces = bracesNest(s);
  put(out, '{');
  size_t run = 0;
  for (size_t i = 0; i < s.size(); i++) {
    char c = s[i];
    const char* esc = c == '^' ? "^^"
                      : c == '\0' ? "^@"
                      : c == '{' && !bareBraces ? "^{"
                      : c == '}' && !bareBraces ? "^}"
                                                : nullptr;
    if (!esc) continue;
    put(out, s.substr(run, i - run));
    put(out, esc);
    run = i + 1;
  }
  put(out, s.substr(run));
  put(out, '}');
}

// A file name that holds a delimiter, `^` or a control character is written
// quoted (%"a b"), since the bare form would end at the delimiter or keep
// escapes the file scanner does not decode.
bool fileNeedsQuotes(std::string_view name) {
  for (char ch : name) {
    uint8_t c = (uint8_t)ch;
    if (c < 32 || c == 127 || c == ' ' || c == '^') return true;
    if (std::string_view("\"()[]{};").find(ch) != std::string_view::npos) return true;
  }
  return false;
}

void writeFile(Series* out, std::string_view name) {
  put(out, '%');
  if (!fileNeedsQuotes(name)) {
    putEscaped(out, name, false);
    return;
  }
  put(out, '"');
  putEscaped(out, name, true);
  put(out, '"');
}

// `#text` reads back as the same issue unless the text holds a delimiter, is
// six hex digits (a colour tuple) or is longer than an issue token; such an
// issue is written as a construction, `#[text]`, when that reads back.
void writeIssue(Series* out, std::string_view text) {
  constexpr size_t kColourDigits = 6;
  bool delimited = std::any_of(text.begin(), text.end(), [](char c) { return kDelimiter[(uint8_t)c]; });
  bool colour = text.size() == kColourDigits &&
                std::all_of(text.begin(), text.end(), [](char c) { return isHexDigit((uint8_t)c); });
  bool plain = !delimited && !colour && text.size() <= kMaxIssueChars;
  bool construction = text.size() <= kMaxConstructionChars && text.find(']') == std::string_view::npos &&
                      text != "none" && text != "true" && text != "false" && text != "unset";
  if (plain || !construction) {
    put(out, '#');
    put(out, text);
    return;
  }
  put(out, "#[");
  put(out, text);
  put(out, ']');
}

// Whether `name:` reads back as the set-word of that name. It does not when
// the name would start another literal (a number, money, issue, file, tag, a
// get-word or lit-word), or makes a url or email of a letter token.
bool setWordReadsPlain(std::string_view name) {
  if (name.empty()) return false;
  uint8_t c = (uint8_t)name[0];
  uint8_t next = name.size() > 1 ? (uint8_t)name[1] : ':';
  if (isLetter(c)) return name.find('@') == std::string_view::npos && name.find("://") == std::string_view::npos;
  if (c == ':') return next == ':';
  if (c == '+' || c == '-' || c == '.') return !isDigit(next) && next != '.' && next != '$';
  return !isDigit(c) && std::string_view("'#%$<").find((char)c) == std::string_view::npos;
}

// `name:`, or `'name:` (the other set-word form the scanner reads) when the
// plain form would read back as something else.
void writeSetWord(Series* out, std::string_view name) {
  if (!setWordReadsPlain(name)) put(out, '\'');
  put(out, name);
  put(out, ':');
}

// ---- Scalars -----------------------------------------------------------

void writeDecimal(Series* out, double d) {
  char buf[40];
  int n = std::snprintf(buf, sizeof buf, "%.15g", d);
  std::string_view text(buf, (size_t)n);
  put(out, text);
  if (text.find_first_of(".eni") == std::string_view::npos) put(out, ".0");
}

void writeTuple(Series* out, const Value& v) {
  int n = v.len < 1 ? 3 : std::min<int>(v.len, core::kMaxTupleLength);
  for (int i = 0; i < n; i++) {
    if (i) put(out, '.');
    putf(out, "%d", v.u.bytes[i]);
  }
}

// Whole hundredths only, truncated; an amount that truncates to $0.00 is
// written without a sign, as "-$0.00" would read back as plain zero. With
// `exact`, the digits below the hundredth follow when there are any.
void writeMoney(Series* out, int64_t amount, bool exact) {
  uint64_t a = amount < 0 ? 0 - (uint64_t)amount : (uint64_t)amount;
  uint64_t fraction = a % 10000;  // ten-thousandths
  int digits = 2;
  uint64_t shown = fraction / 100;
  if (exact && fraction % 100 != 0) {
    digits = fraction % 10 != 0 ? 4 : 3;
    shown = digits == 4 ? fraction : fraction / 10;
  }
  bool sign = amount < 0 && (exact ? a != 0 : a / 100 != 0);
  putf(out, "%s$%" PRIu64 ".%0*" PRIu64, sign ? "-" : "", a / 10000, digits, shown);
}

// h:mm, or h:mm:ss when there are seconds or a fraction, then ".fraction"
// with trailing zeros dropped when the nanoseconds are positive.
void writeClock(Series* out, uint64_t seconds, int64_t nanos) {
  uint64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (s != 0 || nanos != 0) putf(out, "%" PRIu64 ":%02" PRIu64 ":%02" PRIu64, h, m, s);
  else putf(out, "%" PRIu64 ":%02" PRIu64, h, m);
  if (nanos <= 0) return;
  char digits[16];
  int n = std::snprintf(digits, sizeof digits, "%09d", (int)nanos);
  while (n > 0 && digits[n - 1] == '0') n--;
  put(out, '.');
  put(out, std::string_view(digits, (size_t)n));
}

// A time is negative when either part is: the scanner negates both.
void writeTime(Series* out, const Value& v) {
  int64_t s = v.u.time.seconds, ns = v.u.time.nanos;
  if (s < 0 || ns < 0) put(out, '-');
  writeClock(out, s < 0 ? 0 - (uint64_t)s : (uint64_t)s, ns < 0 ? -ns : ns);
}

void writeDate(Series* out, const Value& v) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int64_t year;
  int month, day;
  core::civilFromDays(v.u.date.day, year, month, day);
  putf(out, "%d-%s-%04" PRId64, day, kMonths[month - 1], year);
  if (!core::dateHasTime(v)) return;
  put(out, '/');
  writeClock(out, (uint64_t)core::dateSeconds(v), core::dateNanos(v));
  int32_t zone = core::dateZone(v);
  if (zone == 0) return;
  int64_t a = zone < 0 ? -(int64_t)zone : zone;
  putf(out, "%s%" PRId64 ":%02" PRId64, zone < 0 ? "-" : "+", a / 60, a % 60);
}

// ---- Series and records ------------------------------------------------

// Reads system/options/binary-base; 16 unless it is an integer there.
int64_t binaryBase() {
  static core::Symbol* const kSystem = core::intern("system");
  static core::Symbol* const kOptions = core::intern("options");
  static core::Symbol* const kBinaryBase = core::intern("binary-base");
  if (!eval::gEval.global) return 16;
  const Value* system = core::findValue(eval::gEval.global, kSystem);
  if (!system || system->type != Type::Object) return 16;
  const Value* options = core::findValue(system->u.context, kOptions);
  if (!options || options->type != Type::Object) return 16;
  const Value* base = core::findValue(options->u.context, kBinaryBase);
  return base && base->type == Type::Integer ? base->u.i : 16;
}

void writeBinary(Series* out, const Value& v) {
  const uint8_t* bytes = v.u.series->bytes() + core::seriesPos(v);
  size_t n = (size_t)core::seriesRemaining(v);
  int64_t base = binaryBase();
  if (base == 64) {
    std::string text = encodeBase64(bytes, n);
    if (text.size() <= kBase64LineLength) {
      put(out, "64#{" + text + "}");
      return;
    }
    put(out, "64#{\n");
    for (size_t i = 0; i < text.size(); i += kBase64LineLength) {
      put(out, std::string_view(text).substr(i, kBase64LineLength));
      put(out, '\n');
    }
    put(out, '}');
  } else if (base == 2) {
    put(out, "2#{" + encodeBase2(bytes, n) + "}");
  } else {
    put(out, "#{" + encodeBase16(bytes, n) + "}");
  }
}

void writeBitset(Series* out, const Value& v) {
  int n = std::min(v.u.series->length, kBitsetBytes);
  put(out, "make bitset! #{\n");
  put(out, encodeBase16(v.u.series->bytes(), (size_t)n));
  if (n == kBitsetBytes) put(out, '\n');
  put(out, '}');
}

// Blocks and parens: elements from the position, separated by single spaces.
// Form drops a block's brackets (nested blocks too) but keeps a paren's.
[[gnu::noinline]] void writeBlock(Series* out, const Value& v, MoldMode mode) {
  bool brackets = mode != MoldMode::Form || v.type == Type::Paren;
  const char* ends = v.type == Type::Paren ? "()" : "[]";
  Series* s = v.u.series;
  if (brackets) put(out, ends[0]);
  if (isOpen(s)) {
    put(out, "...");
  } else {
    OpenContainer open(s);
    int32_t from = core::seriesPos(v), n = s->length - from;
    for (int32_t i = 0; i < n; i++) {
      if (i) put(out, ' ');
      writeNested(out, s->cells()[from + i], mode);
    }
    if (mode != MoldMode::Form && s->loadedText && n > 0) put(out, '\n');
  }
  if (brackets) put(out, ends[1]);
}

// Paths: every element from the head joined by `/`: integers, get-words
// (`:x`, which select by the word's value) and lit-words (`'x`) as the
// scanner reads them, other word kinds as bare spellings, anything else "?".
// A path that would end in ":" without being a set-path gets a trailing "/"
// (an empty segment, dropped on reading) so that it does not read back as a
// set-word or set-path. A set-path of one word reads back as a set-word, so
// it is written as that set-word is.
void writePath(Series* out, const Value& v) {
  Series* s = v.u.series;
  if (v.type == Type::SetPath && s->length == 1 && s->cells()[0].type == Type::Word) {
    writeSetWord(out, s->cells()[0].u.word.sym->view());
    return;
  }
  if (v.type == Type::GetPath) put(out, ':');
  if (v.type == Type::LitPath) put(out, '\'');
  for (int32_t i = 0; i < s->length; i++) {
    const Value& e = s->cells()[i];
    if (i) put(out, '/');
    if (e.type == Type::GetWord) put(out, ':');
    if (e.type == Type::LitWord) put(out, '\'');
    if (e.type == Type::Integer) putInteger(out, e.u.i);
    else if (core::isWordType(e.type)) put(out, e.u.word.sym->view());
    else put(out, '?');
  }
  if (v.type == Type::SetPath) put(out, ':');
  else if (s->length > 0 && out->view().back() == ':') put(out, '/');
}

// Objects: one field per line, indented four spaces per open container,
// `self` left out, word values written as lit-words so they read back.
[[gnu::noinline]] void writeObject(Series* out, const Value& v, MoldMode mode) {
  core::Context* c = v.u.context;
  if (isOpen(c)) {
    put(out, "make object! [...]");
    return;
  }
  size_t depth = gOpen.size();
  OpenContainer open(c);
  put(out, "make object! [");
  for (int32_t i = 0; c && i < c->count; i++) {
    core::Symbol* name = c->names[i];
    if (name->view() == "self") continue;
    put(out, '\n');
    putIndent(out, depth + 1);
    put(out, name->view());
    put(out, ": ");
    Value field = c->values[i];
    if (field.type == Type::Word) field.type = Type::LitWord;
    writeNested(out, field, mode);
  }
  put(out, '\n');
  putIndent(out, depth);
  put(out, ']');
}

// The message of an error: the text it was made with, or its id and argument
// texts separated by spaces, quoted as a string so the text reads back; nothing for the all-zero error.
void writeError(Series* out, const Value& v) {
  const core::ErrorRecord* e = v.u.error;
  put(out, "make error! \"");
  if (e && e->message) {
    putEscaped(out, e->message, true);
  } else if (e && e->id) {
    putEscaped(out, e->id, true);
    for (const char* arg : e->args) {
      if (!arg) continue;
      put(out, ' ');
      putEscaped(out, arg, true);
    }
  }
  put(out, '"');
}

void writeImage(Series* out, const Value& v) {
  if (v.u.image)
    putf(out, "make image! [%dx%d]", v.u.image->width, v.u.image->height);
  else
    put(out, "make image! []");
}

// Each field of a struct in declaration order, from the foreign-function
// layer (none when this binary is built without it).
void structFields(const Value& v, core::GcVector<ffi::StructFieldView>& fields) {
  const ffi::FfiHooks& hooks = ffi::ffiHooks();
  if (!hooks.structFieldCount) return;
  for (int i = 0, n = hooks.structFieldCount(v); i < n; i++) fields.push_back(hooks.structField(v, i));
}

// A struct field may refer to the struct itself: that reference writes
// "make struct! [...]".
[[gnu::noinline]] void writeStruct(Series* out, const Value& v) {
  if (isOpen(v.u.record)) {
    put(out, "make struct! [...]");
    return;
  }
  OpenContainer open(v.u.record);
  core::GcVector<ffi::StructFieldView> fields;
  structFields(v, fields);
  put(out, "make struct! [");
  for (size_t i = 0; i < fields.size(); i++) {
    if (i) put(out, ' ');
    put(out, fields[i].name);
    put(out, " [");
    put(out, fields[i].typeName.empty() ? "integer!" : fields[i].typeName);
    put(out, ']');
  }
  put(out, "] [");
  for (size_t i = 0; i < fields.size(); i++) {
    if (i) put(out, ' ');
    writeNested(out, fields[i].value, MoldMode::Mold);
  }
  put(out, ']');
}

[[gnu::noinline]] void writeFunction(Series* out, const Value& v) {
  const auto* f = v.u.func;
  if (!f) {
    put(out, "?function");
    return;
  }
  put(out, "func ");
  writeNested(out, f->spec, MoldMode::Mold);
  writeNested(out, f->body, MoldMode::Mold);
}

void writeDatatype(Series* out, const Value& v, MoldMode mode) {
  std::string_view name = core::typeName(v.u.code);
  if (mode == MoldMode::Form && name.size() > 1 && name.back() == '!') name.remove_suffix(1);
  put(out, name);
}

// Every value that holds no other values. Kept out of line so that its
// locals stay out of the frames that recursion through containers stacks up.
[[gnu::noinline]] void writeLeaf(Series* out, const Value& v, MoldMode mode) {
  bool mold = mode != MoldMode::Form;
  bool all = mode == MoldMode::MoldAll;
  switch (v.type) {
    case Type::None: put(out, all ? "#[none]" : "none"); break;
    case Type::Unset: put(out, all ? "#[unset]" : "unset"); break;
    case Type::Logic: put(out, all ? (v.u.flag ? "#[true]" : "#[false]") : (v.u.flag ? "true" : "false")); break;
    case Type::Integer: putInteger(out, v.u.i); break;
    case Type::Decimal: writeDecimal(out, v.u.d); break;
    case Type::Char: {
      std::string_view c((const char*)v.u.bytes, 1);
      if (!mold) {
        put(out, c);
        break;
      }
      put(out, "#\"");
      putEscaped(out, c, true);
      put(out, '"');
      break;
    }
    case Type::Tuple: writeTuple(out, v); break;
    case Type::Pair: putf(out, "%" PRId64 "x%" PRId64, v.u.pair.x, v.u.pair.y); break;
    case Type::String:
      if (mold) writeString(out, core::textOf(v));
      else put(out, core::textOf(v));
      break;
    case Type::Binary: writeBinary(out, v); break;
    case Type::Word: put(out, v.u.word.sym->view()); break;
    case Type::SetWord: writeSetWord(out, v.u.word.sym->view()); break;
    case Type::GetWord: put(out, ':'); put(out, v.u.word.sym->view()); break;
    case Type::LitWord: put(out, '\''); put(out, v.u.word.sym->view()); break;
    case Type::Refinement: put(out, '/'); put(out, v.u.word.sym->view()); break;
    case Type::Path:
    case Type::SetPath:
    case Type::GetPath:
    case Type::LitPath: writePath(out, v); break;
    case Type::File:
      if (mold) writeFile(out, core::textOf(v));
      else put(out, core::textOf(v));
      break;
    // The scanner takes urls, emails, issues and tags as they are, without
    // decoding escapes, so their characters are written unchanged.
    case Type::Url:
    case Type::Email: put(out, core::textOf(v)); break;
    case Type::Issue:
      if (mold) writeIssue(out, core::textOf(v));
      else put(out, core::textOf(v));
      break;
    case Type::Tag:
      put(out, '<');
      put(out, core::textOf(v));
      put(out, '>');
      break;
    case Type::Native: put(out, "?native"); break;
    case Type::Datatype: writeDatatype(out, v, mode); break;
    case Type::Error: writeError(out, v); break;
    case Type::Time: writeTime(out, v); break;
    case Type::Date: writeDate(out, v); break;
    case Type::Money: writeMoney(out, v.u.i, all); break;
    case Type::Image: writeImage(out, v); break;
    case Type::Bitset: writeBitset(out, v); break;
    case Type::Library: put(out, "library"); break;
    case Type::Routine: put(out, "routine"); break;
    default: put(out, '?'); break;
  }
}

// Containers recurse through their own out-of-line writers; everything else
// is a leaf.
void writeNested(Series* out, const Value& v, MoldMode mode) {
  switch (v.type) {
    case Type::Block:
    case Type::Paren: writeBlock(out, v, mode); break;
    case Type::Object: writeObject(out, v, mode); break;
    case Type::Function: writeFunction(out, v); break;
    case Type::Struct: writeStruct(out, v); break;
    default: writeLeaf(out, v, mode); break;
  }
}

}  // namespace

void writeValue(Series* out, const Value& v, MoldMode mode) {
  if (!gOpen.empty()) {
    writeNested(out, v, mode);
    return;
  }
  try {
    writeNested(out, v, mode);
  } catch (const NestingTooDeep&) {
    core::raiseError("stack-overflow");
  }
}

Value moldToString(const Value& v, MoldMode mode) {
  Series* out = core::createSeries(core::ElemKind::Text, 32);
  writeValue(out, v, mode);
  return core::makeSeriesValue(Type::String, out);
}

std::string moldToText(const Value& v, MoldMode mode) {
  Series* out = core::createSeries(core::ElemKind::Text, 32);
  writeValue(out, v, mode);
  return std::string(out->view());
}

}  // namespace text
