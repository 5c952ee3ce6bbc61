// The looping natives: while, until, loop, repeat, for, foreach, forall,
// forskip, forever and remove-each. Bodies run in place: no copy and no new
// context. After each body a break ends the loop and is cleared; a return
// ends it and stays set for the enclosing function. P2_LOOP_LIMIT caps the
// bodies a single loop call runs.
#include <algorithm>
#include <cstring>
#include "core/context.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "natives/arith.h"
#include "natives/compare.h"
#include "natives/control.h"

namespace natives {
namespace {
using namespace core;
using eval::doBlock;
using eval::gEval;

// foreach and remove-each keep their loop words in a fixed array.
constexpr int kMaxLoopWords = 32;

// True while a loop whose body has run `runs` times may run it again: no cap
// when the limit is 0, none at all when it is negative.
bool mayRun(int64_t runs) {
  int64_t limit = eval::gDiag.loopLimit;
  return limit == 0 || runs < limit;
}

// After a body: true when the loop ends. A break is cleared; a return stays.
bool bodyExited() {
  if (gEval.exitSignal == eval::kExitNone) return false;
  if (gEval.exitSignal == eval::kExitBreak) gEval.exitSignal = eval::kExitNone;
  return true;
}

void requireWord(const Value& v, const char* native) {
  if (!isWordType(v.type)) raiseExpectArg(native, "word", "word!");
}

// The entry a loop word writes. A bound word goes through its binding chain
// and is added to its binding context when missing; an unbound word goes
// through the current chain and is added to the current context. The entry
// is found once and checked again before each write, since a body may add
// entries to a context (moving its cells) or end a function call.
class LoopWord {
 public:
  LoopWord() = default;
  explicit LoopWord(const Value& word) : sym_(word.u.word.sym), binding_(word.u.word.binding) {}

  void set(const Value& v) {
    if (!ctx_ || slot_ >= ctx_->count || ctx_->hasDuplicates || ctx_->names[slot_]->canon != sym_->canon) locate();
    ctx_->values[slot_] = v;
  }

 private:
  void locate() {
    Context* start = binding_ ? binding_ : gEval.current;
    for (Context* c = start; c; c = c->parent) {
      int32_t slot = findSlot(c, sym_);
      if (slot >= 0) {
        ctx_ = c;
        slot_ = slot;
        return;
      }
    }
    ctx_ = start;
    slot_ = appendEntry(start, sym_, makeNone());
  }

  Symbol* sym_ = nullptr;
  Context* binding_ = nullptr;
  Context* ctx_ = nullptr;
  int32_t slot_ = 0;
};

// The loop words of foreach and remove-each: one word, or the words of a
// block from its position (1 to kMaxLoopWords of them). Returns the count.
int loopWords(const Value& spec, LoopWord (&words)[kMaxLoopWords], const char* native) {
  if (isWordType(spec.type)) {
    words[0] = LoopWord(spec);
    return 1;
  }
  if (spec.type != Type::Block) raiseExpectArg(native, "word", "word! block!");
  int32_t n = seriesRemaining(spec);
  if (n < 1 || n > kMaxLoopWords) raiseError("invalid-arg", "word");
  for (int32_t i = 0; i < n; i++) {
    const Value& w = blockAt(spec)[i];
    if (!isWordType(w.type)) raiseExpectArg(native, "word", "word! block!");
    words[i] = LoopWord(w);
  }
  return n;
}

// Assigns the n values from index i to the words; past the tail, none.
void setLoopWords(LoopWord* words, int n, const Series* s, int32_t i) {
  for (int k = 0; k < n; k++) words[k].set(i + k < s->length ? s->cells()[i + k] : makeNone());
}

// while cond-block body-block: none when the body never ran.
void nWhile(Value& out, Value* args, int) {
  requireBlock(args[0], "while", "cond-block");
  requireBlock(args[1], "while", "body-block");
  const Value cond = args[0], body = args[1];
  out = makeNone();
  for (int64_t runs = 0; isTrue(doBlock(cond)) && mayRun(runs); runs++) {
    out = doBlock(body);
    if (bodyExited()) return;
  }
}

// until block: runs until the block's value is true.
void nUntil(Value& out, Value* args, int) {
  requireBlock(args[0], "until", "block");
  const Value body = args[0];
  out = makeNone();
  for (int64_t runs = 0; mayRun(runs); runs++) {
    out = doBlock(body);
    if (bodyExited() || isTrue(out)) return;
  }
}

// forever body: until break, return, an error or the loop limit.
void nForever(Value& out, Value* args, int) {
  requireBlock(args[0], "forever", "body");
  const Value body = args[0];
  out = makeNone();
  for (int64_t runs = 0; mayRun(runs); runs++) {
    out = doBlock(body);
    if (bodyExited()) return;
  }
}

// loop count block: none for a count below 1.
void nLoop(Value& out, Value* args, int) {
  if (args[0].type != Type::Integer) raiseExpectArg("loop", "count", "integer!");
  requireBlock(args[1], "loop", "block");
  const int64_t count = args[0].u.i;
  const Value body = args[1];
  out = makeNone();
  for (int64_t runs = 0; runs < count && mayRun(runs); runs++) {
    out = doBlock(body);
    if (bodyExited()) return;
  }
}

// repeat 'word value body: the word counts 1..value; a value below 1 runs
// nothing and leaves the word as it was.
void nRepeat(Value& out, Value* args, int) {
  requireWord(args[0], "repeat");
  if (args[1].type != Type::Integer) raiseExpectArg("repeat", "value", "integer!");
  requireBlock(args[2], "repeat", "body");
  const int64_t count = args[1].u.i;
  const Value body = args[2];
  LoopWord word(args[0]);
  out = makeNone();
  for (int64_t i = 1; i <= count && mayRun(i - 1); i++) {
    word.set(makeInteger(i));
    out = doBlock(body);
    if (bodyExited()) return;
  }
}

// Whether the ordering can rank a against b; for combinations it cannot
// rank it answers 0, which a counter must not mistake for "equal".
bool canOrder(const Value& a, const Value& b) {
  auto number = [](Type t) { return t == Type::Integer || t == Type::Decimal; };
  if (number(a.type) && number(b.type)) return true;
  if (isWordType(a.type) && isWordType(b.type)) return true;
  if (a.type != b.type) return false;
  switch (a.type) {
    case Type::Char: case Type::Pair: case Type::Tuple: case Type::Date:
    case Type::Time: case Type::Money: case Type::String:
      return true;
    default:
      return false;
  }
}

// The zero a bump is measured against: the decimal 0.0 for numbers, the
// zero of its own type for money, times, pairs and tuples. False for a bump
// that has no sign.
bool zeroFor(const Value& bump, Value& zero) {
  switch (bump.type) {
    case Type::Integer: case Type::Decimal: zero = makeDecimal(0.0); return true;
    case Type::Money: zero = makeMoney(0); return true;
    case Type::Time: zero = makeTime(0, 0); return true;
    case Type::Pair: zero = makePair(0, 0); return true;
    case Type::Tuple:
      zero = bump;
      std::memset(zero.u.bytes, 0, sizeof zero.u.bytes);
      if (zero.len < 4) zero.u.bytes[3] = 255;  // the hidden byte of a short tuple
      return true;
    default:
      return false;
  }
}

// for 'word start end bump body. A zero bump counts by 1. The loop runs
// until the counter passes end, however many steps that takes, and also
// stops when a step no longer moves the counter toward end (it wrapped,
// clamped or lost precision). Counters that cannot be ordered against end,
// or stepped by bump, raise an error before the body runs.
void nFor(Value& out, Value* args, int) {
  requireWord(args[0], "for");
  requireBlock(args[4], "for", "body");
  Value current = args[1];
  const Value end = args[2];
  Value bump = args[3];
  const Value body = args[4];
  Value zero;
  if (!zeroFor(bump, zero)) raiseExpectArg("for", "bump", "number! money! time! pair! tuple!");
  if (compareValues(bump, zero) == 0) {
    bump = makeInteger(1);
    zero = makeDecimal(0.0);
  }
  const int direction = compareValues(zero, bump);  // < 0 counts up, > 0 counts down
  if (!canOrder(current, end)) raiseExpectArg("for", "end", typeName((int)current.type));
  if (!canOrder(addValues(current, bump), end)) raiseExpectArg("for", "bump", typeName((int)current.type));
  LoopWord word(args[0]);
  out = makeNone();
  for (int64_t runs = 0; mayRun(runs); runs++) {
    int c = compareValues(current, end);
    if ((direction < 0 && c > 0) || (direction > 0 && c < 0)) return;
    word.set(current);
    out = doBlock(body);
    if (bodyExited()) return;
    Value next = addValues(current, bump);
    if (compareValues(next, current) * direction >= 0) return;
    current = next;
  }
}

// foreach 'word data body: chars of a string! (the first word only), values
// of a block or paren n at a time; any other data runs nothing.
void nForeach(Value& out, Value* args, int) {
  LoopWord words[kMaxLoopWords];
  const int n = loopWords(args[0], words, "foreach");
  requireBlock(args[2], "foreach", "body");
  const Value data = args[1], body = args[2];
  out = makeNone();
  int64_t runs = 0;
  if (data.type == Type::String) {
    const Series* s = data.u.series;
    for (int32_t i = seriesPos(data); i < s->length && mayRun(runs); i++, runs++) {
      words[0].set(makeChar(s->bytes()[i]));
      out = doBlock(body);
      if (bodyExited()) return;
    }
  } else if (data.type == Type::Block || data.type == Type::Paren) {
    const Series* s = data.u.series;
    for (int32_t i = seriesPos(data); i < s->length && mayRun(runs); i += n, runs++) {
      setLoopWords(words, n, s, i);
      out = doBlock(body);
      if (bodyExited()) return;
    }
  }
}

// forall and forskip: steps the series a word holds through the body, then
// puts the word's saved value back however the loop ends (normally, by
// break or return, or by an error or throw unwinding through it).
void stepSeriesWord(Value& out, const Value& word, int64_t step, const Value& body) {
  out = makeNone();
  Value* cell = eval::resolveWord(word);
  if (!cell || cell->type == Type::Unset) return;
  struct RestoreWord {
    const Value& word;
    const Value saved;
    ~RestoreWord() {
      if (Value* c = eval::resolveWord(word)) *c = saved;
    }
  } restore{word, *cell};
  auto steppable = [](const Value* v) {
    return v && (v->type == Type::String || v->type == Type::Binary || v->type == Type::Block);
  };
  for (int64_t runs = 0; mayRun(runs); runs++) {
    cell = eval::resolveWord(word);
    if (!steppable(cell) || seriesRemaining(*cell) <= 0) return;
    out = doBlock(body);
    if (bodyExited()) return;
    cell = eval::resolveWord(word);
    if (!steppable(cell)) return;
    cell->index = (int32_t)std::min<int64_t>(seriesPos(*cell) + step, cell->u.series->length);
  }
}

void nForall(Value& out, Value* args, int) {
  requireWord(args[0], "forall");
  requireBlock(args[1], "forall", "body");
  stepSeriesWord(out, args[0], 1, args[1]);
}

// forskip 'word skip-num body: a skip below 1, or one that is not an
// integer, steps by 1.
void nForskip(Value& out, Value* args, int) {
  requireWord(args[0], "forskip");
  requireBlock(args[2], "forskip", "body");
  int64_t step = args[1].type == Type::Integer ? args[1].u.i : 1;
  stepSeriesWord(out, args[0], step < 1 ? 1 : step, args[2]);
}

// remove-each 'word data body: removes the values (n at a time for a block
// of n words) for which the body is true; returns data. Data other than a
// block! is returned untouched.
void nRemoveEach(Value& out, Value* args, int) {
  LoopWord words[kMaxLoopWords];
  const int n = loopWords(args[0], words, "remove-each");
  requireBlock(args[2], "remove-each", "body");
  const Value data = args[1], body = args[2];
  out = data;
  if (data.type != Type::Block) return;
  Series* s = data.u.series;
  for (int32_t i = seriesPos(data); i < s->length;) {
    setLoopWords(words, n, s, i);
    Value verdict = doBlock(body);
    if (bodyExited()) return;
    if (isTrue(verdict)) removeElements(s, i, n);
    else i += n;
  }
}

const eval::NativeImpl kLoopNatives[] = {
    {"while", nWhile},     {"until", nUntil},     {"forever", nForever},
    {"loop", nLoop},       {"repeat", nRepeat},   {"for", nFor},
    {"foreach", nForeach}, {"forall", nForall},   {"forskip", nForskip},
    {"remove-each", nRemoveEach},
};
NATIVE_LIST(kLoopNatives);

}  // namespace
}  // namespace natives
