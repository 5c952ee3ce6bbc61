// Searching: find and select over blocks, parens, text and binaries, with
// find equality, wildcards, bitsets and backward search.
//
// Every search looks for the first (with /last, the last) start of a match
// within a span of the series: a forward search spans the window from the
// position, a backward one the values before the position, where the first
// match met is the one nearest the position (so "first" and "last" swap).
// Text without wildcards is searched with memmem, so a search costs about one
// pass over the text it looks through.
#include "natives/search.h"
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "natives/compare.h"
#include "natives/series.h"
#include "text/scan_chars.h"

namespace natives {
using core::Type;

namespace {

constexpr int32_t kNoMatch = -1;

using text::isLetter;
using text::lowerAscii;  // lower-casing changes only the letters A to Z

bool isSearchable(Type t) {
  return core::isAnyString(t) || t == Type::Binary || t == Type::Block || t == Type::Paren;
}

struct SearchOptions {
  bool caseSensitive = false;
  bool wildcards = false;
  uint8_t runWild = '*';   // matches any run of characters
  uint8_t oneWild = '?';   // matches any one character
  bool match = false;      // only the first candidate
  bool tail = false;       // answer the end of the match
  bool last = false;
  bool reverse = false;
  const Value* part = nullptr;
  const char* native = "find";  // named in argument errors
};

constexpr int kSearchArgs = 2;  // series and value; refinement slots follow

SearchOptions readOptions(Value* args, int count, bool selecting) {
  SearchOptions o;
  o.tail = selecting;
  if (selecting) o.native = "select";
  // Unused refinements leave all their slots none: searches in loops mostly
  // use none, and need not look any up.
  if (std::none_of(args + std::min(count, kSearchArgs), args + count, core::isTrue)) return o;
  int slot = 0;
  o.caseSensitive = eval::hasRefinement(args, count, "case");
  if (eval::hasRefinement(args, count, "part", &slot)) o.part = &args[slot];
  o.wildcards = eval::hasRefinement(args, count, "any");
  if (eval::hasRefinement(args, count, "with", &slot)) {
    o.wildcards = true;
    const Value& wild = args[slot];
    if (core::isAnyString(wild.type) && core::seriesRemaining(wild) > 0) {
      std::string_view w = core::textOf(wild);
      o.runWild = (uint8_t)w[0];
      if (w.size() > 1) o.oneWild = (uint8_t)w[1];
    }
  }
  if (selecting) return o;
  o.match = eval::hasRefinement(args, count, "match");
  o.tail = o.match || eval::hasRefinement(args, count, "tail");
  o.last = eval::hasRefinement(args, count, "last");
  o.reverse = eval::hasRefinement(args, count, "reverse");
  return o;
}

// Starts of matches lie in [lo, hi - m] for a pattern of m values; the one
// wanted is the first, or the last with `wantLast`.
struct Span {
  int32_t lo;
  int32_t hi;
  bool wantLast;
};

// The end of a forward search's window: the tail, or closer with /part.
int32_t windowEnd(const Value& series, const SearchOptions& o) {
  int64_t window = core::seriesRemaining(series);
  if (o.part) window = std::min(window, rangeCount(series, *o.part, o.native));
  return core::seriesPos(series) + (int32_t)window;
}

// The span of candidate starts of a search for a pattern of m values. With
// /match only the first candidate is tried: the position itself forward,
// the start that ends at the position backward.
Span candidateSpan(const Value& series, const SearchOptions& o, int32_t m) {
  int32_t p = core::seriesPos(series);
  Span sp = o.reverse ? Span{0, p, !o.last} : Span{p, windowEnd(series, o), o.last};
  if (o.match && sp.hi - sp.lo >= m) {
    if (o.reverse) sp.lo = sp.hi - m;
    else sp.hi = sp.lo + m;
  }
  return sp;
}

template <class MatchAt>
int32_t scanStarts(const Span& sp, int32_t m, MatchAt matchAt) {
  if (sp.hi - sp.lo < m) return kNoMatch;
  if (sp.wantLast) {
    for (int32_t i = sp.hi - m; i >= sp.lo; i--)
      if (matchAt(i)) return i;
  } else {
    for (int32_t i = sp.lo; i <= sp.hi - m; i++)
      if (matchAt(i)) return i;
  }
  return kNoMatch;
}

constexpr int32_t kFirstPiece = 256;      // near matches cost little to find
constexpr int32_t kLargestPiece = 1 << 16;  // bounds the copy a search makes

// The first (or last) occurrence of pat[0..m) within the span, found with
// memmem over pieces of the span copied lower-cased (when `fold`) and, going
// backward, reversed (with the pattern reversed too, the first hit is the
// occurrence nearest the span's end). Pieces start small and double,
// overlapping by m - 1 bytes so that no occurrence is cut: the work stays
// proportional to the distance searched, whatever the text and pattern.
int32_t findInPieces(const uint8_t* t, const Span& sp, const uint8_t* pat, int32_t m, bool fold) {
  if (m < 1) return kNoMatch;  // callers search for one byte or more
  bool back = sp.wantLast;
  std::vector<uint8_t> needle((size_t)m);
  for (int32_t k = 0; k < m; k++) {
    uint8_t c = pat[back ? m - 1 - k : k];
    needle[(size_t)k] = fold ? lowerAscii(c) : c;
  }
  std::vector<uint8_t> piece;
  int32_t lo = sp.lo, hi = sp.hi;
  for (int64_t size = kFirstPiece; hi - lo >= m; size = std::min<int64_t>(size * 2, kLargestPiece)) {
    int32_t n = (int32_t)std::min<int64_t>(hi - lo, size + m - 1);  // at least m
    if (n < m) break;
    piece.resize((size_t)n);
    uint8_t* out = piece.data();
    if (back) {
      for (int32_t j = 0; j < n; j++) out[j] = t[hi - 1 - j];
    } else {
      std::memcpy(out, t + lo, (size_t)n);
    }
    if (fold)
      for (int32_t j = 0; j < n; j++) out[j] = lowerAscii(out[j]);
    const void* hit = memmem(out, (size_t)n, needle.data(), (size_t)m);
    if (hit) {
      int32_t j = (int32_t)(static_cast<const uint8_t*>(hit) - out);
      return back ? hi - j - m : lo + j;
    }
    if (back) hi -= n - (m - 1);
    else lo += n - (m - 1);
  }
  return kNoMatch;
}

// Sixteen candidate starts are tested at once: a start passes when the text
// has the pattern's first and last bytes in place (a letter ORed with 0x20
// when folding, which lets both cases through). Only starts that pass are
// compared whole. When whole comparisons cost more than the scan itself (a
// pattern and text built to defeat the test), the rest of the span goes to
// findInPieces, whose time is bounded.
using Lanes = uint8_t __attribute__((vector_size(16)));
constexpr int32_t kLanes = 16;
constexpr int64_t kCompareAllowance = 4096;  // bytes compared before the budget applies

Lanes loadLanes(const uint8_t* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
Lanes splat(uint8_t c) {
  Lanes v;
  for (int i = 0; i < kLanes; i++) v[i] = c;
  return v;
}

int32_t findFiltered(const uint8_t* t, const Span& sp, const uint8_t* pat, int32_t m, bool fold) {
  uint8_t firstCase = fold && isLetter(pat[0]) ? 0x20 : 0;
  uint8_t lastCase = fold && isLetter(pat[m - 1]) ? 0x20 : 0;
  uint8_t first = pat[0] | firstCase, last = pat[m - 1] | lastCase;
  const Lanes firstLanes = splat(first), lastLanes = splat(last);
  const Lanes firstCaseLanes = splat(firstCase), lastCaseLanes = splat(lastCase);
  int64_t compared = 0;
  auto matchesAt = [&](int32_t s) {
    if ((t[s] | firstCase) != first || (t[s + m - 1] | lastCase) != last) return false;
    int32_t k = 0;
    if (fold)
      while (k < m && lowerAscii(t[s + k]) == lowerAscii(pat[k])) k++;
    else
      while (k < m && t[s + k] == pat[k]) k++;
    compared += k + 1;
    return k == m;
  };
  // The starts s..s+15 that pass the first-and-last test, as 0xFF lanes.
  auto passing = [&](int32_t s) {
    Lanes a = (loadLanes(t + s) | firstCaseLanes) == firstLanes;
    Lanes b = (loadLanes(t + s + m - 1) | lastCaseLanes) == lastLanes;
    return (Lanes)(a & b);
  };
  auto anyLane = [](const Lanes& v) {
    uint64_t halves[2];
    std::memcpy(halves, &v, sizeof halves);
    return (halves[0] | halves[1]) != 0;
  };
  int32_t lastStart = sp.hi - m;
  if (!sp.wantLast) {
    int32_t s = sp.lo;
    for (; s + kLanes - 1 <= lastStart; s += kLanes) {
      Lanes hits = passing(s);
      if (!anyLane(hits)) continue;
      for (int32_t j = 0; j < kLanes; j++)
        if (hits[j] && matchesAt(s + j)) return s + j;
      if (compared > kCompareAllowance + 2 * (int64_t)(s - sp.lo))
        return findInPieces(t, Span{s + kLanes, sp.hi, false}, pat, m, fold);
    }
    for (; s <= lastStart; s++)
      if (matchesAt(s)) return s;
  } else {
    int32_t s = lastStart - (kLanes - 1);  // the lowest start of the current sixteen
    for (; s >= sp.lo; s -= kLanes) {
      Lanes hits = passing(s);
      if (!anyLane(hits)) continue;
      for (int32_t j = kLanes - 1; j >= 0; j--)
        if (hits[j] && matchesAt(s + j)) return s + j;
      if (compared > kCompareAllowance + 2 * (int64_t)(lastStart - s))
        return findInPieces(t, Span{sp.lo, s - 1 + m, true}, pat, m, fold);
    }
    for (s += kLanes - 1; s >= sp.lo; s--)
      if (matchesAt(s)) return s;
  }
  return kNoMatch;
}

// The start of the first (or last) occurrence of pat[0..m) in t within the
// span, ignoring case when `fold`: memmem when it can answer directly,
// else the lane filter.
int32_t findBytes(const uint8_t* t, const Span& sp, const uint8_t* pat, int32_t m, bool fold) {
  if (sp.hi - sp.lo < m) return kNoMatch;
  if (m == 0) return sp.wantLast ? sp.hi : sp.lo;
  if (std::none_of(pat, pat + m, isLetter)) fold = false;  // then case changes nothing
  if (!fold && !sp.wantLast) {
    const void* hit = memmem(t + sp.lo, (size_t)(sp.hi - sp.lo), pat, (size_t)m);
    return hit ? (int32_t)(static_cast<const uint8_t*>(hit) - t) : kNoMatch;
  }
  return findFiltered(t, sp, pat, m, fold);
}

struct Found {
  int32_t start = kNoMatch;
  int32_t length = 0;
};

struct WildPattern {
  const uint8_t* pat;
  int32_t m;
  uint8_t run;
  uint8_t one;
  bool fold;  // ignore case
};

// Matches the wildcard pattern against t from s, with the text ending at end.
// A run wildcard first matches nothing and takes one more character on each
// later mismatch. Returns the number of characters consumed, or kNoMatch;
// `reachedRun` tells whether matching got as far as a run wildcard.
int32_t matchWildAt(const uint8_t* t, int32_t s, int32_t end, const WildPattern& w, bool& reachedRun) {
  int32_t ti = s, pi = 0;
  int32_t runAt = -1, runEnd = 0;  // the last run wildcard and the text it covers
  for (;;) {
    if (pi == w.m) return ti - s;
    uint8_t pc = w.pat[pi];
    if (pc == w.run) {
      runAt = pi++;
      runEnd = ti;
      reachedRun = true;
      continue;
    }
    if (ti == end) return kNoMatch;  // a character is wanted and the text is used up
    if (pc == w.one || pc == t[ti] || (w.fold && lowerAscii(pc) == lowerAscii(t[ti]))) {
      ti++;
      pi++;
      continue;
    }
    if (runAt < 0) return kNoMatch;
    ti = ++runEnd;
    pi = runAt + 1;
  }
}

// A wildcard search over the starts [lo, end] of a text ending at end. Only
// starts where the literal characters before the first wildcard occur are
// tried. Going forward, a failure after a run wildcard ends the search: that
// wildcard could have absorbed any later start's match.
Found findWild(const uint8_t* t, int32_t lo, int32_t end, const SearchOptions& o, std::string_view pattern) {
  const uint8_t* pat = reinterpret_cast<const uint8_t*>(pattern.data());
  WildPattern w{pat, (int32_t)pattern.size(), o.runWild, o.oneWild, !o.caseSensitive};
  bool reachedRun = false;
  if (o.match) {
    int32_t n = matchWildAt(t, lo, end, w, reachedRun);
    return n == kNoMatch ? Found{} : Found{lo, n};
  }
  int32_t lead = 0;
  while (lead < w.m && w.pat[lead] != w.run && w.pat[lead] != w.one) lead++;
  for (int32_t s = o.last ? end : lo; s >= lo && s <= end; s += o.last ? -1 : 1) {
    if (lead > 0) {
      Span sp = o.last ? Span{lo, std::min(end, s + lead), true} : Span{s, end, false};
      s = findBytes(t, sp, w.pat, lead, !o.caseSensitive);
      if (s == kNoMatch) return {};
    }
    reachedRun = false;
    int32_t n = matchWildAt(t, s, end, w, reachedRun);
    if (n != kNoMatch) return {s, n};
    if (!o.last && reachedRun) return {};
  }
  return {};
}

Found findInBlock(const Value& series, const Value& sought, const SearchOptions& o) {
  const Value* pat = &sought;
  int32_t m = 1;
  if (sought.type == Type::Block) {
    pat = core::blockAt(sought);
    m = core::seriesRemaining(sought);
  }
  const Value* cells = series.u.series->cells();
  int32_t start = scanStarts(candidateSpan(series, o, m), m, [&](int32_t i) {
    for (int32_t k = 0; k < m; k++)
      if (!findEqual(cells[i + k], pat[k], o.caseSensitive)) return false;
    return true;
  });
  return {start, m};
}

// Text and binary series. Text or binary sought values are searched as byte
// strings (with wildcards in text when asked); a bitset matches any byte in
// it. Going forward in text, a char matches by find equality and the char!
// datatype matches every character; going backward, a char or an integer
// stands for its byte.
Found findInBytes(const Value& series, const Value& sought, const SearchOptions& o) {
  const uint8_t* t = series.u.series->bytes();
  bool text = core::isAnyString(series.type);
  if (core::isAnyString(sought.type) || sought.type == Type::Binary) {
    std::string_view pattern = core::textOf(sought);
    if (text && o.wildcards && !o.reverse)
      return findWild(t, core::seriesPos(series), windowEnd(series, o), o, pattern);
    const uint8_t* pat = reinterpret_cast<const uint8_t*>(pattern.data());
    int32_t m = (int32_t)pattern.size();
    return {findBytes(t, candidateSpan(series, o, m), pat, m, !o.caseSensitive), m};
  }
  if (sought.type == Type::Bitset) {
    const core::Series* bits = sought.u.series;
    auto inSet = [&](int32_t i) {
      int byte = t[i] >> 3;
      return byte < bits->length && (bits->bytes()[byte] >> (t[i] & 7) & 1);
    };
    return {scanStarts(candidateSpan(series, o, 1), 1, inSet), 1};
  }
  bool byteValue = sought.type == Type::Char || (o.reverse && sought.type == Type::Integer);
  if (byteValue && (text || o.reverse)) {
    uint8_t b = sought.type == Type::Char ? sought.u.bytes[0] : (uint8_t)sought.u.i;
    return {findBytes(t, candidateSpan(series, o, 1), &b, 1, !o.caseSensitive), 1};
  }
  if (text && sought.type == Type::Datatype && sought.u.code == (int32_t)Type::Char)
    return {scanStarts(candidateSpan(series, o, 1), 1, [](int32_t) { return true; }), 1};
  return {};
}

Found findIn(const Value& series, const Value& sought, const SearchOptions& o) {
  if (series.type == Type::Block || series.type == Type::Paren) return findInBlock(series, sought, o);
  return findInBytes(series, sought, o);
}

// find: the series at the match (after it with /tail or /match), or none.
void nFind(Value& out, Value* args, int count) {
  const Value& series = args[0];
  out = core::makeNone();
  if (!isSearchable(series.type)) return;
  SearchOptions o = readOptions(args, count, false);
  Found f = findIn(series, args[1], o);
  if (f.start == kNoMatch) return;
  out = series;
  out.index = f.start + (o.tail ? f.length : 0);
}

// select: the value after the match (a char in text; none in a binary and
// at the tail), or the value of a word in an object; none otherwise.
void nSelect(Value& out, Value* args, int count) {
  const Value& series = args[0];
  const Value& sought = args[1];
  out = core::makeNone();
  if (series.type == Type::Object && core::isWordType(sought.type)) {
    Value* v = core::findValue(series.u.context, sought.u.word.sym);
    if (v) out = *v;
    return;
  }
  if (!isSearchable(series.type) || series.type == Type::Binary) return;
  Found f = findIn(series, sought, readOptions(args, count, true));
  if (f.start == kNoMatch) return;
  int32_t at = f.start + f.length;
  if (at >= series.u.series->length) return;
  if (core::isAnyString(series.type)) out = core::makeChar(series.u.series->bytes()[at]);
  else out = series.u.series->cells()[at];
}

const eval::NativeImpl kSearchNatives[] = {
    {"find", nFind},
    {"select", nSelect},
};
NATIVE_LIST(kSearchNatives);

}  // namespace

bool findEqual(const Value& candidate, const Value& sought, bool caseSensitive) {
  // A datatype finds values of its type, and also the same datatype itself.
  if (sought.type == Type::Datatype)
    return (int32_t)candidate.type == sought.u.code ||
           (candidate.type == Type::Datatype && candidate.u.code == sought.u.code);
  if (!caseSensitive && candidate.type == sought.type) {
    if (sought.type == Type::Char) return lowerAscii(candidate.u.bytes[0]) == lowerAscii(sought.u.bytes[0]);
    if (sought.type == Type::String) {
      std::string_view a = core::textOf(candidate), b = core::textOf(sought);
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); i++)
        if (lowerAscii((uint8_t)a[i]) != lowerAscii((uint8_t)b[i])) return false;
      return true;
    }
  }
  return valuesEqual(candidate, sought);
}

}  // namespace natives
