// Path evaluation: walking a path's elements, selection by container type
// (strict for path!, forgiving for get-path!), storing through set-paths into
// the cell that holds the container, and refinements for path calls.
//
// A set-path keeps a pointer to the cell holding the container (a context
// entry or a block element) so that pairs, tuples and dates, which live
// inside the cell, change where they are stored. Nothing in the walk runs
// code after that pointer is taken, so it stays valid until the store.
#include "eval/path.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"
#include "natives/arith.h"
#include "natives/compare.h"
#include "text/mold.h"

namespace eval {
using namespace core;

PathHooks gPathHooks;

namespace {

// Refinements a path can pass: the size of the evaluator's pending list.
constexpr int kMaxPathRefinements = sizeof(EvalState::pending) / sizeof(EvalState::pending[0]);
constexpr int64_t kNanosPerSecond = 1000000000;

const char* spellingOf(const Value& word) { return word.u.word.sym->text; }

// Field names that paths know, interned once. Each is lower case, so it is
// its own canonical symbol and compares with a selector's canon.
struct FieldNames {
  Symbol *year, *month, *day, *date, *time, *weekday, *yearday, *zone;
  Symbol *hour, *minute, *second, *x, *y, *size, *width, *height;
};
const FieldNames& fieldNames() {
  static const FieldNames names = {
      intern("year"), intern("month"),  intern("day"),    intern("date"),  intern("time"),  intern("weekday"),
      intern("yearday"), intern("zone"), intern("hour"), intern("minute"), intern("second"), intern("x"),
      intern("y"),    intern("size"),   intern("width"),  intern("height")};
  return names;
}
const Symbol* canonOf(const Value& word) { return word.u.word.sym->canon; }

// A path element as a selector: a get-word gives the value it resolves to
// (itself when nothing has it), a lit-word becomes a word, others stay.
Value selectorOf(Value& element) {
  if (element.type == Type::GetWord) {
    Value* found = resolveWordCell(element);
    return found ? *found : element;
  }
  if (element.type == Type::LitWord) {
    Value word = element;
    word.type = Type::Word;
    return word;
  }
  return element;
}

// Absolute index of element i (1-based from the position); out-of-range
// when i lies outside the elements from the position.
int32_t elementIndex(const Value& series, int64_t i) {
  if (i < 1 || i > seriesRemaining(series)) raiseError("out-of-range");
  return seriesPos(series) + (int32_t)(i - 1);
}

// Absolute index of the element after the first one (from the position)
// that equals sel, or -1 when there is none or it is the last element.
int32_t indexAfterEqual(const Value& block, const Value& sel) {
  const Series* s = block.u.series;
  for (int32_t i = seriesPos(block); i < s->length; i++)
    if (natives::valuesEqual(s->cells()[i], sel)) return i + 1 < s->length ? i + 1 : -1;
  return -1;
}

ImagePixels pixelsOf(const Value& image) {
  if (!gPathHooks.imagePixels || !image.u.image) return {0, 0, nullptr};
  return gPathHooks.imagePixels(image);
}

Value fourByteTuple(const uint8_t* p) {
  Value t = makeTuple(p[0], p[1], p[2], p[3]);
  t.len = 4;
  return t;
}

// file/2, url/name, email/"x": the container's text, a slash unless it is
// empty or already ends in one, then the selector's text.
Value joinFilePath(const Value& container, const Value& sel) {
  char digits[24];
  std::string_view part;
  switch (sel.type) {
    case Type::Integer: {
      auto end = std::to_chars(digits, digits + sizeof digits, sel.u.i).ptr;
      part = std::string_view(digits, (size_t)(end - digits));
      break;
    }
    case Type::String:
      part = textOf(sel);
      break;
    case Type::Word:
    case Type::LitWord:
      part = sel.u.word.sym->view();
      break;
    default:
      raiseError("invalid-path", "path");
  }
  std::string_view base = textOf(container);
  Series* out = createSeries(ElemKind::Text, (int32_t)(base.size() + part.size() + 1));
  appendText(out, base);
  if (!base.empty() && base.back() != '/') appendByte(out, '/');
  appendText(out, part);
  return makeSeriesValue(container.type, out);
}

Value dateField(const Value& d, const Value& sel) {
  const FieldNames& f = fieldNames();
  const Symbol* name = canonOf(sel);
  int64_t year;
  int month, day;
  civilFromDays(d.u.date.day, year, month, day);
  if (name == f.year) return makeInteger(year);
  if (name == f.month) return makeInteger(month);
  if (name == f.day) return makeInteger(day);
  if (name == f.date) return makeDate(d.u.date.day, false, 0, 0, 0);
  if (name == f.time) return dateHasTime(d) ? makeTime(dateSeconds(d), dateNanos(d)) : makeNone();
  if (name == f.weekday) return makeInteger(weekdayOf(d.u.date.day));
  if (name == f.yearday) return makeInteger(d.u.date.day - daysFromCivil(year, 1, 1) + 1);
  if (name == f.zone) return makeTime((int64_t)dateZone(d) * 60, 0);
  raiseError("no-field", spellingOf(sel));
}

Value timeField(const Value& t, const Value& sel) {
  const FieldNames& f = fieldNames();
  const Symbol* name = canonOf(sel);
  int64_t seconds = t.u.time.seconds;
  if (name == f.hour) return makeInteger(seconds / 3600);
  if (name == f.minute) return makeInteger(seconds % 3600 / 60);
  if (name == f.second) return makeDecimal((double)(seconds % 60) + t.u.time.nanos / 1e9);
  raiseError("no-field", spellingOf(sel));
}

Value imageSelect(const Value& image, const Value& sel) {
  ImagePixels px = pixelsOf(image);
  int64_t count = (int64_t)px.width * px.height;
  if (sel.type == Type::Integer) {
    if (sel.u.i < 1 || sel.u.i > count) raiseError("out-of-range");
    return fourByteTuple(px.pixels + (sel.u.i - 1) * 4);
  }
  if (!isWordType(sel.type)) raiseError("invalid-path", "path");
  const FieldNames& f = fieldNames();
  const Symbol* name = canonOf(sel);
  if (name == f.size) return makePair(px.width, px.height);
  if (name == f.width) return makeInteger(px.width);
  if (name == f.height) return makeInteger(px.height);
  raiseError("no-field", spellingOf(sel));
}

// path! selection: every selector a container cannot take raises.
Value selectStrict(const Value& c, const Value& sel) {
  bool word = isWordType(sel.type);
  switch (c.type) {
    case Type::Object: {
      if (!word) raiseError("no-field", "?");
      if (Value* field = findValue(c.u.context, sel.u.word.sym)) return *field;
      raiseError("no-field", spellingOf(sel));
    }
    case Type::Struct:
      if (!word) break;
      if (Value out; gPathHooks.readStructField && gPathHooks.readStructField(c, sel.u.word.sym, out)) return out;
      raiseError("no-field", spellingOf(sel));
    case Type::File:
    case Type::Url:
    case Type::Email:
      return joinFilePath(c, sel);
    case Type::Block:
      if (sel.type == Type::Integer) return c.u.series->cells()[elementIndex(c, sel.u.i)];
      if (word) {
        int32_t i = indexAfterEqual(c, sel);
        if (i < 0) raiseError("no-field", spellingOf(sel));
        return c.u.series->cells()[i];
      }
      return c;
    case Type::String:
    case Type::Binary:
      if (sel.type == Type::Integer) return makeChar(c.u.series->bytes()[elementIndex(c, sel.u.i)]);
      if (word) raiseError("invalid-path", spellingOf(sel));
      return c;
    case Type::Image:
      return imageSelect(c, sel);
    case Type::Tuple:
      if (sel.type != Type::Integer) break;
      if (sel.u.i < 1 || sel.u.i > c.len) raiseError("out-of-range");
      return makeInteger(c.u.bytes[sel.u.i - 1]);
    case Type::Date:
      if (!word) raiseError("invalid-path", "path");
      return dateField(c, sel);
    case Type::Time:
      if (!word) break;
      return timeField(c, sel);
    case Type::Pair:
      if (sel.type == Type::Integer) return makeInteger(sel.u.i == 1 ? c.u.pair.x : sel.u.i == 2 ? c.u.pair.y : 0);
      if (!word) raiseError("invalid-path", "path");
      if (canonOf(sel) == fieldNames().x) return makeInteger(c.u.pair.x);
      if (canonOf(sel) == fieldNames().y) return makeInteger(c.u.pair.y);
      raiseError("no-field", spellingOf(sel));
    default:
      break;
  }
  raiseError("invalid-path", word ? spellingOf(sel) : "path");
}

// get-path! selection: what a container cannot take leaves it unchanged.
Value selectForgiving(const Value& c, const Value& sel) {
  switch (c.type) {
    case Type::Object:
      if (!isWordType(sel.type)) return c;
      if (Value* field = findValue(c.u.context, sel.u.word.sym)) return *field;
      return makeNone();
    case Type::Struct:
      if (sel.type != Type::Word) return c;
      if (Value out; gPathHooks.readStructField && gPathHooks.readStructField(c, sel.u.word.sym, out)) return out;
      return makeNone();
    case Type::Block:
      if (sel.type == Type::Integer) {
        if (sel.u.i < 1 || sel.u.i > seriesRemaining(c)) return c;
        return blockAt(c)[sel.u.i - 1];
      }
      if (sel.type == Type::Word) {
        int32_t i = indexAfterEqual(c, sel);
        return i < 0 ? c : c.u.series->cells()[i];
      }
      return c;
    default:
      return c;
  }
}

// True when the function has a refinement of exactly that spelling.
bool hasRefinementNamed(const FunctionRecord* f, const Symbol* name) {
  for (int r = 0; r < f->refineCount; r++)
    if (f->refines[r].name == name) return true;
  return false;
}

// Calls a function a path reached: the path's word! elements from `from`
// on are its refinements, in path order. A refinement the function does not
// have raises no-refinement with the function's name (the path element
// before the refinements) and the refinement: dropping it would leave its
// argument behind to be taken for the next expression.
Value callWithRefinements(const Value& fn, const Series* path, int32_t from, const Value& block, int32_t& pos) {
  int n = 0;
  for (int32_t i = from; i < path->length && n < kMaxPathRefinements; i++) {
    const Value& element = path->cells()[i];
    if (element.type != Type::Word) continue;
    if (!hasRefinementNamed(fn.u.func, element.u.word.sym)) {
      const Value& named = path->cells()[from - 1];
      std::string refinement = std::string("/") + spellingOf(element);
      raiseError("no-refinement", isWordType(named.type) ? spellingOf(named) : "?", refinement.c_str());
    }
    gEval.pending[n++] = element.u.word.sym;
  }
  gEval.pendingCount = n;
  return callWithGathering(fn, block, pos);
}

// ---- set-path ------------------------------------------------------------

// A middle element of a set-path: the cell that holds the selected value (an
// object's entry or a block element), or `temp` holding the value when it is
// not stored anywhere.
Value* selectStored(Value* cell, const Value& sel, Value& temp) {
  const Value c = *cell;
  if (c.type == Type::Object) {
    if (!isWordType(sel.type)) raiseError("no-field", "?");
    int32_t slot = findSlot(c.u.context, sel.u.word.sym);
    if (slot < 0) raiseError("no-field", spellingOf(sel));
    return &c.u.context->values[slot];
  }
  if (c.type == Type::Block || c.type == Type::Paren) {
    if (sel.type == Type::Integer) return &c.u.series->mutableCells()[elementIndex(c, sel.u.i)];
    if (!isWordType(sel.type)) return cell;
    int32_t i = indexAfterEqual(c, sel);
    if (i < 0) raiseError("no-field", spellingOf(sel));
    return &c.u.series->mutableCells()[i];
  }
  temp = selectStrict(c, sel);
  return &temp;
}

int64_t integerOrZero(const Value& v) { return v.type == Type::Integer ? v.u.i : 0; }

void setPairComponent(Value& pair, const Value& sel, const Value& v) {
  int64_t n = v.type == Type::Decimal ? natives::roundHalfAway(v.u.d) : integerOrZero(v);
  if (canonOf(sel) == fieldNames().x) pair.u.pair.x = n;
  else if (canonOf(sel) == fieldNames().y) pair.u.pair.y = n;
  else raiseError("no-field", spellingOf(sel));
}

// year, month, day, date, zone and time of a stored date.
void setDateField(Value& d, const Value& sel, const Value& v) {
  const FieldNames& f = fieldNames();
  const Symbol* name = canonOf(sel);
  if (name == f.year || name == f.month || name == f.day) {
    if (v.type != Type::Integer) raiseError("invalid-arg", name->text);
    int64_t year;
    int month, day;
    civilFromDays(d.u.date.day, year, month, day);
    int64_t y = name == f.year ? v.u.i : year;
    int64_t m = name == f.month ? v.u.i : month;
    int64_t dd = name == f.day ? v.u.i : day;
    d.u.date.day = dayNumberOf(y, m, dd);
  } else if (name == f.date) {
    if (v.type != Type::Date) raiseError("invalid-arg", "date");
    d.u.date.day = v.u.date.day;
  } else if (name == f.zone) {
    // Zones beyond the 32-bit minutes field saturate.
    auto minutes = [](__int128 m) { return (int32_t)std::clamp<__int128>(m, INT32_MIN, INT32_MAX); };
    if (v.type == Type::Time) d.index = minutes(v.u.time.seconds / 60);
    else if (v.type == Type::Date) d.index = dateZone(v);
    else if (v.type == Type::Integer) d.index = minutes((__int128)v.u.i * 60);
    else raiseError("invalid-arg", "zone");
  } else if (name == f.time) {
    __int128 nanos;  // any 64-bit count of seconds in nanoseconds
    switch (v.type) {
      case Type::None:
        d.u.date.nanosOfDay = 0;
        d.index = 0;
        d.flags &= (uint8_t)~kDateHasTime;
        return;
      case Type::Time:
        nanos = natives::totalNanos(v);
        break;
      case Type::Date:
        nanos = v.u.date.nanosOfDay;
        break;
      case Type::Integer:
        nanos = (__int128)v.u.i * kNanosPerSecond;
        break;
      case Type::Decimal: {
        double whole = std::floor(v.u.d);
        nanos = (__int128)natives::truncateSaturating(whole) * kNanosPerSecond +
                natives::roundHalfAway((v.u.d - whole) * 1e9);
        break;
      }
      default:
        raiseError("invalid-arg", "time");
    }
    // Whole days outside 0..24 hours carry into the day number, so a
    // negative or long time still gives a real time of day.
    constexpr int64_t kNanosPerDay = 86400 * kNanosPerSecond;
    __int128 days = nanos / kNanosPerDay - (nanos % kNanosPerDay < 0 ? 1 : 0);
    d.u.date.day = clampDayNumber(d.u.date.day + days);
    d.u.date.nanosOfDay = (int64_t)(nanos - days * kNanosPerDay);
    d.flags |= kDateHasTime;
  } else {
    raiseError("no-field", spellingOf(sel));
  }
}

// Byte i of a string or binary: a char's or integer's byte, else the first
// character of the formed value.
void setByte(const Value& series, int64_t i, const Value& v) {
  uint8_t byte;
  if (v.type == Type::Char) byte = v.u.bytes[0];
  else if (v.type == Type::Integer) byte = (uint8_t)v.u.i;
  else byte = (uint8_t)text::formText(v).c_str()[0];
  series.u.series->bytes()[elementIndex(series, i)] = byte;
}

void setPixel(const Value& image, int64_t i, const Value& v) {
  ImagePixels px = pixelsOf(image);
  if (v.type != Type::Tuple || i < 1 || i > (int64_t)px.width * px.height) return;
  uint8_t* p = px.pixels + (i - 1) * 4;
  for (int k = 0; k < 3; k++) p[k] = v.u.bytes[k];
  p[3] = v.len >= 4 ? v.u.bytes[3] : 0;
}

// The last element of a set-path applied to the stored container.
void storeLast(Value& cell, const Value& sel, const Value& v) {
  bool word = isWordType(sel.type);
  bool index = sel.type == Type::Integer;
  switch (cell.type) {
    case Type::Object:
      if (word) putEntry(cell.u.context, sel.u.word.sym, v);
      return;
    case Type::Struct:
      if (sel.type != Type::Word) return;
      if (!gPathHooks.writeStructField || !gPathHooks.writeStructField(cell, sel.u.word.sym, v))
        raiseError("no-field", spellingOf(sel));
      return;
    case Type::Pair:
      if (word) setPairComponent(cell, sel, v);
      return;
    case Type::Tuple:
      if (!index) return;
      if (sel.u.i < 1 || sel.u.i > kMaxTupleLength) raiseError("out-of-range");
      cell.u.bytes[sel.u.i - 1] = (uint8_t)integerOrZero(v);
      return;
    case Type::Block:
      if (word) {
        int32_t i = indexAfterEqual(cell, sel);
        if (i >= 0) {
          cell.u.series->mutableCells()[i] = v;
        } else {
          Series* s = cell.u.series;  // appending may move the cells, not the series
          appendCell(s, sel);
          appendCell(s, v);
        }
        return;
      }
      [[fallthrough]];
    case Type::Paren:
      if (index) cell.u.series->mutableCells()[elementIndex(cell, sel.u.i)] = v;
      return;
    case Type::String:
    case Type::Binary:
      if (index) setByte(cell, sel.u.i, v);
      return;
    case Type::Image:
      if (index) setPixel(cell, sel.u.i, v);
      return;
    case Type::Date:
      if (word) setDateField(cell, sel, v);
      return;
    default:
      return;
  }
}

// The entry of the commonest path, `word/field` with the word naming an
// object that has the field, holding no function; null for any other path
// (the full walk then gives its value, call or error).
[[gnu::always_inline]] inline const Value* objectFieldOf(const Series* s) {
  if (s->length != 2) return nullptr;
  Value* cells = s->cacheCells();
  if (cells[0].type != Type::Word || cells[1].type != Type::Word) return nullptr;
  const Value* head = resolveWordCell(cells[0]);
  if (!head || head->type != Type::Object) return nullptr;
  const Value* field = entryForWordCell(head->u.context, cells[1]);
  return field && !isFunctionType(field->type) ? field : nullptr;
}

}  // namespace

Value evalPath(const Value& path, const Value& block, int32_t& pos) {
  const Series* s = path.u.series;
  if (const Value* field = objectFieldOf(s)) return *field;
  if (s->length == 0) return makeNone();
  Value& head = s->cacheCells()[0];
  Value v;
  if (head.type == Type::Word) {
    Value* found = resolveWordCell(head);
    if (!found) raiseError("not-defined", spellingOf(head));
    v = *found;
    if (isFunctionType(v.type)) return callWithRefinements(v, s, 1, block, pos);
  } else {
    v = evalSingle(head);
  }
  for (int32_t i = 1; i < s->length; i++) {
    bool fromObject = v.type == Type::Object;
    Value& element = s->cacheCells()[i];
    if (fromObject && element.type == Type::Word) {  // the common object field, through the cell's slot cache
      Value* field = entryForWordCell(v.u.context, element);
      if (!field) raiseError("no-field", spellingOf(element));
      v = *field;
    } else {
      v = selectStrict(v, selectorOf(element));
    }
    if (fromObject && isFunctionType(v.type)) return callWithRefinements(v, s, i + 1, block, pos);
  }
  return v;
}

Value evalGetPath(const Value& path) {
  const Series* s = path.u.series;
  if (s->length == 0) return makeNone();
  const Value head = s->cells()[0];
  Value v;
  if (head.type == Type::Word || head.type == Type::GetWord) {
    Value* found = resolveWord(head);
    v = found ? *found : makeNone();
  } else {
    v = evalSingle(head);
  }
  for (int32_t i = 1; i < s->length; i++) v = selectForgiving(v, selectorOf(s->cacheCells()[i]));
  return v;
}

Value evalSetPath(const Value& path, const Value& v) {
  const Series* s = path.u.series;
  if (s->length < 2) return v;
  Value& head = s->cacheCells()[0];
  Value temp = makeNone();
  Value* cell = &temp;
  if (head.type == Type::Word || head.type == Type::GetWord) {
    Value* found = resolveWordCell(head);
    if (!found) return v;
    if (head.type == Type::Word) cell = found;
    else temp = *found;
  } else {
    temp = evalSingle(head);
  }
  for (int32_t i = 1; i < s->length - 1; i++) cell = selectStored(cell, selectorOf(s->cacheCells()[i]), temp);
  Value& last = s->cacheCells()[s->length - 1];
  if (cell->type == Type::Object && last.type == Type::Word)  // an existing field, through the cell's slot cache
    if (Value* field = entryForWordCell(cell->u.context, last)) {
      *field = v;
      return v;
    }
  storeLast(*cell, selectorOf(last), v);
  return v;
}

}  // namespace eval
