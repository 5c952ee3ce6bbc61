// type? and the type-test natives.
#include "eval/eval.h"
#include "eval/object.h"
#include "eval/registry.h"

namespace natives {
using namespace core;

namespace {

// A port object is reported with kPortTypeCode instead of its own type, so type? agrees with
// port?.
int reportedCode(const Value& v) { return eval::isPortObject(v) ? kPortTypeCode : (int)v.type; }

void nTypeQ(Value& out, Value* args, int count) {
  int code = reportedCode(args[0]);
  // With /word, the type's name is returned as a word instead of a datatype value.
  out = eval::hasRefinement(args, count, "word") ? makeWord(Type::Word, typeName(code)) : makeDatatype(code);
}

// One test native per accepted set of type codes.
template <Type... Ts>
void isOneOf(Value& out, Value* args, int) {
  Type t = args[0].type;
  // The fold is true when the argument's type equals any code in the pack; number? is true for
  // both integer and decimal.
  out = makeLogic(((t == Ts) || ...));
}

void nOpQ(Value& out, Value* args, int) {
  // Only natives marked infix pass; a function value is never an op.
  out = makeLogic(args[0].type == Type::Native && args[0].u.func->isInfix);
}
void nPortQ(Value& out, Value* args, int) { out = makeLogic(eval::isPortObject(args[0])); }

using enum Type;
// Some tests share codes: symbol? tests for word!, and hash? and list? both test for block!, so
// they are true for any block.
const eval::NativeImpl kTypeNatives[] = {
    {"type?", nTypeQ},
    {"none?", isOneOf<None>}, {"unset?", isOneOf<Unset>}, {"logic?", isOneOf<Logic>},
    {"integer?", isOneOf<Integer>}, {"decimal?", isOneOf<Decimal>}, {"char?", isOneOf<Char>},
    {"tuple?", isOneOf<Tuple>}, {"pair?", isOneOf<Pair>}, {"string?", isOneOf<String>},
    {"binary?", isOneOf<Binary>}, {"block?", isOneOf<Block>}, {"word?", isOneOf<Word>},
    {"set-word?", isOneOf<SetWord>}, {"get-word?", isOneOf<GetWord>}, {"lit-word?", isOneOf<LitWord>},
    {"refinement?", isOneOf<Refinement>}, {"path?", isOneOf<Path>}, {"file?", isOneOf<File>},
    {"url?", isOneOf<Url>}, {"email?", isOneOf<Email>}, {"issue?", isOneOf<Issue>}, {"tag?", isOneOf<Tag>},
    {"object?", isOneOf<Object>}, {"native?", isOneOf<Native>}, {"datatype?", isOneOf<Datatype>},
    {"error?", isOneOf<Error>}, {"time?", isOneOf<Time>}, {"date?", isOneOf<Date>},
    {"money?", isOneOf<Money>}, {"image?", isOneOf<Image>}, {"vector?", isOneOf<Vector>},
    {"bitset?", isOneOf<Bitset>}, {"set-path?", isOneOf<SetPath>}, {"get-path?", isOneOf<GetPath>},
    {"lit-path?", isOneOf<LitPath>}, {"symbol?", isOneOf<Word>}, {"hash?", isOneOf<Block>},
    {"list?", isOneOf<Block>}, {"number?", isOneOf<Integer, Decimal>},
    {"function?", isOneOf<Function, Native>}, {"any-function?", isOneOf<Function, Native, Routine>},
    {"any-word?", isOneOf<Word, SetWord, GetWord, LitWord, Refinement>},
    {"any-path?", isOneOf<Path, SetPath, GetPath, LitPath>}, {"any-block?", isOneOf<Block, Paren>},
    {"any-string?", isOneOf<String, File, Url, Email, Issue, Tag>},
    {"series?", isOneOf<String, Binary, Block, Paren, File, Url, Email, Issue, Tag, Image>},
    {"op?", nOpQ}, {"port?", nPortQ},
};
NATIVE_LIST(kTypeNatives);

}  // namespace
}  // namespace natives
