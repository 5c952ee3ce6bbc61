// The `make` native (values of a datatype from a spec, and empty or derived
// values from a prototype) and the object builders `construct` and `with`.
#include <algorithm>
#include "core/context.h"
#include "core/error.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/function.h"
#include "eval/object.h"
#include "eval/registry.h"
#include "ffi/hooks.h"
#include "image/image_hooks.h"
#include "natives/convert.h"
#include "natives/series.h"
#include "text/mold.h"

namespace natives {
using core::ElemKind;
using core::Series;

namespace {

// A capacity asked for in advance is only a hint: larger requests start at
// this many elements (1.5 MB of cells) and grow by doubling like any other
// series, so a huge hint costs nothing until values arrive.
constexpr int64_t kMaxPresetCapacity = int64_t(1) << 16;

// The capacity an integer spec asks for (at least 1); 1 for any other spec.
int32_t presetCapacity(const Value& spec) {
  if (spec.type != Type::Integer) return 1;
  return (int32_t)std::clamp<int64_t>(spec.u.i, 1, kMaxPresetCapacity);
}

// make function! spec body [value]: the body is empty when only the spec
// came; a gathered fourth value presets the first parameter.
Value makeFunctionFrom(Value* args, int count) {
  bool hasBody = count >= 3 && args[2].type != Type::Unset;
  Value body = hasBody ? args[2] : core::makeBlock();
  eval::FunctionRecord* f = eval::makeFunction(args[1], body);
  if (count >= 4 && args[3].type != Type::Unset && f->paramCount > 0)
    if (Value* first = core::findValue(f->ownContext, f->params[0].name)) *first = args[3];
  return core::makeFunctionValue(Type::Function, f);
}

// make time!: a time as is; a block of at least three values gives hours,
// minutes and seconds; anything else 0:00.
Value makeTimeFrom(const Value& spec) {
  if (spec.type == Type::Time) return spec;
  if (spec.type != Type::Block || core::seriesRemaining(spec) < 3) return core::makeTime(0, 0);
  const Value* e = core::blockAt(spec);
  uint64_t total = (uint64_t)elementNumber(e[0]) * 3600 + (uint64_t)elementNumber(e[1]) * 60 +
                   (uint64_t)elementNumber(e[2]);
  return core::makeTime((int64_t)total, 0);
}

// make bitset!: a block is read as `charset` reads it; a string sets the
// bits of its characters below 128; anything else leaves the bitset empty.
Value makeBitsetFrom(const Value& spec) {
  if (spec.type == Type::Block) return convertTo((int)Type::Bitset, spec);
  Value out = core::makeBitset();
  if (spec.type == Type::String)
    for (unsigned char c : core::textOf(spec))
      if (c < 128) out.u.series->bytes()[c >> 3] |= (uint8_t)(1u << (c & 7));
  return out;
}

Value makeOfType(int code, Value* args, int count) {
  const Value& spec = args[1];
  switch ((Type)code) {
    case Type::Integer: return spec.type == Type::Integer ? spec : core::makeInteger(0);
    case Type::Decimal: return spec.type == Type::Decimal ? spec : core::makeDecimal(0.0);
    case Type::Tuple:
    case Type::Pair:
    case Type::Money:
    case Type::Word:
    case Type::SetWord:
    case Type::GetWord:
    case Type::LitWord:
    case Type::Refinement:
      return convertTo(code, spec);
    case Type::String:
      if (spec.type == Type::Integer)
        return core::makeSeriesValue(Type::String, core::createSeries(ElemKind::Text, presetCapacity(spec)));
      return formedAs(Type::String, spec);
    case Type::Binary:
      if (spec.type == Type::Binary) return spec;
      if (spec.type == Type::String) {
        std::string_view t = core::textOf(spec);
        return core::makeBinary(t.data(), t.size());
      }
      return core::makeSeriesValue(Type::Binary, core::createSeries(ElemKind::Bytes, presetCapacity(spec)));
    case Type::Block: {
      if (spec.type == Type::Block) return spec;
      Value out = core::makeBlock(presetCapacity(spec));
      if (spec.type != Type::Integer) core::appendCell(out.u.series, spec);
      return out;
    }
    case Type::File:
      if (spec.type == Type::String) return core::makeString(core::textOf(spec), Type::File);
      return formedAs(Type::File, spec);
    case Type::Object: return eval::makeObjectFromSpec(spec, nullptr);
    case Type::Function: return makeFunctionFrom(args, count);
    case Type::Time: return makeTimeFrom(spec);
    case Type::Date: {
      if (spec.type == Type::Date) return spec;
      if (spec.type != Type::Block && spec.type != Type::Paren) return core::makeDate(0, false, 0, 0, 0);
      Value out;
      if (!dateFromBlock(spec, out)) core::raiseError("invalid-arg", "date");
      return out;
    }
    case Type::Error:
      if (spec.type == Type::Error) return spec;
      return core::makeUserError(text::formText(spec).c_str());
    case Type::Image:
      if (!image::imageHooks().make) raiseUnavailable("image!");
      return image::imageHooks().make(spec);
    case Type::Bitset: return makeBitsetFrom(spec);
    case Type::Routine:
      if (count < 4 || args[2].type != Type::Library) core::raiseError("invalid-arg", "routine!");
      if (!ffi::ffiHooks().makeRoutine) raiseUnavailable("routine!");
      return ffi::ffiHooks().makeRoutine(spec, args[2], args[3]);
    case Type::Struct:
      if (count < 2 || spec.type != Type::Block) core::raiseError("invalid-arg", "struct!");
      if (!ffi::ffiHooks().makeStruct) raiseUnavailable("struct!");
      return ffi::ffiHooks().makeStruct(spec, count >= 3 ? args[2] : core::makeNone());
    default:
      return core::makeDatatype(code);
  }
}

// make prototype spec: a derived object, or an empty series of the
// prototype's type; any other prototype is returned.
Value makeFromPrototype(const Value& proto, const Value& spec) {
  switch (proto.type) {
    case Type::Object: return eval::makeObjectFromSpec(spec, proto.u.context);
    case Type::String:
      return core::makeSeriesValue(Type::String, core::createSeries(ElemKind::Text, presetCapacity(spec)));
    case Type::Binary:
      return core::makeSeriesValue(Type::Binary, core::createSeries(ElemKind::Bytes, presetCapacity(spec)));
    case Type::Block:
    case Type::Paren: return core::makeBlock(presetCapacity(spec), proto.type);
    default: return proto;
  }
}

// make type spec (the evaluator gathers 2 to 4 arguments, see eval.cpp).
void nMake(Value& out, Value* args, int count) {
  constexpr int kMakeArgs = 4;
  Value frame[kMakeArgs];
  for (int i = 0; i < kMakeArgs; i++) frame[i] = i < count ? args[i] : core::makeNone();
  if (frame[0].type == Type::Datatype) out = makeOfType(frame[0].u.code, frame, count);
  else out = makeFromPrototype(frame[0], frame[1]);
}

void nConstruct(Value& out, Value* args, int) { out = eval::makeObjectFromSpec(args[0], nullptr); }

// with prototype spec: a derived object whose fields are set from the spec
// walked from its head: `name: expression` evaluates, `name value` takes the
// value literally (a paren is evaluated), anything else is passed over.
void nWith(Value& out, Value* args, int) {
  const Value& proto = args[0];
  const Value& spec = args[1];
  if (proto.type != Type::Object || spec.type != Type::Block) {
    out = proto;
    return;
  }
  out = eval::makeObjectFromSpec(core::makeNone(), proto.u.context);
  core::Context* ctx = out.u.context;
  eval::bindBlock(spec, ctx, false);
  core::Context* saved = eval::gEval.current;
  eval::gEval.current = ctx;
  try {
    const Series* s = spec.u.series;
    int32_t pos = 0;
    while (pos < s->length) {
      const Value field = s->cells()[pos++];
      if (field.type == Type::SetWord) {
        Value v = eval::evalExpression(spec, pos);
        core::putEntry(ctx, field.u.word.sym, v);
      } else if (field.type == Type::Word) {
        Value v = core::makeNone();
        if (pos < s->length) {
          v = s->cells()[pos++];
          if (v.type == Type::Paren) v = eval::doBlock(v, ctx);
        }
        core::putEntry(ctx, field.u.word.sym, v);
      }
    }
  } catch (...) {
    eval::gEval.current = saved;
    throw;
  }
  eval::gEval.current = saved;
}

const eval::NativeImpl kMakeNatives[] = {
    {"make", nMake},
    {"construct", nConstruct},
    {"with", nWith},
};
NATIVE_LIST(kMakeNatives);

}  // namespace
}  // namespace natives
