// The scanner: PLEXA source text to values, in one pass.
//
// Design: every input yields values. Text that fits no literal form becomes
// a word, unterminated strings, binaries and blocks end with the text, and
// over-long tokens are cut at fixed limits; the only error is nesting deeper
// than kMaxNesting. Code (a script, `do` of text) is scanned in the checked
// mode instead: there a block, paren or string left open, or a closing
// bracket with nothing to close, raises `syntax` naming the fault and its
// line, since running what the lenient reading makes of it would run
// something other than what was written. A token runs up to a delimiter (whitespace, quotes,
// brackets, braces, parens, `;`) and a NUL byte ends the text wherever it
// occurs. Nested blocks are filled by one loop over an explicit stack of open
// blocks rather than by recursion, so deep nesting costs no C stack; each
// child block is appended to its parent as soon as it opens, so closing one
// is only a pop. Values are built straight into their series, and words are
// interned straight from the source bytes.
#include "text/scan.h"
#include <algorithm>
#include <climits>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scan_chars.h"
#include "text/scan_number.h"

namespace text {
using core::Series;
using core::Type;

namespace {

constexpr size_t kMaxSpelling = 510;         // words and path text keep this many characters
constexpr size_t kMaxFileChars = 510;        // an unquoted file name ends after this many
constexpr size_t kMaxEscapeText = 14;        // longest text inside ^(...)
constexpr size_t kMaxUrlToken = 499;         // longer letter tokens are words
// Deeper nesting raises stack-overflow: the evaluator and the molder recurse
// once per level, so the scanner refuses what they could not walk.
constexpr size_t kMaxNesting = 10000;

struct Scanner {
  const char* p;
  const char* end;
  // No `>` lies between this point and the end of the text (null: unknown);
  // keeps repeated `<word` tokens from searching the rest of the text again.
  const char* noTagCloseFrom = nullptr;
  const char* begin = nullptr;   // start of the text, for the offsets in `starts`
  ValueStarts* starts = nullptr; // where values began, when the caller asks
  bool checked = false;          // code: unclosed and stray brackets raise syntax
  int32_t firstLine = 1;         // the number of the text's first line, for syntax errors
  uint8_t at(ptrdiff_t k = 0) const { return charAt(p + k, end); }
};

// Whitespace and `;` comments up to the next line feed.
void skipSpace(Scanner& s) {
  for (;;) {
    uint8_t c = s.at();
    if (isSpace(c)) {
      ++s.p;
    } else if (c == ';') {
      while (s.p < s.end && *s.p != '\n' && *s.p != 0) ++s.p;
    } else {
      return;
    }
  }
}

// ---- Syntax faults (checked mode) ------------------------------------------

// Raises syntax with what is wrong and the line (counted from 1) of `at`.
[[noreturn]] void raiseSyntax(const Scanner& s, const char* what, const char* at) {
  int64_t line = s.firstLine + std::count(s.begin, at, '\n');
  std::string where = "line " + std::to_string(line);
  core::raiseError("syntax", what, where.c_str());
}

// In checked mode, a string that reached the end of the text without its
// closing character (`closer`) opened at `opened`.
void checkClosed(const Scanner& s, bool closed, const char* what, const char* opened) {
  if (s.checked && !closed) raiseSyntax(s, what, opened);
}

// ---- Escapes -------------------------------------------------------------

struct EscapeName { const char* name; uint8_t value; };
constexpr EscapeName kEscapeNames[] = {{"null", 0}, {"back", 8},  {"tab", 9},    {"line", 10}, {"page", 12},
                                       {"esc", 27}, {"del", 127}, {"space", 32}, {"cr", 13}};

// "^(" (hex | name) ")": q is just after the "(". Anything else stands for
// the "(" itself, and q stays where it is.
uint8_t decodeParenEscape(const char*& q, const char* end) {
  const char* r = q;
  while ((size_t)(r - q) <= kMaxEscapeText && charAt(r, end) != ')' && charAt(r, end) != 0) ++r;
  size_t n = (size_t)(r - q);
  if (charAt(r, end) != ')' || n == 0 || n > kMaxEscapeText) return '(';
  bool hex = true;
  unsigned value = 0;
  for (const char* h = q; h < r && hex; ++h) {
    hex = isHexDigit((uint8_t)*h);
    value = (value << 4 | (hex ? hexValue((uint8_t)*h) : 0)) & 0xFF;
  }
  if (hex) {
    q = r + 1;
    return (uint8_t)value;
  }
  for (const EscapeName& e : kEscapeNames) {
    if (std::strlen(e.name) != n) continue;
    size_t i = 0;
    while (i < n && lowerAscii((uint8_t)q[i]) == (uint8_t)e.name[i]) ++i;
    if (i == n) {
      q = r + 1;
      return e.value;
    }
  }
  return '(';
}

// escape: "^" X. q is on the "^" and moves past the escape. A "^" that ends
// the text stands for nothing (-1).
int decodeEscape(const char*& q, const char* end) {
  uint8_t x = charAt(q + 1, end);
  if (x == 0) {
    ++q;
    return -1;
  }
  q += 2;
  switch (x) {
    case '"': return '"';
    case '-': return '\t';
    case '/': return '\n';
    case '^': return '^';
    case '{': return '{';
    case '}': return '}';
    case '~': return 127;
    case '(': return decodeParenEscape(q, end);
  }
  if (x >= 64 && x <= 95) return x - 64;
  if (x >= 'a' && x <= 'z') return x - 96;
  return x;
}

// ---- Strings and chars -----------------------------------------------------

// string: '"' (char | escape)* ['"']. s.p is after the opening quote.
Value readQuoted(Scanner& s, Type type) {
  const char* q = s.p;
  Series* out = nullptr;
  bool closed = false;
  for (;;) {
    const char* run = q;
    while (q < s.end && *q != '"' && *q != '^' && *q != 0) ++q;
    if (!out) out = core::createSeries(core::ElemKind::Text, (int32_t)(q - run));
    core::appendBytes(out, run, (size_t)(q - run));
    uint8_t c = charAt(q, s.end);
    if (c == '^') {
      int e = decodeEscape(q, s.end);
      if (e >= 0) core::appendByte(out, (uint8_t)e);
      continue;
    }
    if (c == '"') ++q, closed = true;
    break;
  }
  checkClosed(s, closed, "missing \"", s.p - 1);
  s.p = q;
  return core::makeSeriesValue(type, out);
}

// braced string: "{" (char | escape | nested braces)* ["}"]. s.p is after
// the opening brace; escaped braces never count.
Value readBraced(Scanner& s) {
  const char* q = s.p;
  Series* out = nullptr;
  int depth = 1;
  bool closed = false;
  for (;;) {
    const char* run = q;
    while (q < s.end && *q != '{' && *q != '}' && *q != '^' && *q != 0) ++q;
    if (!out) out = core::createSeries(core::ElemKind::Text, (int32_t)(q - run));
    core::appendBytes(out, run, (size_t)(q - run));
    uint8_t c = charAt(q, s.end);
    if (c == 0) break;
    if (c == '^') {
      int e = decodeEscape(q, s.end);
      if (e >= 0) core::appendByte(out, (uint8_t)e);
      continue;
    }
    ++q;
    if (c == '{') ++depth;
    else if (--depth == 0) {
      closed = true;
      break;
    }
    core::appendByte(out, c);
  }
  checkClosed(s, closed, "missing }", s.p - 1);
  s.p = q;
  return core::makeSeriesValue(Type::String, out);
}

// char: '#"' (char | escape) ['"']; '#""' is the character 0.
Value readChar(Scanner& s) {
  s.p += 2;
  uint8_t c = s.at();
  uint8_t ch = 0;
  if (c == '^') {
    int e = decodeEscape(s.p, s.end);
    ch = e < 0 ? 0 : (uint8_t)e;
  } else if (c != 0 && c != '"') {
    ch = c;
    ++s.p;
  }
  if (s.at() == '"') ++s.p;
  return core::makeChar(ch);
}

// ---- Binaries ------------------------------------------------------------

// binary: "#{" hex digits in pairs, anything else skipped, ["}"]. A digit
// without a partner is a byte of its own.
Value readHexBinary(Scanner& s) {
  s.p += 2;
  Series* out = core::createSeries(core::ElemKind::Bytes, 16);
  for (uint8_t c; (c = s.at()) != 0; ++s.p) {
    if (c == '}') {
      ++s.p;
      break;
    }
    if (!isHexDigit(c)) continue;
    uint8_t lo = s.at(1);
    if (isHexDigit(lo)) {
      core::appendByte(out, (uint8_t)(hexValue(c) << 4 | hexValue(lo)));
      ++s.p;
    } else {
      core::appendByte(out, (uint8_t)hexValue(c));
    }
  }
  return core::makeSeriesValue(Type::Binary, out);
}

// Base 64 digit values; -1 for characters that are skipped.
constexpr std::array<int8_t, 256> kBase64Digit = [] {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) t[(uint8_t)alphabet[i]] = (int8_t)i;
  return t;
}();

// binary, base 64: "64#" ["{" | '"'] digits, anything else skipped, up to
// a '"' or "}" or the end of the text.
Value readBase64Binary(Scanner& s) {
  s.p += 3;
  if (s.at() == '{' || s.at() == '"') ++s.p;
  Series* out = core::createSeries(core::ElemKind::Bytes, 16);
  uint32_t bits = 0;
  int pending = 0;
  for (uint8_t c; (c = s.at()) != 0;) {
    ++s.p;
    if (c == '"' || c == '}') break;
    int d = kBase64Digit[c];
    if (d < 0) continue;
    bits = bits << 6 | (uint32_t)d;
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      core::appendByte(out, (uint8_t)(bits >> pending));
    }
  }
  return core::makeSeriesValue(Type::Binary, out);
}

// ---- Hash forms, files and tags -------------------------------------------

// construction: "#[" up to 30 characters "]"; none, true, false and unset
// by exact name, any other text an issue. Cut text leaves the cursor there.
Value readConstruction(Scanner& s) {
  s.p += 2;
  const char* text = s.p;
  while ((size_t)(s.p - text) < kMaxConstructionChars && s.at() != ']' && s.at() != 0) ++s.p;
  std::string_view t(text, (size_t)(s.p - text));
  if (s.at() == ']') ++s.p;
  if (t == "none") return core::makeNone();
  if (t == "true") return core::makeLogic(true);
  if (t == "false") return core::makeLogic(false);
  if (t == "unset") return core::makeUnset();
  return core::makeString(t, Type::Issue);
}

// issue: "#" up to 60 characters up to a delimiter; exactly six hex digits
// make a colour tuple instead.
Value readIssue(Scanner& s) {
  const char* text = ++s.p;
  const char* e = tokenEnd(text, s.end);
  if ((size_t)(e - text) > kMaxIssueChars) e = text + kMaxIssueChars;
  s.p = e;
  size_t n = (size_t)(e - text);
  bool hex = n == 6;
  for (size_t i = 0; i < n && hex; ++i) hex = isHexDigit((uint8_t)text[i]);
  if (!hex) return core::makeString(std::string_view(text, n), Type::Issue);
  auto pairAt = [&](int i) { return (uint8_t)(hexValue((uint8_t)text[i]) << 4 | hexValue((uint8_t)text[i + 1])); };
  return core::makeTuple(pairAt(0), pairAt(2), pairAt(4), 255);
}

// file: "%" ('"' quoted string | up to 510 characters up to a delimiter).
// The unquoted form is taken as it is; the quoted one decodes escapes.
Value readFile(Scanner& s) {
  ++s.p;
  if (s.at() == '"') {
    ++s.p;
    return readQuoted(s, Type::File);
  }
  const char* text = s.p;
  const char* e = tokenEnd(text, s.end);
  if ((size_t)(e - text) > kMaxFileChars) e = text + kMaxFileChars;
  s.p = e;
  return core::makeString(std::string_view(text, (size_t)(e - text)), Type::File);
}

// The first ">" after q before the end of the text, or null.
const char* findTagClose(Scanner& s, const char* q) {
  if (s.noTagCloseFrom && q >= s.noTagCloseFrom) return nullptr;
  auto* gt = static_cast<const char*>(std::memchr(q, '>', (size_t)(s.end - q)));
  if (gt && !std::memchr(q, 0, (size_t)(gt - q))) return gt;
  s.noTagCloseFrom = q;
  return nullptr;
}

// tag: "<" X ... ">" where X is not whitespace, "=", ">" or a closing
// bracket or paren. False when this is no tag (then "<..." is a word): the
// word "<" may end a block, as in "[<]", which is how mold writes it.
bool readTag(Scanner& s, Value& out) {
  uint8_t c = s.at(1);
  if (c == 0 || isSpace(c) || c == '=' || c == '>' || c == ']' || c == ')') return false;
  const char* gt = findTagClose(s, s.p + 1);
  if (!gt) return false;
  out = core::makeString(std::string_view(s.p + 1, (size_t)(gt - s.p - 1)), Type::Tag);
  s.p = gt + 1;
  return true;
}

// ---- Words and paths ---------------------------------------------------------

Value makeWordOf(Type type, const char* text, size_t n) {
  return core::makeWordSym(type, core::intern(std::string_view(text, n)));
}

// An optional sign followed only by digits (at least one).
bool isIntegerText(std::string_view t) {
  size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  if (i == t.size()) return false;
  for (; i < t.size(); ++i)
    if (!isDigit((uint8_t)t[i])) return false;
  return true;
}

// path: segment ("/" segment)*, empty segments dropped; a segment is a
// get-word (":x"), lit-word ("'x"), integer or word. A lone ":" or "'" is a
// word, as it is outside paths (a get-word with no spelling would mold as
// nothing).
Value makePath(Type type, std::string_view text) {
  Value path = core::makeBlock(4, type);
  size_t from = 0;
  while (from <= text.size()) {
    size_t slash = text.find('/', from);
    if (slash == std::string_view::npos) slash = text.size();
    std::string_view seg = text.substr(from, slash - from);
    from = slash + 1;
    if (seg.empty()) continue;
    Value v;
    if (seg[0] == ':' && seg.size() > 1) {
      v = makeWordOf(Type::GetWord, seg.data() + 1, seg.size() - 1);
    } else if (seg[0] == '\'' && seg.size() > 1) {
      v = makeWordOf(Type::LitWord, seg.data() + 1, seg.size() - 1);
    } else if (isIntegerText(seg)) {
      const char* q = seg.data();
      scanNumber(q, seg.data() + seg.size(), v);
    } else {
      v = makeWordOf(Type::Word, seg.data(), seg.size());
    }
    core::appendCell(path.u.series, v);
  }
  return path;
}

// word: any token that is no other literal. A leading "'" or ":" and a
// trailing ":" choose the word kind; "/x" is a refinement; an inner "/"
// makes a path of the matching kind.
Value wordFromToken(const char* t, const char* te) {
  size_t n = (size_t)(te - t);
  if (n == 1) return makeWordOf(Type::Word, t, 1);
  Type kind = Type::Word;
  Type pathKind = Type::Path;
  const char* spelling = t;     // the word's spelling
  const char* pathText = t;     // the text a path is split from
  const char* spellingEnd = te;
  bool trailingColon = te[-1] == ':';
  if (t[0] == '\'' || (t[0] == ':' && t[1] != ':')) {
    bool lit = t[0] == '\'';
    kind = lit ? Type::LitWord : Type::GetWord;
    pathKind = lit ? Type::LitPath : Type::GetPath;
    spelling = pathText = t + 1;
    if (trailingColon) {
      kind = Type::SetWord;
      --spellingEnd;
    }
  } else if (trailingColon) {
    kind = Type::SetWord;
    pathKind = Type::SetPath;
    --spellingEnd;
  } else if (t[0] == '/' && (isLetter((uint8_t)t[1]) || t[1] == '_')) {
    kind = Type::Refinement;
    spelling = t + 1;
  }
  std::string_view path(pathText, (size_t)(spellingEnd - pathText));
  if (path.size() > kMaxSpelling) path = path.substr(0, kMaxSpelling);
  if (!path.empty() && path[0] != '/' && path.find('/') != std::string_view::npos)
    return makePath(pathKind, path);
  size_t len = (size_t)(spellingEnd - spelling);
  return makeWordOf(kind, spelling, len > kMaxSpelling ? kMaxSpelling : len);
}

Value readWord(Scanner& s) {
  const char* t = s.p;
  s.p = tokenEnd(t, s.end);
  return wordFromToken(t, s.p);
}

// A letter-initial token: a url when it holds "://", else an email when it
// holds "@" (tokens of at most 499 characters), else a word.
Value readLetterToken(Scanner& s) {
  const char* t = s.p;
  const char* te = tokenEnd(t, s.end);
  std::string_view token(t, (size_t)(te - t));
  if (token.size() <= kMaxUrlToken) {
    Type type = token.find("://") != std::string_view::npos ? Type::Url
                : token.find('@') != std::string_view::npos ? Type::Email
                                                            : Type::Word;
    if (type != Type::Word) {
      s.p = te;
      return core::makeString(token, type);
    }
  }
  s.p = te;
  return wordFromToken(t, te);
}

// ---- Dispatch --------------------------------------------------------------

// One value that is not a block, a paren or an end: s.p is on its first
// character (after whitespace). `#[unset]` gives unset.
Value scanAtom(Scanner& s) {
  uint8_t c = s.at();
  Value v;
  switch (c) {
    case '"':
      ++s.p;
      return readQuoted(s, Type::String);
    case '{':
      ++s.p;
      return readBraced(s);
    case '}':  // a stray closing brace
      ++s.p;
      return core::makeNone();
    case '#':
      switch (s.at(1)) {
        case '"': return readChar(s);
        case '{': return readHexBinary(s);
        case '[': return readConstruction(s);
        default: return readIssue(s);
      }
    case '%':
      return readFile(s);
    case '<':
      return readTag(s, v) ? v : readWord(s);
    case '$':
      if (scanMoney(s.p, s.end, v)) return v;
      return readWord(s);
    case '6':
      if (s.at(1) == '4' && s.at(2) == '#') return readBase64Binary(s);
      break;
  }
  if (c == '-' && s.at(1) == '$') {  // negative money as it is molded: -$1.50
    const char* q = s.p + 1;
    if (scanMoney(q, s.end, v)) {
      v.u.i = v.u.i == INT64_MIN ? INT64_MAX : -v.u.i;  // saturates like every amount
      s.p = q;
      return v;
    }
  }
  if (isLetter(c)) return readLetterToken(s);
  if (isDigit(c) || c == '+' || c == '-' || (c == '.' && isDigit(s.at(1))))
    if (scanNumber(s.p, s.end, v)) return v;
  return readWord(s);
}

inline char closerOf(Type t) { return t == Type::Paren ? ')' : ']'; }

// In checked mode: the fault, if any, of meeting `c` (a closer, or 0 for the
// end of the text) while `open` (opened at `openedAt`, null for the
// bracketless block of a whole text) is the innermost open block.
void checkCloser(const Scanner& s, uint8_t c, const Value& open, const char* openedAt) {
  if (!s.checked) return;
  if (!openedAt) {
    if (c == ']') raiseSyntax(s, "unexpected ]", s.p);
    if (c == ')') raiseSyntax(s, "unexpected )", s.p);
    return;
  }
  if (c != closerOf(open.type)) raiseSyntax(s, open.type == Type::Paren ? "missing )" : "missing ]", openedAt);
}

// Fills `root` (whose opening bracket is already read, at `rootOpened`, or
// null when it has none) and every block nested in it, until root is closed
// or the text ends. `rootLevel` is root's nesting level (0 for the block of
// a whole text); levels beyond kMaxNesting raise stack-overflow.
void fillBlock(Scanner& s, const Value& root, size_t rootLevel, const char* rootOpened) {
  core::GcVector<Value> open;  // the innermost open block is last
  std::vector<const char*> openedAt;  // where each open block's bracket is
  open.push_back(root);
  openedAt.push_back(rootOpened);
  auto close = [&] {
    open.pop_back();
    openedAt.pop_back();
    return open.empty();
  };
  for (;;) {
    skipSpace(s);
    uint8_t c = s.at();
    if (c == 0) {
      checkCloser(s, c, open.back(), openedAt.back());
      return;
    }
    if (c == ']' || c == ')') {
      checkCloser(s, c, open.back(), openedAt.back());
      ++s.p;
      if (close()) return;
      continue;
    }
    if (s.starts) [[unlikely]]
      s.starts->push_back(ValueStart{open.back().u.series, (int32_t)std::min<ptrdiff_t>(s.p - s.begin, INT32_MAX)});
    if (c == '[' || c == '(') {
      if (rootLevel + open.size() > kMaxNesting) core::raiseError("stack-overflow");
      Value child = core::makeBlock(8, c == '[' ? Type::Block : Type::Paren);
      core::appendCell(open.back().u.series, child);
      open.push_back(child);
      openedAt.push_back(s.p++);
      continue;
    }
    Value v = scanAtom(s);
    if (v.type == Type::Unset) {  // #[unset] ends the innermost block
      if (s.starts) s.starts->pop_back();
      if (s.at() == closerOf(open.back().type)) ++s.p;
      if (close()) return;
      continue;
    }
    core::appendCell(open.back().u.series, v);
  }
}

// The end marker at the end of the text or a closer, else one value.
Value scanOne(Scanner& s) {
  skipSpace(s);
  uint8_t c = s.at();
  if (c == 0) return core::makeUnset();
  if (c == ']' || c == ')') {
    ++s.p;
    return core::makeUnset();
  }
  if (c == '[' || c == '(') {
    Value block = core::makeBlock(8, c == '[' ? Type::Block : Type::Paren);
    fillBlock(s, block, 1, s.p++);
    return block;
  }
  return scanAtom(s);
}

// header: the word `plexa` (any case) followed by a block, at the very start
// of a block of more than one value.
bool startsWithHeader(const Value& block) {
  static core::Symbol* const kPlexa = core::intern("plexa");
  const Series* b = block.u.series;
  if (b->length < 2) return false;
  const Value* v = b->cells();
  return v[0].type == Type::Word && v[0].u.word.sym->canon == kPlexa && v[1].type == Type::Block;
}

// Forgets where the first n values of series s began (they were removed).
void dropFirstStarts(ValueStarts& starts, const Series* s, int n) {
  auto kept = starts.begin();
  for (const ValueStart& v : starts)
    if (v.series == s && n > 0) n--;
    else *kept++ = v;
  starts.erase(kept, starts.end());
}

}  // namespace

Value scanValue(const char*& cursor, const char* end) {
  Scanner s{cursor, end};
  Value v = scanOne(s);
  cursor = s.p;
  return v;
}

Value scanText(std::string_view source, Value* header, ValueStarts* starts, Reading reading, int32_t firstLine) {
  const char* begin = source.data();
  const char* end = begin + source.size();
  if (!source.empty())
    if (const void* nul = std::memchr(begin, 0, source.size())) end = static_cast<const char*>(nul);
  Scanner s{begin, end};
  s.begin = begin;
  s.starts = starts;
  s.checked = reading == Reading::Code;
  s.firstLine = firstLine;
  Value block = core::makeBlock(8);
  fillBlock(s, block, 0, nullptr);
  block.u.series->loadedText = 1;
  if (header) *header = core::makeNone();
  if (startsWithHeader(block)) {
    if (header) *header = block.u.series->cells()[1];
    core::removeElements(block.u.series, 0, 2);
    if (starts) dropFirstStarts(*starts, block.u.series, 2);
  }
  return block;
}

}  // namespace text
