// Object creation: self, set-word collection and binding, evaluation of the
// spec in the new context, and copying from a prototype.
#include "eval/object.h"
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/registry.h"

namespace eval {
using namespace core;

namespace {

constexpr int kMaxSetWords = 512;  // top-level set-words collected from a spec

// The slot of the entry of ctx named like word, or -1. The slot the word
// carries is tried first: a spec run for many objects of one layout was
// bound to the previous one's entry at the same place.
inline int32_t slotByHint(const Context* ctx, const Value& word) {
  uint32_t hint = (uint32_t)word.index;
  if (hint < (uint32_t)ctx->count && !ctx->hasDuplicates && ctx->names[hint]->canon == word.u.word.sym->canon)
    return (int32_t)hint;
  return findSlot(ctx, word.u.word.sym);
}

// Binds words of the spec (deeply) that name an entry of ctx or one of the
// collected set-words.
void bindSpec(const Value& block, Context* ctx) {
  Series* s = block.u.series;
  Value* cells = s->mutableCells();
  for (int32_t i = 0; i < s->length; i++) {
    Value& v = cells[i];
    if (v.type == Type::Word || v.type == Type::SetWord || v.type == Type::GetWord) {
      int32_t slot = slotByHint(ctx, v);
      if (slot >= 0) {
        v.u.word.binding = ctx;
        v.index = slot;
      }
    } else if (isBlockType(v.type)) {
      DepthGuard guard;
      bindSpec(v, ctx);
    }
  }
}

// Strings, binaries, blocks and parens are copied at every level of nesting.
Value deepCopyData(const Value& v) {
  switch (v.type) {
    case Type::String:
    case Type::Binary: {
      Value out = v;
      out.u.series = copySeriesPart(v.u.series, 0, v.u.series->length);
      return out;
    }
    case Type::Block:
    case Type::Paren: {
      Value out = v;
      out.u.series = copySeriesPart(v.u.series, 0, v.u.series->length);
      Series* s = out.u.series;
      DepthGuard guard;
      for (int32_t i = 0; i < s->length; i++) s->mutableCells()[i] = deepCopyData(s->cells()[i]);
      return out;
    }
    default:
      return v;
  }
}

inline Value copyEntryValue(const Value& v, Context* oldObject, Context* newObject) {
  if (!isSeriesType(v.type) && v.type != Type::Function) return v;  // shared as it is
  if (v.type == Type::Function)
    return makeFunctionValue(Type::Function, cloneFunctionForObject(v.u.func, oldObject, newObject));
  return deepCopyData(v);
}

}  // namespace

Value makeObjectFromSpec(const Value& spec, Context* prototype) {
  static Symbol* const self = intern("self");
  // Room for the prototype's fields, self and the spec's set-words the
  // prototype lacks, so that a small object is one allocation. The spec's
  // words carry the slots of the previous object made from it.
  const int32_t selfSlot = prototype ? findSlot(prototype, self) : -1;
  int32_t room = prototype ? prototype->count + (selfSlot < 0) : 1;
  if (spec.type == Type::Block)
    for (int32_t i = 0; i < spec.u.series->length && i < kMaxSetWords; i++) {
      const Value& v = spec.u.series->cells()[i];
      if (v.type == Type::SetWord && (!prototype || slotByHint(prototype, v) < 0)) room++;
    }
  Context* ctx;
  if (prototype) {
    // The new object has the prototype's layout until its spec adds a field.
    ctx = newContextFrom(gEval.current, prototype, room);
    for (int32_t i = 0; i < ctx->count; i++) ctx->values[i] = copyEntryValue(ctx->values[i], prototype, ctx);
    if (selfSlot >= 0) ctx->values[selfSlot] = makeObject(ctx);
    else appendEntry(ctx, self, makeObject(ctx));
  } else {
    ctx = newContext(gEval.current, room);
    appendEntry(ctx, self, makeObject(ctx));
  }
  if (spec.type != Type::Block) return makeObject(ctx);
  Series* s = spec.u.series;
  int collected = 0;
  for (int32_t i = 0; i < s->length && collected < kMaxSetWords; i++) {
    const Value& v = s->cells()[i];
    if (v.type != Type::SetWord) continue;
    collected++;
    if (slotByHint(ctx, v) < 0) appendEntry(ctx, v.u.word.sym, makeNone());
  }
  bindSpec(spec, ctx);
  Context* saved = gEval.current;
  gEval.current = ctx;
  try {
    int32_t pos = 0;
    while (pos < s->length) {
      const Value v = s->cells()[pos];
      if (v.type == Type::SetWord) {
        Symbol* name = v.u.word.sym;
        pos++;
        Value r = evalExpression(spec, pos);
        if (r.type == Type::Native && r.u.func->nativeIndex == -1) resolveNativeName(r.u.func, name);
        else if (r.type == Type::Function && !r.u.func->name) r.u.func->name = name;
        // The set-word was bound to its entry above; the slot it carries is
        // checked, since the spec may have added or rebound entries meanwhile.
        if (v.u.word.binding == ctx && !ctx->hasDuplicates && (uint32_t)v.index < (uint32_t)ctx->count &&
            ctx->names[v.index]->canon == name->canon)
          ctx->values[v.index] = r;
        else
          putEntry(ctx, name, r);
      } else {
        evalExpression(spec, pos);
      }
    }
  } catch (...) {
    gEval.current = saved;
    throw;
  }
  gEval.current = saved;
  return makeObject(ctx);
}

bool isPortObject(const Value& v) {
  if (v.type != Type::Object) return false;
  static Symbol* const portMark = intern("__port");
  Value* p = findValue(v.u.context, portMark);
  return p && p->type == Type::Logic && p->u.flag;
}

}  // namespace eval
