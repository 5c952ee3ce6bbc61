// User functions: spec parsing, making (own context, body binding), calling
// with save-and-restore of the own context, and cloning for objects.
#include "eval/function.h"
#include <algorithm>
#include <cstring>
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "eval/cell_stack.h"
#include "eval/decoded.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "eval/user_call.h"

namespace eval {
using namespace core;

namespace {

// At most N items collected on the stack: spec parsing gathers parameters
// into these (their limits bound them) and copies each list once, where a
// growing collected vector would cost an allocation and a free per growth.
template <class T, int N>
struct BoundedList {
  T items[N];
  int count = 0;
  int size() const { return count; }
  void push_back(const T& item) { items[count++] = item; }
  T& back() { return items[count - 1]; }
  T* begin() { return items; }
  T* end() { return items + count; }
};

template <class T, int N>
T* copyArray(const BoundedList<T, N>& list) {
  if (list.count == 0) return nullptr;
  T* p = static_cast<T*>(gcAllocAtomic(sizeof(T) * list.count));
  std::memcpy(p, list.items, sizeof(T) * list.count);
  return p;
}

bool isLocalRefinement(const Symbol* s) { return s->canon == intern("local")->canon; }

// The binding of the first bound word found depth first, or null.
Context* firstBinding(const Value& block, int depth = 0) {
  if (!isBlockType(block.type) || depth > 1000) return nullptr;
  const Series* s = block.u.series;
  for (int32_t i = 0; i < s->length; i++) {
    const Value& v = s->cells()[i];
    if ((v.type == Type::Word || v.type == Type::SetWord || v.type == Type::GetWord) && v.u.word.binding)
      return v.u.word.binding;
    if (isBlockType(v.type))
      if (Context* c = firstBinding(v, depth + 1)) return c;
  }
  return nullptr;
}

// The current context, looking through the own contexts of running function
// constructors (func, does, ...) to the context their caller was in.
Context* callingContext() {
  Context* c = gEval.current;
  while (c && c->owner && c->owner->transparent && c->caller) c = c->caller;
  return c;
}

// Marks a function whose body is `do <native> a :b ...` naming each frame
// slot once, in order, as forwarding its frame to that native.
void detectForwarding(FunctionRecord* f) {
  const Value& body = f->body;
  int n = f->frameSize;
  Context* own = f->ownContext;
  if (body.type != Type::Block || n > 64 || own->hasDuplicates || body.u.series->length != n + 2) return;
  const Value* cells = body.u.series->cells();
  static const Symbol* const doName = intern("do")->canon;
  if (cells[0].type != Type::Word || cells[0].u.word.sym->canon != doName) return;
  if (cells[1].type != Type::Native) return;
  FunctionRecord* native = cells[1].u.func;
  // The native must take every slot as an argument evaluated from one
  // expression, with no refinements of its own.
  if (!native->impl || !native->quickFrame || native->refineCount != 0 || native->paramCount != n) return;
  uint64_t flagSlots = 0;
  for (int r = 0; r < f->refineCount; r++) flagSlots |= 1ull << f->refines[r].flagSlot;
  uint64_t checked = 0;
  for (int i = 0; i < n; i++) {
    const Value& w = cells[2 + i];
    if ((w.type != Type::Word && w.type != Type::GetWord) || w.u.word.binding != own || w.index != i) return;
    // Refinement flags are always none or true; other slots named by a
    // plain word must not hold a function when the call is forwarded.
    if (w.type == Type::Word && !(flagSlots & (1ull << i))) checked |= 1ull << i;
  }
  if (!decodeBlock(body.u.series)) return;
  f->forwardNative = native;
  f->forwardCheckedSlots = checked;
  f->forwardBodyCode = body.u.series->code;
}

}  // namespace

void parseSpec(FunctionRecord* f, const Value& spec) {
  BoundedList<Param, kMaxParams> params;
  BoundedList<Param, kMaxRefinementArgs> refineArgs;
  BoundedList<Refinement, kMaxRefinements> refines;
  BoundedList<Symbol*, kMaxLocals> locals;
  if (spec.type == Type::Block) {
    bool inLocals = false;
    Refinement* current = nullptr;
    bool ignoring = false;  // arguments of refinements past the limit
    const Series* s = spec.u.series;
    for (int32_t i = 0; i < s->length; i++) {
      const Value& v = s->cells()[i];
      if (v.type == Type::Refinement) {
        if (isLocalRefinement(v.u.word.sym)) { inLocals = true; current = nullptr; ignoring = false; continue; }
        inLocals = false;
        if ((int)refines.size() < kMaxRefinements) {
          refines.push_back(Refinement{v.u.word.sym, (int32_t)refineArgs.size(), 0, 0});
          current = &refines.back();
          ignoring = false;
        } else {
          current = nullptr;
          ignoring = true;
        }
        continue;
      }
      int8_t mode;
      if (v.type == Type::Word) mode = kArgEvaluated;
      else if (v.type == Type::LitWord) mode = kArgLiteral;
      else if (v.type == Type::GetWord) mode = kArgGet;
      else continue;
      if (inLocals) {
        if ((int)locals.size() < kMaxLocals) locals.push_back(v.u.word.sym);
      } else if (ignoring) {
        continue;
      } else if (!current) {
        if ((int)params.size() < kMaxParams) params.push_back(Param{v.u.word.sym, mode});
      } else if ((int)refineArgs.size() < kMaxRefinementArgs) {
        refineArgs.push_back(Param{v.u.word.sym, mode});
        current->argCount++;
      }
    }
  }
  f->paramCount = (int32_t)params.size();
  f->params = copyArray(params);
  f->refineCount = (int32_t)refines.size();
  int32_t slot = f->paramCount;
  for (Refinement& r : refines) {
    r.flagSlot = slot;
    slot += r.argCount + 1;
  }
  f->refines = copyArray(refines);
  f->refineArgTotal = (int32_t)refineArgs.size();
  f->refineArgs = copyArray(refineArgs);
  f->localCount = (int32_t)locals.size();
  f->locals = copyArray(locals);
  f->frameSize = slot;
  f->quickFrame = f->frameSize <= kQuickFrame &&
                  std::all_of(params.begin(), params.end(), [](const Param& p) { return p.mode == kArgEvaluated; });
}

void bindBlock(const Value& block, Context* ctx, bool all) {
  if (!isBlockType(block.type)) return;
  Series* s = block.u.series;
  Value* cells = s->mutableCells();
  for (int32_t i = 0; i < s->length; i++) {
    Value& v = cells[i];
    if (v.type == Type::Word || v.type == Type::SetWord || v.type == Type::GetWord) {
      int32_t slot = findSlot(ctx, v.u.word.sym);
      if (slot >= 0 || all) {
        v.u.word.binding = ctx;
        v.index = slot;
      }
    } else if (isBlockType(v.type)) {
      DepthGuard guard;
      bindBlock(v, ctx, all);
    }
  }
}

FunctionRecord* makeFunction(const Value& spec, const Value& body) {
  if (body.type != Type::Block && body.type != Type::Paren) raiseExpectArg("make", "body", "block!");
  auto* f = gcNew<FunctionRecord>();
  f->nativeIndex = -1;
  Context* def = firstBinding(body);
  // A body made into a function before (a literal `func` inside a loop or
  // another function) still has its parameters bound to that function's own
  // context: take the context that function was defined in, or each remake
  // would hang onto the previous one and the chain of contexts would grow
  // with every call.
  while (def && def->owner && def->owner->body.u.series == body.u.series) def = def->parent;
  if (!def) def = firstBinding(spec);
  if (!def) def = callingContext();
  f->defContext = def;
  f->spec = spec;
  f->body = body;
  parseSpec(f, spec);
  Context* own = newContext(def, f->frameSize + f->localCount + 1);
  Value none = makeNone();
  for (int i = 0; i < f->paramCount; i++) appendEntry(own, f->params[i].name, none);
  for (int r = 0; r < f->refineCount; r++) {
    const Refinement& ref = f->refines[r];
    appendEntry(own, ref.name, none);
    for (int a = 0; a < ref.argCount; a++) appendEntry(own, f->refineArgs[ref.firstArg + a].name, none);
  }
  for (int i = 0; i < f->localCount; i++) appendEntry(own, f->locals[i], none);
  own->owner = f;
  f->ownContext = own;
  bindBlock(body, own, false);
  detectForwarding(f);
  return f;
}

FunctionRecord* forwardTarget(FunctionRecord* f, const Value* frame, int count) {
  const Series* body = f->body.u.series;
  // The body must be as it was when the function was made (it is an
  // ordinary block: it can be changed).
  if (count != f->frameSize || body->code != f->forwardBodyCode) return nullptr;
  const Value* cells = body->cells();
  // The body's `do` must still name the native `do` where the body runs.
  const Value& doWord = cells[0];
  if (doWord.type != Type::Word) return nullptr;
  const Value* doValue;
  if (doWord.u.word.binding) {
    doValue = findInChain(doWord.u.word.binding, doWord.u.word.sym);
  } else {
    if (f->forwardDoEpoch != gShapeEpoch) {  // contexts changed shape: find it again
      noteCachedChain(f->ownContext);
      f->forwardDoCell = findInChain(f->ownContext, doWord.u.word.sym);
      f->forwardDoEpoch = gShapeEpoch;
    }
    doValue = f->forwardDoCell;
  }
  if (!doValue || doValue->type != Type::Native || doValue->u.func->nativeIndex != specialRows().doRow) return nullptr;
  // A plain word would call a function value, or apply an operator.
  for (uint64_t m = f->forwardCheckedSlots; m; m &= m - 1) {
    Type t = frame[__builtin_ctzll(m)].type;
    if (isFunctionType(t) || t == Type::Op) return nullptr;
  }
  return f->forwardNative;
}

void placeArgumentsByName(FunctionRecord* f, Context* own, Value* frame, int count) {
  int n = f->paramCount;
  for (int i = 0; i < n && i < count; i++) own->values[findSlot(own, f->params[i].name)] = frame[i];
  for (int r = 0; r < f->refineCount; r++) {
    const Refinement& ref = f->refines[r];
    int slot = ref.flagSlot;
    own->values[findSlot(own, ref.name)] = slot < count ? frame[slot] : makeNone();
    for (int a = 0; a < ref.argCount; a++) {
      int s = slot + 1 + a;
      own->values[findSlot(own, f->refineArgs[ref.firstArg + a].name)] = s < count ? frame[s] : makeNone();
    }
  }
}

namespace {

void runBody(FunctionRecord* f, Value& out) { out = doBlock(f->body); }

[[gnu::noinline]] Value callLargeUserFunction(FunctionRecord* f, Value* frame, int count) {
  StackCells saved((size_t)f->ownContext->count);
  Value out;
  runUserFunction(f, frame, count, saved.data(), runBody, out);
  return out;
}

}  // namespace

Value callUserFunction(FunctionRecord* f, Value* frame, int count) {
  if (f->ownContext->count > kLocalSave) return callLargeUserFunction(f, frame, count);
  Value saved[kLocalSave];
  Value out;
  runUserFunction(f, frame, count, saved, runBody, out);
  return out;
}

namespace {

Value deepCopyImpl(const Value& block, Context* from1, Context* to1, Context* from2, Context* to2) {
  const Series* src = block.u.series;
  Series* s = createSeries(ElemKind::Cells, src->length);
  std::memcpy(s->data, src->data, sizeof(Value) * (size_t)src->length);
  s->length = src->length;
  Value* cells = s->mutableCells();
  for (int32_t i = 0; i < s->length; i++) {
    Value& v = cells[i];
    if (isWordType(v.type) && v.u.word.binding) {
      if (from1 && v.u.word.binding == from1) { v.u.word.binding = to1; v.index = -1; }
      else if (from2 && v.u.word.binding == from2) { v.u.word.binding = to2; v.index = -1; }
    } else if (isBlockType(v.type)) {
      DepthGuard guard;
      v = deepCopyImpl(v, from1, to1, from2, to2);
    }
  }
  Value out = block;
  out.u.series = s;
  return out;
}

}  // namespace

Value deepCopyRebind(const Value& block, Context* from1, Context* to1, Context* from2, Context* to2) {
  if (!isBlockType(block.type)) return block;
  return deepCopyImpl(block, from1, to1, from2, to2);
}

FunctionRecord* cloneFunctionForObject(FunctionRecord* f, Context* oldObject, Context* newObject) {
  if (f->isNative || !f->ownContext) return f;
  auto* g = gcNew<FunctionRecord>(*f);
  g->defContext = newObject;
  Context* oldOwn = f->ownContext;
  Context* own = newContext(newObject, oldOwn->capacity);
  own->owner = g;
  copyEntries(own, oldOwn);
  g->ownContext = own;
  g->body = deepCopyRebind(f->body, oldOwn, own, oldObject, newObject);
  return g;
}

}  // namespace eval
