// Series modification: insert, append, change, remove, clear and copy, and
// the /part range rule they share. Every insertion or replacement opens its
// gap with one move of the tail, whatever /dup repeats.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include "core/context.h"
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "image/image_hooks.h"
#include "natives/series.h"
#include "text/mold.h"

namespace natives {
using core::ElemKind;
using core::Series;

namespace {

// Longest series a modification may produce: lengths are 32-bit.
constexpr int64_t kMaxSeriesLength = INT32_MAX - 1;
constexpr int kMaxPortHandlers = 4;  // the network and sound layers

PortInsertHandler gPortHandlers[kMaxPortHandlers];
int gPortHandlerCount = 0;

bool sameSeries(const Value& a, const Value& b) {
  return core::isSeriesType(b.type) && a.u.series == b.u.series;
}

}  // namespace

int64_t rangeCount(const Value& s, const Value& range, const char* native) {
  if (range.type == Type::Integer) return std::max<int64_t>(0, range.u.i);
  if (!core::isSeriesType(range.type)) core::raiseExpectArg(native, "range", "integer! series!");
  if (sameSeries(s, range)) return std::max<int64_t>(0, core::seriesPos(range) - core::seriesPos(s));
  return core::seriesRemaining(range);
}

void addPortInsertHandler(PortInsertHandler handler) {
  if (gPortHandlerCount < kMaxPortHandlers) gPortHandlers[gPortHandlerCount++] = handler;
}

bool insertIntoPort(Value& out, const Value& port, const Value& value) {
  for (int i = 0; i < gPortHandlerCount; i++)
    if (gPortHandlers[i](out, port, value)) return true;
  return false;
}

namespace {

size_t elemSize(const Series* s) { return s->kind == ElemKind::Cells ? sizeof(Value) : 1; }

// Replaces `removed` elements at pos by a gap of `inserted` elements, moving
// the tail once, and returns the gap's address; the caller fills it.
char* spliceGap(Series* s, int32_t pos, int32_t removed, int64_t inserted) {
  int32_t oldLength = s->length;
  int64_t newLength = (int64_t)oldLength - removed + inserted;
  if (newLength > kMaxSeriesLength) core::raiseError("out-of-range");
  core::growSeries(s, (int32_t)newLength);
  size_t es = elemSize(s);
  s->noteChange();
  char* d = static_cast<char*>(s->data);
  std::memmove(d + es * (size_t)(pos + inserted), d + es * (size_t)(pos + removed),
               es * (size_t)(oldLength - pos - removed));
  s->length = (int32_t)newLength;
  if (s->kind == ElemKind::Text) s->chars()[newLength] = 0;
  if (s->kind == ElemKind::Cells && newLength < oldLength)  // drop stale references
    std::memset(d + es * (size_t)newLength, 0, es * (size_t)(oldLength - newLength));
  return d + es * (size_t)pos;
}

// Puts k copies of n elements at pos in place of `removed` elements. The
// elements may come from s itself (a text inserted into itself): they are
// copied first, as opening the gap moves them. The copy is scanned memory,
// since for cells it may hold the only references to removed values.
void spliceRepeated(Series* s, int32_t pos, int32_t removed, const void* src, int64_t n, int64_t k) {
  if (n > 0 && k > kMaxSeriesLength / n) core::raiseError("out-of-range");
  size_t bytes = elemSize(s) * (size_t)n;
  const char* from = static_cast<const char*>(src);
  const char* data = static_cast<const char*>(s->data);
  if (bytes && from < data + elemSize(s) * (size_t)s->capacity && from + bytes > data) {
    void* copy = core::gcAlloc(bytes);
    std::memcpy(copy, src, bytes);
    src = copy;
  }
  char* gap = spliceGap(s, pos, removed, n * k);
  if (bytes == 0) return;
  // One copy, then the filled part doubled: large repeats at memory speed.
  std::memcpy(gap, src, bytes);
  for (size_t done = bytes, total = bytes * (size_t)k; done < total;) {
    size_t more = std::min(done, total - done);
    std::memcpy(gap + done, gap, more);
    done += more;
  }
}

// The values a block series receives: those of a block value from its
// position (unless /only), else the value itself; at most `limit` of them.
struct CellSource {
  const Value* cells;
  int64_t count;
  CellSource(const Value& value, bool only, int64_t limit) {
    if (value.type == Type::Block && !only) {
      cells = core::blockAt(value);
      count = std::min<int64_t>(core::seriesRemaining(value), limit);
    } else {
      cells = &value;
      count = std::min<int64_t>(1, limit);
    }
  }
};

// The text a value gives a string series: its formed text, or for a block
// the formed texts of its values from its position, joined without spaces.
std::string textToInsert(const Value& value) {
  if (value.type != Type::Block) return text::formText(value);
  Series* out = core::createSeries(ElemKind::Text, 32);
  const Value* cells = core::blockAt(value);
  for (int32_t i = 0, n = core::seriesRemaining(value); i < n; i++)
    text::writeValue(out, cells[i], text::MoldMode::Form);
  return std::string(out->view());
}

// The bytes a value gives a binary series: a binary's or a text's bytes from
// its position (issues excepted), a char's byte, else its formed text.
std::string bytesToInsert(const Value& value) {
  switch (value.type) {
    case Type::Binary:
    case Type::String:
    case Type::File:
    case Type::Url:
    case Type::Email:
    case Type::Tag: return std::string(core::textOf(value));
    case Type::Char: return std::string(1, (char)value.u.bytes[0]);
    default: return text::formText(value);
  }
}

// The bytes inserted into a text or binary series. Text values whose formed
// text is their own characters are read in place; others are formed into
// `formed`, which the result then views.
// Chars and integers are written into `formed`'s small buffer, with no
// allocation, as they are the most common values appended to text.
struct FormedBytes {
  char small[24];
  std::string text;
};

std::string_view insertedBytes(Type seriesType, const Value& value, FormedBytes& formed) {
  if (seriesType == Type::Binary) return formed.text = bytesToInsert(value);
  switch (value.type) {
    case Type::String:
    case Type::File:
    case Type::Url:
    case Type::Email:
    case Type::Issue: return core::textOf(value);
    case Type::Char:
      formed.small[0] = (char)value.u.bytes[0];
      return {formed.small, 1};
    case Type::Integer: {
      auto end = std::to_chars(formed.small, formed.small + sizeof formed.small, value.u.i).ptr;
      return {formed.small, (size_t)(end - formed.small)};
    }
    default: return formed.text = textToInsert(value);
  }
}

bool isInsertText(Type t) { return t == Type::String || t == Type::File || t == Type::Url || t == Type::Email; }

Value at(const Value& s, int64_t pos) {
  Value out = s;
  out.index = (int32_t)pos;
  return out;
}

// The /dup count, 1 without /dup.
int64_t dupCount(Value* args, int count, const char* native) {
  int slot;
  if (!eval::hasRefinement(args, count, "dup", &slot)) return 1;
  if (args[slot].type != Type::Integer) core::raiseExpectArg(native, "count", "integer!");
  return args[slot].u.i;
}

// insert series value /part range /only /dup count: the values go in at the
// position; the result is the series just after them (a binary stays at
// the position). /part limits the values taken from value.
void nInsert(Value& out, Value* args, int count) {
  const Value& series = args[0];
  const Value& value = args[1];
  out = series;
  int64_t k = dupCount(args, count, "insert");
  int partSlot;
  int64_t limit = INT64_MAX;
  if (eval::hasRefinement(args, count, "part", &partSlot)) limit = rangeCount(value, args[partSlot], "insert");
  if (series.type == Type::Object) {
    if (!insertIntoPort(out, series, value)) out = series;
    return;
  }
  if (!isPositionSeries(series.type)) core::raiseExpectArg("insert", "series", "series! port!");
  if (k < 1) return;
  if (series.type == Type::Block || series.type == Type::Paren) {
    Series* s = series.u.series;
    int32_t p = core::seriesPos(series);
    CellSource src(value, eval::hasRefinement(args, count, "only"), limit);
    spliceRepeated(s, p, 0, src.cells, src.count, k);
    out = at(series, p + src.count * k);
  } else if (isInsertText(series.type) || series.type == Type::Binary) {
    int32_t p = core::seriesPos(series);
    FormedBytes formed;
    std::string_view bytes = insertedBytes(series.type, value, formed);
    if ((int64_t)bytes.size() > limit) bytes = bytes.substr(0, (size_t)limit);
    spliceRepeated(series.u.series, p, 0, bytes.data(), (int64_t)bytes.size(), k);
    if (series.type != Type::Binary) out = at(series, p + (int64_t)bytes.size() * k);
  }
}

// append series value: at the tail; the result is the series as passed.
void nAppend(Value& out, Value* args, int) {
  const Value& series = args[0];
  const Value& value = args[1];
  out = series;
  if (series.type == Type::Block) {
    Series* s = series.u.series;
    CellSource src(value, false, INT64_MAX);
    spliceRepeated(s, s->length, 0, src.cells, src.count, 1);
  } else if (isInsertText(series.type) || series.type == Type::Binary) {
    FormedBytes formed;
    std::string_view bytes = series.type == Type::Binary || value.type != Type::Block
                                 ? insertedBytes(series.type, value, formed)
                                 : std::string_view(formed.text = text::formText(value));
    core::appendBytes(series.u.series, bytes.data(), bytes.size());
  }
}

// change series value /part range /only /dup count: replaces one value (or
// the /part count) by the new values, /dup times over; the result is the
// series just after the new values. Strings ignore /only and /dup.
void nChange(Value& out, Value* args, int count) {
  const Value& series = args[0];
  const Value& value = args[1];
  if (!isPositionSeries(series.type)) core::raiseExpectArg("change", "series", "series!");
  int32_t p = series.type == Type::Image ? series.index : core::seriesPos(series);
  out = at(series, p);
  int partSlot;
  int64_t part = 1;
  if (eval::hasRefinement(args, count, "part", &partSlot)) part = rangeCount(series, args[partSlot], "change");
  if (series.type != Type::Block && series.type != Type::Paren && series.type != Type::String) return;
  Series* s = series.u.series;
  if (series.type != Type::String) {
    int64_t k = dupCount(args, count, "change");
    if (k < 1) return;
    CellSource src(value, eval::hasRefinement(args, count, "only"), INT64_MAX);
    // k rounds each remove `part` values and insert the new ones: together
    // they take k * part values (up to the tail) and put k copies in.
    int64_t avail = s->length - p;
    int64_t removed = part > 0 && k > avail / part ? avail : std::min(avail, part * k);
    spliceRepeated(s, p, (int32_t)removed, src.cells, src.count, k);
    out = at(series, p + src.count * k);
  } else {
    std::string text = textToInsert(value);
    int32_t removed = (int32_t)std::min<int64_t>(s->length - p, part);
    spliceRepeated(s, p, removed, text.data(), (int64_t)text.size(), 1);
    out = at(series, p + (int64_t)text.size());
  }
}

// remove series /part range: the result is the series as passed.
void nRemove(Value& out, Value* args, int count) {
  const Value& series = args[0];
  out = series;
  if (!isElementSeries(series.type)) return;
  int partSlot;
  int64_t n = 1;
  if (eval::hasRefinement(args, count, "part", &partSlot)) n = rangeCount(series, args[partSlot], "remove");
  int32_t p = core::seriesPos(series);
  core::removeElements(series.u.series, p, (int32_t)std::min<int64_t>(n, series.u.series->length - p));
}

// clear series: drops everything from the position on.
void nClear(Value& out, Value* args, int) {
  const Value& series = args[0];
  out = series;
  if (!isElementSeries(series.type)) return;
  int32_t p = core::seriesPos(series);
  core::removeElements(series.u.series, p, series.u.series->length - p);
}

Value copyValues(const Value& v, int64_t limit) {
  int32_t n = (int32_t)std::min<int64_t>(core::seriesRemaining(v), limit);
  return core::makeSeriesValue(v.type, core::copySeriesPart(v.u.series, core::seriesPos(v), n));
}

// A new object with the same parent and the same entries; its `self` refers
// to the new object.
Value copyObject(const Value& obj) {
  const core::Context* old = obj.u.context;
  core::Context* ctx = core::newContext(old->parent, std::max(old->count, 1));
  for (int32_t i = 0; i < old->count; i++) core::appendEntry(ctx, old->names[i], old->values[i]);
  Value out = core::makeObject(ctx);
  Value* self = core::findValue(ctx, core::intern("self"));
  if (self && self->type == Type::Object && self->u.context == old) *self = out;
  return out;
}

// A new image with the same pixels (an image without a record is returned).
Value copyImage(const Value& v) {
  if (!v.u.image) return v;
  if (!image::imageHooks().copy) raiseUnavailable("image!");
  return image::imageHooks().copy(v);
}

Value plainCopy(const Value& v) {
  if (isElementSeries(v.type)) return copyValues(v, INT64_MAX);
  if (v.type == Type::Object) return copyObject(v);
  if (v.type == Type::Image) return copyImage(v);
  return v;
}

// copy value /part range /deep: a new series at its head holding the values
// from the position (/part: at most the range's count); /deep also copies,
// one level down, the strings, binaries, blocks, parens and objects of a
// block. An object is copied slot by slot; other values are returned.
void nCopy(Value& out, Value* args, int count) {
  const Value& v = args[0];
  if (!isElementSeries(v.type)) {
    out = v.type == Type::Object ? copyObject(v) : v.type == Type::Image ? copyImage(v) : v;
    return;
  }
  int partSlot;
  int64_t limit = INT64_MAX;
  if (eval::hasRefinement(args, count, "part", &partSlot)) limit = rangeCount(v, args[partSlot], "copy");
  out = copyValues(v, limit);
  if ((v.type == Type::Block || v.type == Type::Paren) && eval::hasRefinement(args, count, "deep")) {
    Series* s = out.u.series;
    for (int32_t i = 0; i < s->length; i++) {
      Value& cell = s->mutableCells()[i];
      if (cell.type == Type::String || cell.type == Type::Binary || cell.type == Type::Block ||
          cell.type == Type::Paren || cell.type == Type::Object)
        cell = plainCopy(cell);
    }
  }
}

// The work of the library's `append`: insert-at-tail series value only dup
// count puts the values at the tail (as a block when `only`, `count` times
// when `dup`) and returns the series at its head.
void nInsertAtTail(Value& out, Value* args, int count) {
  const Value& series = args[0];
  const Value& value = args[1];
  bool only = count > 2 && isTrue(args[2]);
  int64_t k = 1;
  if (count > 3 && isTrue(args[3])) {
    if (count < 5 || args[4].type != Type::Integer) core::raiseExpectArg("append", "count", "integer!");
    k = args[4].u.i;
  }
  if (series.type == Type::Object) {
    if (!insertIntoPort(out, series, value)) out = series;
    return;
  }
  if (!isPositionSeries(series.type)) core::raiseExpectArg("append", "series", "series! port!");
  out = at(series, 0);
  if (k < 1) return;
  Series* s = series.u.series;
  if (series.type == Type::Block || series.type == Type::Paren) {
    if (k == 1 && (only || value.type != Type::Block)) {  // the common case: one value
      if (s->length > kMaxSeriesLength - 1) core::raiseError("out-of-range");
      core::appendCell(s, value);
      return;
    }
    CellSource src(value, only, INT64_MAX);
    spliceRepeated(s, s->length, 0, src.cells, src.count, k);
  } else if (isInsertText(series.type) || series.type == Type::Binary) {
    FormedBytes formed;
    std::string_view bytes = insertedBytes(series.type, value, formed);
    if (k == 1) {
      if ((int64_t)s->length + (int64_t)bytes.size() > kMaxSeriesLength) core::raiseError("out-of-range");
      core::appendBytes(s, bytes.data(), bytes.size());
    } else {
      spliceRepeated(s, s->length, 0, bytes.data(), (int64_t)bytes.size(), k);
    }
  }
}

const eval::NativeImpl kSeriesModifyNatives[] = {
    {"insert-at-tail", nInsertAtTail},
    {"insert", nInsert},
    {"append", nAppend},
    {"change", nChange},
    {"remove", nRemove},
    {"clear", nClear},
    {"copy", nCopy},
};
NATIVE_LIST(kSeriesModifyNatives);

}  // namespace
}  // namespace natives
