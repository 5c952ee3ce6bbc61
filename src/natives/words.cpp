// Word and context natives: bind, use, set, get, unset, value?, in, and the
// reflectors words-of, values-of, body-of, spec-of.
#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/registry.h"

namespace natives {
using namespace core;
using eval::gEval;

namespace {

// Blocks, parens and function bodies held in the object's values are bound to `ctx`, and nested
// objects are walked in turn. An object that holds its own context is skipped, and the depth cap
// stops longer cycles.
void bindObjectEntries(Context* target, Context* ctx, int depth) {
  if (depth > 64) return;  // objects that refer to each other
  for (int32_t i = 0; i < target->count; i++) {
    const Value& v = target->values[i];
    if (v.type == Type::Block || v.type == Type::Paren) eval::bindBlock(v, ctx, true);
    else if (v.type == Type::Function) eval::bindBlock(v.u.func->body, ctx, true);
    else if (v.type == Type::Object && v.u.context != target) bindObjectEntries(v.u.context, ctx, depth + 1);
  }
}

void nBind(Value& out, Value* args, int) {
  out = args[0];
  Context* ctx = nullptr;
  // The target context comes from an object, or from the binding of a word of any kind.
  if (args[1].type == Type::Object) ctx = args[1].u.context;
  else if (isWordType(args[1].type)) ctx = args[1].u.word.binding;
  // Without a context, the value is returned unbound and unchanged.
  if (!ctx) return;
  if (args[0].type == Type::Block || args[0].type == Type::Paren) eval::bindBlock(args[0], ctx, true);
  else if (args[0].type == Type::Object) bindObjectEntries(args[0].u.context, ctx, 0);
}

void nUse(Value& out, Value* args, int) {
  // A fresh context is created from the current one for the body to run in.
  Context* ctx = newContext(gEval.current);
  if (args[0].type == Type::Block) {
    for (int32_t i = seriesPos(args[0]); i < args[0].u.series->length; i++) {
      const Value& w = args[0].u.series->cells()[i];
      // Only plain words from the block's position become locals, each starting unset; other
      // values in the spec are ignored.
      if (w.type == Type::Word) appendEntry(ctx, w.u.word.sym, makeUnset());
    }
  }
  // The body is checked only after the context has been built.
  if (args[1].type != Type::Block) raiseExpectArg("use", "body", "block!");
  out = eval::doBlock(args[1], ctx);
}

void nSet(Value& out, Value* args, int) {
  // set returns the value that was assigned.
  out = args[1];
  if (isWordType(args[0].type)) {
    eval::assignSet(args[0], args[1]);
  } else if (args[0].type == Type::Block) {
    const Value* words = blockAt(args[0]);
    int32_t nWords = seriesRemaining(args[0]);
    // A block of values is spread one value per word; any other value is given to every word.
    bool spread = args[1].type == Type::Block;
    const Value* vals = spread ? blockAt(args[1]) : nullptr;
    int32_t nVals = spread ? seriesRemaining(args[1]) : 0;
    int32_t vi = 0;
    for (int32_t i = 0; i < nWords; i++) {
      // A non-word in the word block is skipped and uses up no value.
      if (!isWordType(words[i].type)) continue;
      if (spread) {
        // When the values run out, the remaining words are left as they were, so set [a b c] [1 2]
        // leaves c untouched.
        if (vi >= nVals) break;
        eval::assignSet(words[i], vals[vi++]);
      } else {
        eval::assignSet(words[i], args[1]);
      }
    }
  } else {
    raiseExpectArg("set", "word", "any-word! block!");
  }
}

void nGet(Value& out, Value* args, int) {
  // A non-word, or a word that does not resolve, gives none.
  out = makeNone();
  if (!isWordType(args[0].type)) return;
  if (Value* v = eval::resolveWord(args[0])) out = *v;
}

void nUnset(Value& out, Value* args, int) {
  out = makeUnset();
  if (!isWordType(args[0].type)) return;
  // The word's slot is set to unset, and the native itself returns unset.
  if (Value* v = eval::resolveWord(args[0])) *v = makeUnset();
}

void nValueQ(Value& out, Value* args, int) {
  if (!isWordType(args[0].type)) {
    // Any value that is not a word counts as having a value.
    out = makeLogic(true);
    return;
  }
  Value* v = eval::resolveWord(args[0]);
  // A word counts only when it resolves to a slot that is not unset.
  out = makeLogic(v && v->type != Type::Unset);
}

void nIn(Value& out, Value* args, int) {
  out = makeNone();
  if (args[0].type != Type::Object || !isWordType(args[1].type)) return;
  Context* ctx = args[0].u.context;
  // The result is a plain word bound to the object, with its slot found by the symbol.
  out = makeWordSym(Type::Word, args[1].u.word.sym, ctx);
  out.index = findSlot(ctx, args[1].u.word.sym);
}

// The self entry is left out by words-of, values-of and body-of.
bool isSelf(const Symbol* s) { return s->view() == "self"; }

void nWordsOf(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (v.type == Type::Object) {
    Context* c = v.u.context;
    out = makeBlock(c->count);
    for (int32_t i = 0; i < c->count; i++)
      if (!isSelf(c->names[i])) appendCell(out.u.series, makeWordSym(Type::Word, c->names[i]));
  } else if (v.type == Type::Function || v.type == Type::Native) {
    // For functions and natives, the spec block itself is returned rather than a list of words.
    out = v.u.func->spec;
  } else {
    out = makeBlock();
  }
}

void nValuesOf(Value& out, Value* args, int) {
  out = makeBlock();
  if (args[0].type != Type::Object) return;
  Context* c = args[0].u.context;
  for (int32_t i = 0; i < c->count; i++)
    if (!isSelf(c->names[i])) appendCell(out.u.series, c->values[i]);
}

void nBodyOf(Value& out, Value* args, int) {
  const Value& v = args[0];
  if (v.type == Type::Function) {
    out = v.u.func->body;
  } else if (v.type == Type::Object) {
    Context* c = v.u.context;
    // Each entry becomes a set-word followed by its value, so the capacity is twice the entry
    // count.
    out = makeBlock(c->count * 2);
    for (int32_t i = 0; i < c->count; i++) {
      if (isSelf(c->names[i])) continue;
      appendCell(out.u.series, makeWordSym(Type::SetWord, c->names[i]));
      appendCell(out.u.series, c->values[i]);
    }
  } else {
    out = makeBlock();
  }
}

void nSpecOf(Value& out, Value* args, int) {
  const Value& v = args[0];
  // Any value other than a function or native gives an empty block.
  out = (v.type == Type::Function || v.type == Type::Native) ? v.u.func->spec : makeBlock();
}

const eval::NativeImpl kWordNatives[] = {
    {"bind", nBind},         {"use", nUse},           {"set", nSet},         {"get", nGet},
    {"unset", nUnset},       {"value?", nValueQ},     {"in", nIn},           {"words-of", nWordsOf},
    {"values-of", nValuesOf}, {"body-of", nBodyOf},   {"spec-of", nSpecOf},
};
NATIVE_LIST(kWordNatives);

}  // namespace
}  // namespace natives
