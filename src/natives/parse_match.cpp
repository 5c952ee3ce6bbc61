// The parse matcher. Three layers: the alternatives matcher runs the
// sequences of one rules block separated by `|`; the element matcher
// interprets one rule element (keywords, counts, sub-rules, parens,
// set-words, datatypes); the literal matcher compares one rule value with the
// input. Positions are absolute indexes into the input series. An element
// that fails leaves the position wherever it got to: every caller restores
// the position it saved, which is how backtracking works.
//
// `to` and `thru` try their element at every position up to the tail, so a
// scan whose element holds another scan costs the product of both lengths,
// and each further level of nesting multiplies again. The matcher therefore
// remembers what each scan found. A scan that failed from position p fails
// from every later position too (it would try a subset of the same
// positions), and a scan from p that first matched at m finds the same
// match from any position between p and m. Only scans that ran no paren and
// set no word are remembered (repeating them from memory changes nothing a
// script can see), and everything remembered is dropped as soon as a paren
// runs or a word is set, since either may change what a rule matches.
// Nested scans then cost about one pass over the input per level.
#include "natives/parse_match.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "natives/compare.h"
#include "text/scan_chars.h"

namespace natives {
using core::Series;
using core::Symbol;
using core::Type;
using core::Value;

bool isParseInput(Type t) { return core::isAnyString(t) || t == Type::Binary || t == Type::Block; }

namespace {

// ---- Keywords ----------------------------------------------------------------

enum class Keyword : uint8_t { Other, End, None, Skip, Some, Any, Opt, To, Thru, Copy, Set, Not, And, Into };

constexpr const char* kKeywordNames[] = {"end", "none", "skip", "some", "any", "opt", "to",
                                         "thru", "copy", "set", "not", "and", "into"};
constexpr int kKeywordCount = sizeof(kKeywordNames) / sizeof(kKeywordNames[0]);
constexpr uint32_t kLongestKeyword = 4;  // lets longer words skip the table

struct KeywordTable {
  Symbol* bar;
  Symbol* canon[kKeywordCount];
};
// Filled by parseMatches before any matching, so lookups need no guard.
KeywordTable gKeywords;

void internKeywords() {
  if (gKeywords.bar) return;
  gKeywords.bar = core::intern("|")->canon;
  for (int i = 0; i < kKeywordCount; i++) gKeywords.canon[i] = core::intern(kKeywordNames[i])->canon;
}

// The keyword a rule value names (letter case ignored); Other for anything else.
inline Keyword keywordOf(const Value& r) {
  if (r.type != Type::Word || r.u.word.sym->length > kLongestKeyword) return Keyword::Other;
  const Symbol* canon = r.u.word.sym->canon;
  for (int i = 0; i < kKeywordCount; i++)
    if (gKeywords.canon[i] == canon) return static_cast<Keyword>(i + 1);
  return Keyword::Other;
}

inline bool isBar(const Value& r) { return r.type == Type::Word && r.u.word.sym->canon == gKeywords.bar; }

// Keywords whose element follows them directly.
bool isPrefixKeyword(Keyword k) {
  return k == Keyword::Some || k == Keyword::Any || k == Keyword::Opt || k == Keyword::To || k == Keyword::Thru ||
         k == Keyword::Not || k == Keyword::And || k == Keyword::Into;
}

// The index just past the element at idx, found without matching: counts and
// prefix keywords carry the element after them, `copy` and `set` their
// target word and then an element.
int32_t elementEnd(const Series* rules, int32_t idx) {
  while (idx < rules->length) {
    const Value& r = rules->cells()[idx];
    if (r.type == Type::Integer) {
      idx++;
      continue;
    }
    Keyword k = keywordOf(r);
    if (isPrefixKeyword(k)) idx++;
    else if (k == Keyword::Copy || k == Keyword::Set) idx += 2;
    else return idx + 1;
  }
  return rules->length;
}

// Where the alternative after the `|` that follows idx starts, or -1.
int32_t nextAlternative(const Series* rules, int32_t idx) {
  for (; idx < rules->length; idx++)
    if (isBar(rules->cells()[idx])) return idx + 1;
  return -1;
}

// ---- Bytes -----------------------------------------------------------------

using text::isSpace;
using text::lowerAscii;
inline bool bitOf(const Series* bits, uint8_t c) {
  return (c >> 3) < bits->length && (bits->bytes()[c >> 3] >> (c & 7)) & 1;
}

bool sameBytes(const uint8_t* a, const uint8_t* b, size_t n, bool caseSensitive) {
  if (caseSensitive) return std::memcmp(a, b, n) == 0;
  for (size_t i = 0; i < n; i++)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

// Values a word may stand for as a literal item; other values leave the word
// to be matched as itself.
bool isLiteralValue(Type t) {
  return t == Type::Char || core::isAnyString(t) || t == Type::Binary || t == Type::Bitset || t == Type::Word ||
         t == Type::LitWord || t == Type::Datatype;
}

// ---- The matcher -------------------------------------------------------------

// One scan of the rules: its rules block and the index of its element.
struct ScanKey {
  const Series* rules;
  int32_t elem;
  bool operator==(const ScanKey&) const = default;
};
struct ScanKeyHash {
  size_t operator()(const ScanKey& k) const {
    return std::hash<const void*>()(k.rules) * 1000003u ^ static_cast<uint32_t>(k.elem);
  }
};
// What one scan is known to do: fail from `failFrom` on, and match at
// `matchAt` when started anywhere from `from` to `matchAt`.
struct ScanMemory {
  int32_t failFrom = INT32_MAX;
  int32_t from = -1;
  int32_t matchAt = -1;
  int32_t end = 0;  // position after the scan when it matched
  int32_t idx = 0;  // rule index after the scan's element when it matched
};

class Matcher {
 public:
  Matcher(const Value& input, bool all, bool caseSensitive)
      : input_(input),
        s_(input.u.series),
        bytes_(input.type != Type::Block && input.type != Type::Paren),
        skipSpace_(bytes_ && !all),
        all_(all),
        caseSensitive_(caseSensitive),
        pos_(core::seriesPos(input)) {}

  bool atTail() const { return pos_ >= s_->length; }

  // Alternatives: each sequence from the remembered position until one
  // reaches the block's end or a `|`.
  bool matchBlock(const Series* rules) {
    int32_t start = pos_;
    int32_t i = 0;
    for (;;) {
      int32_t failedAt = -1;
      while (i < rules->length && !isBar(rules->cells()[i])) {
        skipSpace();
        int32_t elem = i;
        if (!matchElement(rules, i)) {
          failedAt = elem;
          break;
        }
      }
      if (failedAt < 0) return true;
      pos_ = start;
      i = nextAlternative(rules, failedAt);
      if (i < 0) return false;
    }
  }

 private:
  Value input_;
  Series* s_;
  bool bytes_;      // string types and binary: one byte per step
  bool skipSpace_;  // byte input without /all
  bool all_;
  bool caseSensitive_;
  int32_t pos_;
  // Counts the parens run and the words set so far: a scan remembers its
  // outcome only when this did not move while it ran.
  uint64_t effects_ = 0;
  std::unordered_map<ScanKey, ScanMemory, ScanKeyHash> scans_;

  // A paren ran or a word was set: remembered scans may no longer hold.
  void noteEffect() {
    effects_++;
    scans_.clear();
  }
  void assign(const Value& word, const Value& v) {
    noteEffect();
    eval::assignSet(word, v);
  }

  int32_t tail() const { return s_->length; }

  void skipSpace() {
    if (!skipSpace_) return;
    pos_ = spaceEnd(pos_);
  }
  int32_t spaceEnd(int32_t at) const {
    const uint8_t* d = s_->bytes();
    int32_t t = tail();
    while (at < t && isSpace(d[at])) at++;
    return at;
  }

  // The element at idx; on success idx moves past it and what it consumed.
  bool matchElement(const Series* rules, int32_t& idx) {
    if (idx >= rules->length) return false;
    eval::DepthGuard guard;  // rules that call themselves end in stack-overflow
    // Nothing below evaluates code before it is done with r, except a paren,
    // which is copied first: its code may change the rules block.
    const Value& r = rules->cells()[idx++];
    switch (r.type) {
      case Type::Integer: return matchCount(rules, idx, r.u.i);
      case Type::Block: return matchBlock(r.u.series);
      case Type::Paren: return evalParen(r);
      case Type::SetWord: assign(r, positionValue()); return true;
      case Type::Datatype: return matchDatatype(r.u.code);
      case Type::Word: break;
      default: return matchLiteral(r);
    }
    switch (keywordOf(r)) {
      case Keyword::End: return atTail();
      case Keyword::None: return true;
      case Keyword::Skip:
        if (atTail()) return false;
        pos_++;
        return true;
      case Keyword::Some: return matchRepeat(rules, idx, 1, false);
      case Keyword::Any: return matchRepeat(rules, idx, 0, false);
      case Keyword::Opt: return matchRepeat(rules, idx, 0, true);
      case Keyword::To: return matchScan(rules, idx, false);
      case Keyword::Thru: return matchScan(rules, idx, true);
      case Keyword::Copy: return matchCapture(rules, idx, true);
      case Keyword::Set: return matchCapture(rules, idx, false);
      case Keyword::Not: return matchLookahead(rules, idx, true);
      case Keyword::And: return matchLookahead(rules, idx, false);
      case Keyword::Into: return matchInto(rules, idx);
      case Keyword::Other: break;
    }
    const Value* v = eval::resolveWord(r);
    if (v && v->type == Type::Block) return matchBlock(v->u.series);
    return matchLiteral(v && isLiteralValue(v->type) ? *v : r);
  }

  // A paren runs from its head; a break, return or exit in it stops parse.
  bool evalParen(const Value paren) {
    noteEffect();
    eval::doBlock(paren);
    if (eval::gEval.exitSignal != eval::kExitNone) throw ParseStopped{};
    return true;
  }

  // The element as a literal item when it is one plain rule value (no
  // keyword, sub-rule, paren, count, set-word or datatype cell); the
  // repetition and scan loops then compare without re-reading the rule.
  bool plainLiteral(const Series* rules, int32_t idx, Value& lit) const {
    if (idx >= rules->length) return false;
    const Value& r = rules->cells()[idx];
    switch (r.type) {
      case Type::Integer:
      case Type::Block:
      case Type::Paren:
      case Type::SetWord:
      case Type::Datatype: return false;
      case Type::Word: {
        if (keywordOf(r) != Keyword::Other) return false;
        const Value* v = eval::resolveWord(r);
        if (v && v->type == Type::Block) return false;
        lit = v && isLiteralValue(v->type) ? *v : r;
        return true;
      }
      default: lit = r; return true;
    }
  }

  // n: the next element n times in a row; below 1, nothing at all. A match
  // that leaves the position where it was would be repeated the same way by
  // every remaining round, so they all count as matched at once (a count of
  // 2^63 over a rule that consumes nothing ends at once).
  bool matchCount(const Series* rules, int32_t& idx, int64_t n) {
    if (n < 1) return true;
    int32_t start = pos_;
    int32_t elem = idx;
    for (int64_t k = 0; k < n; k++) {
      skipSpace();
      int32_t before = pos_;
      idx = elem;
      if (!matchElement(rules, idx)) {
        pos_ = start;
        return false;
      }
      if (pos_ == before) break;
    }
    return true;
  }

  // some/any/opt: repeats until a match fails or consumes nothing; `atMostOnce`
  // for opt. Succeeds when at least `least` matches were made.
  bool matchRepeat(const Series* rules, int32_t& idx, int least, bool atMostOnce) {
    int32_t elem = idx;
    int64_t count = 0;
    int32_t last = pos_;
    Value lit;
    if (plainLiteral(rules, elem, lit)) {
      count = repeatLiteral(lit, atMostOnce);
      idx = elem + 1;
      return count >= least;
    }
    int32_t after = elem;
    for (;;) {
      skipSpace();
      int32_t end = elem;
      if (!matchElement(rules, end)) {
        pos_ = last;
        break;
      }
      count++;
      after = end;
      if (atMostOnce || pos_ == last) break;
      last = pos_;
    }
    idx = count > 0 ? after : elementEnd(rules, elem);
    return count >= least;
  }

  // The repetition loop for a literal item: no rule reading per step.
  int64_t repeatLiteral(const Value& lit, bool atMostOnce) {
    int64_t count = 0;
    int32_t last = pos_;
    if (lit.type == Type::Bitset && bytes_ && !atMostOnce) {
      const Series* bits = lit.u.series;
      const uint8_t* d = s_->bytes();
      int32_t t = tail();
      for (;;) {
        int32_t at = skipSpace_ ? spaceEnd(last) : last;
        if (at >= t || !bitOf(bits, d[at])) break;
        last = at + 1;
        count++;
      }
      pos_ = last;
      return count;
    }
    for (;;) {
      int32_t at = skipSpace_ ? spaceEnd(last) : last;
      int32_t end = literalEnd(lit, at);
      if (end < 0) break;
      count++;
      bool moved = end != last;
      last = end;
      if (atMostOnce || !moved) break;
    }
    pos_ = last;
    return count;
  }

  // to/thru: the first position from here to the tail where the element
  // matches; `to` stops before the match, `thru` after it. The scan's
  // keyword sits just before `idx`, which with the start position names it.
  bool matchScan(const Series* rules, int32_t& idx, bool thru) {
    ScanKey key{rules, idx};
    int32_t start = pos_;
    if (auto known = scans_.find(key); known != scans_.end()) {
      const ScanMemory& m = known->second;
      if (start >= m.failFrom) return false;
      if (start >= m.from && start <= m.matchAt) {
        pos_ = m.end;
        idx = m.idx;
        return true;
      }
    }
    uint64_t effectsBefore = effects_;
    int32_t matchAt = -1;
    bool matched = scanFrom(rules, idx, thru, matchAt);
    if (effects_ == effectsBefore) {
      ScanMemory& m = scans_[key];
      if (!matched) {
        m.failFrom = std::min(m.failFrom, start);
      } else {
        m.from = start;
        m.matchAt = matchAt;
        m.end = pos_;
        m.idx = idx;
      }
    }
    return matched;
  }

  // The scan itself; on success `matchAt` is where the element matched.
  bool scanFrom(const Series* rules, int32_t& idx, bool thru, int32_t& matchAt) {
    int32_t start = pos_;
    int32_t elem = idx;
    if (elem < rules->length && keywordOf(rules->cells()[elem]) == Keyword::End) {
      pos_ = matchAt = tail();
      idx = elem + 1;
      return true;
    }
    Value lit;
    if (plainLiteral(rules, elem, lit)) {
      idx = elem + 1;
      for (int32_t at = start; at < tail(); at++) {
        int32_t end = literalEnd(lit, at);
        if (end >= 0) {
          pos_ = thru ? end : at;
          matchAt = at;
          return true;
        }
      }
      return false;
    }
    for (int32_t at = start; at <= tail(); at++) {
      pos_ = at;
      idx = elem;
      if (matchElement(rules, idx)) {
        if (!thru) pos_ = at;
        matchAt = at;
        return true;
      }
    }
    pos_ = start;
    return false;
  }

  // copy/set word element.
  bool matchCapture(const Series* rules, int32_t& idx, bool copy) {
    if (idx >= rules->length) return false;
    const Value target = rules->cells()[idx++];
    if (!core::isWordType(target.type)) return false;
    int32_t start = pos_;
    if (!matchElement(rules, idx)) {
      pos_ = start;
      return false;
    }
    Value captured = core::makeNone();
    if (copy) {
      if (pos_ > start) captured = copyRange(start, pos_);
    } else {
      if (bytes_) core::raiseError("invalid-arg", "set");
      if (start < tail()) captured = s_->cells()[start];
    }
    assign(target, captured);
    return true;
  }

  // not/and: matches the element without consuming anything.
  bool matchLookahead(const Series* rules, int32_t& idx, bool negate) {
    int32_t start = pos_;
    int32_t elem = idx;
    bool matched = matchElement(rules, idx);
    pos_ = start;
    if (!matched) idx = elementEnd(rules, elem);
    return matched != negate;
  }

  // into block: the input value here, parsed as a series of its own, must
  // match the block to its tail.
  bool matchInto(const Series* rules, int32_t& idx) {
    if (idx >= rules->length) return false;
    const Value& r = rules->cells()[idx++];
    const Series* sub = nullptr;
    if (r.type == Type::Block) {
      sub = r.u.series;
    } else if (r.type == Type::Word && keywordOf(r) == Keyword::Other) {
      const Value* v = eval::resolveWord(r);
      if (v && v->type == Type::Block) sub = v->u.series;
    }
    if (!sub || bytes_ || atTail()) return false;
    const Value& x = s_->cells()[pos_];
    if (!isParseInput(x.type) && x.type != Type::Paren) return false;
    eval::DepthGuard guard;  // a nested parse counts as a level of its own
    Matcher nested(x, all_, caseSensitive_);  // copies x before any paren runs
    bool matched = nested.matchBlock(sub) && nested.atTail();
    if (nested.effects_) noteEffect();
    if (!matched) return false;
    pos_++;
    return true;
  }

  // A datatype cell in the rules: for byte input any byte; for block input
  // a value of that type (code 0 stands for any type).
  bool matchDatatype(int32_t code) {
    if (atTail()) return false;
    if (!bytes_ && code != 0 && code != (int32_t)s_->cells()[pos_].type) return false;
    pos_++;
    return true;
  }

  bool matchLiteral(const Value& v) {
    int32_t end = literalEnd(v, pos_);
    if (end < 0) return false;
    pos_ = end;
    return true;
  }

  // Where the literal item v matched at `at` ends, or -1.
  int32_t literalEnd(const Value& v, int32_t at) const {
    int32_t t = tail();
    if (at >= t) return -1;
    if (!bytes_) return sameItem(s_->cells()[at], v) ? at + 1 : -1;
    const uint8_t* d = s_->bytes();
    uint8_t c = d[at];
    switch (v.type) {
      case Type::Char: {
        uint8_t want = v.u.bytes[0];
        return (caseSensitive_ ? c == want : lowerAscii(c) == lowerAscii(want)) ? at + 1 : -1;
      }
      case Type::Bitset: return bitOf(v.u.series, c) ? at + 1 : -1;
      case Type::String: return bytesEnd(v, at, caseSensitive_);
      case Type::Binary: return input_.type == Type::Binary ? bytesEnd(v, at, true) : -1;
      case Type::Datatype:
        return v.u.code == 0 || v.u.code == (int32_t)Type::Integer || v.u.code == (int32_t)Type::Char ? at + 1 : -1;
      default: return -1;
    }
  }

  // The bytes of a string or binary rule value, from its position, at `at`.
  int32_t bytesEnd(const Value& v, int32_t at, bool caseSensitive) const {
    std::string_view want = core::textOf(v);
    if ((size_t)(tail() - at) < want.size()) return -1;
    const uint8_t* d = s_->bytes() + at;
    if (!sameBytes(d, reinterpret_cast<const uint8_t*>(want.data()), want.size(), caseSensitive)) return -1;
    return at + (int32_t)want.size();
  }

  // One input value of a block against a rule value.
  bool sameItem(const Value& x, const Value& v) const {
    if (core::isWordType(x.type) && core::isWordType(v.type)) return x.u.word.sym->canon == v.u.word.sym->canon;
    if (v.type == Type::Datatype && (v.u.code == 0 || v.u.code == (int32_t)x.type)) return true;
    if (!caseSensitive_) {
      if (x.type == v.type && core::isAnyString(x.type)) {
        std::string_view a = core::textOf(x), b = core::textOf(v);
        return a.size() == b.size() &&
               sameBytes(reinterpret_cast<const uint8_t*>(a.data()), reinterpret_cast<const uint8_t*>(b.data()),
                         a.size(), false);
      }
      if (x.type == Type::Char && v.type == Type::Char) return lowerAscii(x.u.bytes[0]) == lowerAscii(v.u.bytes[0]);
      return valuesEqual(x, v);
    }
    return valuesStrictEqual(x, v);
  }

  // The input series at a position, as a set-word sees it.
  Value positionValue() const {
    Value v = input_;
    v.index = pos_ < tail() ? pos_ : tail();
    return v;
  }

  // A new series of the input's kind holding [from, to).
  Value copyRange(int32_t from, int32_t to) const {
    if (to > tail()) to = tail();
    Type t = bytes_ ? input_.type : Type::Block;
    return core::makeSeriesValue(t, core::copySeriesPart(s_, from, to - from));
  }
};

}  // namespace

bool parseMatches(const Value& input, const Value& rules, bool all, bool caseSensitive) {
  internKeywords();
  Matcher m(input, all, caseSensitive);
  return m.matchBlock(rules.u.series) && m.atTail();
}

}  // namespace natives
