// Series navigation and access: the position natives, index? and length?,
// the position tests, the ordinals first to tenth, last, pick and poke.
// Positions are clamped to head and tail; reads outside give none, except
// `first` at the tail, which raises past-end.
#include <algorithm>
#include <string_view>
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/function.h"
#include "eval/registry.h"
#include "ffi/hooks.h"
#include "image/image.h"
#include "natives/series.h"

namespace natives {
using core::Series;

int32_t imagePixelCount(const Value& v) { return v.u.image ? (int32_t)v.u.image->pixelCount() : 0; }

void raiseUnavailable(const char* datatype) {
  const eval::FunctionRecord* f = eval::gEval.runningNative;
  core::raiseError("not-available", f && f->name ? f->name->text : "?", datatype);
}

int32_t seriesLength(const Value& v) {
  return v.type == Type::Image ? imagePixelCount(v) : v.u.series->length;
}

namespace {

// ---- Positions -------------------------------------------------------------

// The series at position pos, clamped to head and tail; a value that is not
// a series is returned unchanged.
Value movedTo(const Value& s, int64_t pos) {
  if (!isPositionSeries(s.type)) return s;
  Value out = s;
  out.index = (int32_t)std::clamp<int64_t>(pos, 0, seriesLength(s));
  return out;
}

// An offset or index argument: the low 32 bits of an integer, signed.
int64_t offsetArg(const Value& v, const char* native, const char* arg) {
  if (v.type != Type::Integer) core::raiseExpectArg(native, arg, "integer!");
  return (int32_t)(uint32_t)v.u.i;
}

void nHead(Value& out, Value* args, int) { out = movedTo(args[0], 0); }
void nTail(Value& out, Value* args, int) {
  out = isPositionSeries(args[0].type) ? movedTo(args[0], seriesLength(args[0])) : args[0];
}
void nNext(Value& out, Value* args, int) { out = movedTo(args[0], (int64_t)args[0].index + 1); }
void nBack(Value& out, Value* args, int) { out = movedTo(args[0], (int64_t)args[0].index - 1); }
void nSkip(Value& out, Value* args, int) {
  if (!isPositionSeries(args[0].type)) {
    out = args[0];
    return;
  }
  out = movedTo(args[0], args[0].index + offsetArg(args[1], "skip", "offset"));
}
void nAt(Value& out, Value* args, int) {
  if (!isPositionSeries(args[0].type)) {
    out = args[0];
    return;
  }
  out = movedTo(args[0], offsetArg(args[1], "at", "index") - 1);
}

void nIndexOf(Value& out, Value* args, int) {
  out = core::makeInteger(isPositionSeries(args[0].type) ? (int64_t)args[0].index + 1 : 1);
}

void nLengthOf(Value& out, Value* args, int) {
  const Value& v = args[0];
  int64_t n = 1;
  if (isElementSeries(v.type)) n = core::seriesRemaining(v);
  else if (v.type == Type::Tuple) n = v.len;
  else if (v.type == Type::Object) n = v.u.context->count;
  else if (v.type == Type::Function || v.type == Type::Native || v.type == Type::Op) n = 2;
  else if (v.type == Type::Image) n = imagePixelCount(v);
  out = core::makeInteger(n);
}

void nHeadQ(Value& out, Value* args, int) {
  out = core::makeLogic(isPositionSeries(args[0].type) && args[0].index <= 0);
}
void nTailQ(Value& out, Value* args, int) {
  const Value& v = args[0];
  out = core::makeLogic(!isPositionSeries(v.type) || v.index >= seriesLength(v));
}
// empty?: the whole series counts, whatever the position; of other values
// only none is empty.
void nEmptyQ(Value& out, Value* args, int) {
  const Value& v = args[0];
  out = core::makeLogic(isPositionSeries(v.type) ? seriesLength(v) == 0 : v.type == Type::None);
}

// ---- Reading elements --------------------------------------------------------

// Element i (0-based, from the head) of a string, binary or block series:
// a char, a byte as an integer, or the value.
Value elementAt(const Value& s, int32_t i) {
  if (core::isAnyString(s.type)) return core::makeChar((uint8_t)s.u.series->chars()[i]);
  if (s.type == Type::Binary) return core::makeInteger(s.u.series->bytes()[i]);
  return s.u.series->cells()[i];
}

// The element n places from the position (n >= 1) into out; false when the
// series has fewer values there.
bool elementFromPosition(const Value& s, int64_t n, Value& out) {
  if (n < 1 || n > core::seriesRemaining(s)) return false;
  out = elementAt(s, core::seriesPos(s) + (int32_t)(n - 1));
  return true;
}

bool isSelf(const core::Symbol* sym) { return sym->view() == "self"; }

Value wordOf(const core::Symbol* sym, core::Context* ctx) {
  Value w = core::makeWordSym(Type::Word, const_cast<core::Symbol*>(sym), ctx);
  w.index = -1;
  return w;
}

// first, second and third of an object: its words (self first), its values
// (the object first) and its fields as set-word/value pairs (no self).
Value objectPart(const Value& obj, int n) {
  core::Context* ctx = obj.u.context;
  Value out = core::makeBlock(n == 3 ? 2 * ctx->count : ctx->count + 1);
  Series* s = out.u.series;
  if (n == 1) core::appendCell(s, wordOf(core::intern("self"), ctx));
  if (n == 2) core::appendCell(s, obj);
  for (int32_t i = 0; i < ctx->count; i++) {
    core::Symbol* name = ctx->names[i];
    if (isSelf(name)) continue;
    if (n == 1) core::appendCell(s, wordOf(name, ctx));
    else if (n == 2) core::appendCell(s, ctx->values[i]);
    else {
      Value setWord = wordOf(name, ctx);
      setWord.type = Type::SetWord;
      core::appendCell(s, setWord);
      core::appendCell(s, ctx->values[i]);
    }
  }
  return out;
}

// Hours, minutes and seconds (with its fraction) of a time, n = 1..3.
Value timePart(const Value& t, int n) {
  int64_t s = t.u.time.seconds;
  if (n == 1) return core::makeInteger(s / 3600);
  if (n == 2) return core::makeInteger(s % 3600 / 60);
  return core::makeDecimal((double)(s % 60) + (double)t.u.time.nanos / 1e9);
}

Value datePart(const Value& d, int n) {
  int64_t year;
  int month, day;
  core::civilFromDays(d.u.date.day, year, month, day);
  return core::makeInteger(n == 1 ? year : n == 2 ? month : day);
}

// Pixel i (1-based from the image's head) as a four-component tuple; none
// outside the pixels.
Value imagePixel(const Value& image, int64_t i) {
  if (i < 1 || i > imagePixelCount(image)) return core::makeNone();
  return image::pixelTuple(image.u.image->pixels() + (i - 1) * 4);
}

// Sets pixel i from a tuple (transparency from a fourth component, else 0) or
// an integer grey level (clamped to 0..255, opaque); false for other data or
// an index outside the pixels.
bool pokePixel(const Value& image, int64_t i, const Value& data) {
  if (i < 1 || i > imagePixelCount(image)) return false;
  uint8_t* p = image.u.image->pixels() + (i - 1) * 4;
  if (data.type == Type::Tuple) {
    for (int k = 0; k < 3; k++) p[k] = k < data.len ? data.u.bytes[k] : 0;
    p[3] = data.len >= 4 ? data.u.bytes[3] : 0;
    return true;
  }
  if (data.type != Type::Integer) return false;
  p[0] = p[1] = p[2] = (uint8_t)std::clamp<int64_t>(data.u.i, 0, 255);
  p[3] = 0;
  return true;
}

// The ordinal natives first (n = 1) to tenth (n = 10).
Value ordinal(const Value& v, int n) {
  Value out = core::makeNone();
  switch (v.type) {
    case Type::Tuple:
      return n <= v.len ? core::makeInteger(v.u.bytes[n - 1]) : out;
    case Type::Pair:
      return n == 1 ? core::makeInteger(v.u.pair.x) : n == 2 ? core::makeInteger(v.u.pair.y) : out;
    case Type::Time: return n <= 3 ? timePart(v, n) : out;
    case Type::Date: return n <= 3 ? datePart(v, n) : out;
    case Type::Object: return n <= 3 ? objectPart(v, n) : out;
    case Type::Function:
      return n == 1 || n == 3 ? v.u.func->spec : n == 2 ? v.u.func->body : out;
    case Type::Native:
      return n == 1 ? v : n == 3 ? v.u.func->spec : out;
    case Type::Image:
      return imagePixel(v, (int64_t)v.index + n);
    case Type::Struct:
      if (!ffi::ffiHooks().structOrdinal) raiseUnavailable(core::typeName((int)v.type));
      return ffi::ffiHooks().structOrdinal(v, n);
    default:
      if (!isElementSeries(v.type)) return n == 1 ? v : out;
      if (!elementFromPosition(v, n, out) && n == 1) core::raiseError("past-end");
      return out;
  }
}

template <int N>
void nOrdinal(Value& out, Value* args, int) {
  out = ordinal(args[0], N);
}

// last: the value before the tail whatever the position; none at the tail.
void nLast(Value& out, Value* args, int) {
  const Value& v = args[0];
  out = core::makeNone();
  if (v.type == Type::Tuple) {
    if (v.len > 0) out = core::makeInteger(v.u.bytes[v.len - 1]);
  } else if (isElementSeries(v.type)) {
    if (core::seriesRemaining(v) > 0) out = elementAt(v, v.u.series->length - 1);
  }
}

// A pick index: an integer, or logic (true 1, false 2). False for others.
bool pickIndex(const Value& index, int64_t& i) {
  if (index.type == Type::Integer) i = index.u.i;
  else if (index.type == Type::Logic) i = index.u.flag ? 1 : 2;
  else return false;
  return true;
}

Value pick(const Value& v, const Value& index) {
  Value out = core::makeNone();
  if (v.type == Type::Object) {
    if (index.type == Type::Word)
      if (Value* found = core::findValue(v.u.context, index.u.word.sym)) out = *found;
    return out;
  }
  int64_t i;
  if (!pickIndex(index, i) || i < 1) return out;
  if (v.type == Type::Image) return imagePixel(v, i);
  if (isElementSeries(v.type)) {
    elementFromPosition(v, i, out);
    return out;
  }
  switch (v.type) {
    case Type::Tuple:
    case Type::Pair:
      return i <= core::kMaxTupleLength ? ordinal(v, (int)i) : out;
    case Type::Time:
    case Type::Date:
      return i <= 3 ? ordinal(v, (int)i) : out;
    default: return out;
  }
}

void nPick(Value& out, Value* args, int) { out = pick(args[0], args[1]); }

// poke value index data: replaces one value of a block or character of a
// string and returns data; outside the series, none. Binaries, tuples,
// pairs, times and dates are not changed: the result is what pick gives.
void nPoke(Value& out, Value* args, int) {
  const Value& v = args[0];
  const Value& data = args[2];
  out = core::makeNone();
  int64_t i;
  switch (v.type) {
    case Type::Block:
    case Type::Paren:
      if (pickIndex(args[1], i) && i >= 1 && i <= core::seriesRemaining(v)) {
        core::mutableBlockAt(v)[i - 1] = data;
        out = data;
      }
      return;
    case Type::Binary:
    case Type::Tuple:
    case Type::Pair:
    case Type::Time:
    case Type::Date:
      out = pick(v, args[1]);
      return;
    case Type::Image:
      if (pickIndex(args[1], i) && pokePixel(v, i, data)) out = data;
      return;
    default:
      break;
  }
  if (!core::isAnyString(v.type)) return;
  if (data.type != Type::Char && data.type != Type::Integer) core::raiseExpectArg("poke", "new-value", "char! integer!");
  if (args[1].type == Type::Integer && args[1].u.i >= 1 && args[1].u.i <= core::seriesRemaining(v)) {
    v.u.series->chars()[core::seriesPos(v) + args[1].u.i - 1] = (char)data.u.bytes[0];
    out = data;
  }
}

const eval::NativeImpl kSeriesAccessNatives[] = {
    {"head", nHead},
    {"tail", nTail},
    {"next", nNext},
    {"back", nBack},
    {"skip", nSkip},
    {"at", nAt},
    {"index?", nIndexOf},
    {"length?", nLengthOf},
    {"head?", nHeadQ},
    {"tail?", nTailQ},
    {"empty?", nEmptyQ},
    {"first", nOrdinal<1>},
    {"second", nOrdinal<2>},
    {"third", nOrdinal<3>},
    {"fourth", nOrdinal<4>},
    {"fifth", nOrdinal<5>},
    {"sixth", nOrdinal<6>},
    {"seventh", nOrdinal<7>},
    {"eighth", nOrdinal<8>},
    {"ninth", nOrdinal<9>},
    {"tenth", nOrdinal<10>},
    {"last", nLast},
    {"pick", nPick},
    {"poke", nPoke},
};
NATIVE_LIST(kSeriesAccessNatives);

}  // namespace
}  // namespace natives
