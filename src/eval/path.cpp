// Path evaluation (provisional: object fields, block indexes and function
// refinements; the full selection tables come with the path work).
#include "eval/path.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"

namespace eval {
using namespace core;

namespace {
Value firstElement(const Value& path, bool forgiving) {
  const Value& head = path.u.series->cells()[0];
  if (head.type == Type::Word) {
    Value* found = resolveWord(head);
    if (!found) {
      if (forgiving) return makeNone();
      raiseError("not-defined", head.u.word.sym->text);
    }
    return *found;
  }
  return evalSingle(head);
}

Value selectOne(const Value& container, const Value& sel, bool forgiving) {
  if (container.type == Type::Object && isWordType(sel.type)) {
    Value* f = findValue(container.u.context, sel.u.word.sym);
    if (f) return *f;
    if (forgiving) return makeNone();
    raiseError("no-field", sel.u.word.sym->text);
  }
  if (container.type == Type::Block && sel.type == Type::Integer) {
    int64_t i = sel.u.i;
    if (i >= 1 && i <= seriesRemaining(container)) return blockAt(container)[i - 1];
    if (forgiving) return container;
    raiseError("out-of-range");
  }
  if (forgiving) return container;
  raiseError("invalid-path", isWordType(sel.type) ? sel.u.word.sym->text : "path");
}

void queueRefinements(const Series* s, int32_t from) {
  gEval.pendingCount = 0;
  for (int32_t i = from; i < s->length && gEval.pendingCount < 32; i++)
    if (s->cells()[i].type == Type::Word) gEval.pending[gEval.pendingCount++] = s->cells()[i].u.word.sym;
}
}  // namespace

Value evalPath(const Value& path, const Value& block, int32_t& pos) {
  const Series* s = path.u.series;
  if (s->length == 0) return makeNone();
  Value v = firstElement(path, false);
  for (int32_t i = 1;; i++) {
    if (isFunctionType(v.type)) {
      queueRefinements(s, i);
      return callWithGathering(v, block, pos);
    }
    if (i >= s->length) return v;
    v = selectOne(v, s->cells()[i], false);
  }
}

Value evalGetPath(const Value& path) {
  const Series* s = path.u.series;
  if (s->length == 0) return makeNone();
  Value v = firstElement(path, true);
  for (int32_t i = 1; i < s->length; i++) v = selectOne(v, s->cells()[i], true);
  return v;
}

Value evalSetPath(const Value& path, const Value& v) {
  const Series* s = path.u.series;
  if (s->length < 2) return v;
  Value c = firstElement(path, true);
  for (int32_t i = 1; i < s->length - 1; i++) c = selectOne(c, s->cells()[i], false);
  const Value& last = s->cells()[s->length - 1];
  if (c.type == Type::Object && isWordType(last.type)) putEntry(c.u.context, last.u.word.sym, v);
  return v;
}

}  // namespace eval
