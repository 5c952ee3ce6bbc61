// The native table (329 language rows and three extension rows, in their fixed
// order: name and spec text), the binding of rows to implementations,
// registration into the global context, the infix operator table, and the
// records made by the `native`/`action` constructors.
#include "eval/registry.h"
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>
#include "core/gc.h"
#include "core/series.h"
#include "eval/eval.h"

namespace eval {
using namespace core;

namespace {

// One row of the native table: the name a native is registered under and its spec as source text,
// later joined by nativeSpecsText() one spec per line.
struct NativeRow {
  const char* name;
  const char* spec;
};

// Row order is fixed: the row number is a native's index, and lookup by name
// answers the first matching row (`bitset?` appears twice).
const NativeRow kNativeTable[] = {
    {"print", "[value]"},
    {"prin", "[value]"},
    {"probe", "[value]"},
    {"add", "[value1 value2]"},
    {"subtract", "[value1 value2]"},
    {"multiply", "[value1 value2]"},
    {"divide", "[value1 value2]"},
    {"remainder", "[value1 value2]"},
    {"power", "[number exponent]"},
    {"round", "[n /even /down /half-down /floor /ceiling /half-ceiling /to scale]"},
    {"absolute", "[value]"},
    {"negate", "[number]"},
    {"square-root", "[value]"},
    {"exp", "[value]"},
    {"log-e", "[value]"},
    {"log-10", "[value]"},
    {"log-2", "[value]"},
    {"sine", "[value]"},
    {"cosine", "[value]"},
    {"tangent", "[value]"},
    {"random", "[value]"},
    {"random/seed", "[value]"},
    {"even?", "[number]"},
    {"odd?", "[number]"},
    {"zero?", "[number]"},
    {"positive?", "[number]"},
    {"negative?", "[number]"},
    {"minimum", "[value1 value2]"},
    {"maximum", "[value1 value2]"},
    {"equal?", "[value1 value2]"},
    {"not-equal?", "[value1 value2]"},
    {"lesser?", "[value1 value2]"},
    {"greater?", "[value1 value2]"},
    {"lesser-or-equal?", "[value1 value2]"},
    {"greater-or-equal?", "[value1 value2]"},
    {"same?", "[value1 value2]"},
    {"strict-equal?", "[value1 value2]"},
    {"strict-not-equal?", "[value1 value2]"},
    {"not", "[value]"},
    {"and~", "[value1 value2]"},
    {"or~", "[value1 value2]"},
    {"xor~", "[value1 value2]"},
    {"first", "[value]"},
    {"second", "[value]"},
    {"third", "[value]"},
    {"fourth", "[value]"},
    {"fifth", "[value]"},
    {"last", "[value]"},
    {"head", "[series]"},
    {"tail", "[series]"},
    {"next", "[series]"},
    {"back", "[series]"},
    {"skip", "[series offset]"},
    {"at", "[series index]"},
    {"index?", "[series]"},
    {"length?", "[value]"},
    {"head?", "[series]"},
    {"tail?", "[series]"},
    {"empty?", "[series]"},
    {"pick", "[value index]"},
    {"poke", "[value index new-value]"},
    {"copy", "[value]"},
    {"append", "[series value]"},
    {"insert", "[series value]"},
    {"remove", "[series]"},
    {"clear", "[series]"},
    {"change", "[series value]"},
    {"find", "[series value]"},
    {"select", "[series value]"},
    {"reverse", "[value]"},
    {"sort", "[series]"},
    {"unique", "[series]"},
    {"uppercase", "[value]"},
    {"lowercase", "[value]"},
    {"trim", "[value]"},
    {"split", "[series delimiter]"},
    {"replace", "[series search replace]"},
    {"enbase", "[value /base base]"},
    {"debase", "[value /base base]"},
    {"to-integer", "[value]"},
    {"to-decimal", "[value]"},
    {"to-string", "[value]"},
    {"to-block", "[value]"},
    {"to-binary", "[value]"},
    {"to-char", "[value]"},
    {"to-logic", "[value]"},
    {"to-word", "[value]"},
    {"to-lit-word", "[value]"},
    {"to-set-word", "[value]"},
    {"to-get-word", "[value]"},
    {"to-refinement", "[value]"},
    {"to-file", "[value]"},
    {"to-tuple", "[value]"},
    {"to-pair", "[value]"},
    {"to-hex", "[value]"},
    {"size-text", "[face]"},
    {"draw", "[spec commands]"},
    {"local-request-file", "[parms]"},
    {"request-file", "[/title title-line /file name /filter filt /keep /only /path /save]"},
    {"to-hash", "[value]"},
    {"to-list", "[value]"},
    {"to-map", "[value]"},
    {"to-typeset", "[value]"},
    {"to-path", "[value]"},
    {"to-set-path", "[value]"},
    {"to-get-path", "[value]"},
    {"to-lit-path", "[value]"},
    {"to-datatype", "[value]"},
    {"to-date", "[value]"},
    {"to-time", "[value]"},
    {"to-money", "[value]"},
    {"to-email", "[value]"},
    {"to-url", "[value]"},
    {"to-tag", "[value]"},
    {"to-issue", "[value]"},
    {"to-object", "[value]"},
    {"to-paren", "[value]"},
    {"to-bitset", "[value]"},
    {"type?", "[value]"},
    {"none?", "[value]"},
    {"unset?", "[value]"},
    {"logic?", "[value]"},
    {"integer?", "[value]"},
    {"decimal?", "[value]"},
    {"char?", "[value]"},
    {"tuple?", "[value]"},
    {"pair?", "[value]"},
    {"string?", "[value]"},
    {"binary?", "[value]"},
    {"block?", "[value]"},
    {"word?", "[value]"},
    {"set-word?", "[value]"},
    {"get-word?", "[value]"},
    {"lit-word?", "[value]"},
    {"refinement?", "[value]"},
    {"path?", "[value]"},
    {"file?", "[value]"},
    {"url?", "[value]"},
    {"email?", "[value]"},
    {"issue?", "[value]"},
    {"tag?", "[value]"},
    {"object?", "[value]"},
    {"native?", "[value]"},
    {"datatype?", "[value]"},
    {"error?", "[value]"},
    {"time?", "[value]"},
    {"date?", "[value]"},
    {"money?", "[value]"},
    {"image?", "[value]"},
    {"vector?", "[value]"},
    {"number?", "[value]"},
    {"function?", "[value]"},
    {"any-function?", "[value]"},
    {"any-word?", "[value]"},
    {"any-path?", "[value]"},
    {"any-block?", "[value]"},
    {"any-string?", "[value]"},
    {"series?", "[value]"},
    {"op?", "[value]"},
    {"bitset?", "[value]"},
    {"set-path?", "[value]"},
    {"get-path?", "[value]"},
    {"lit-path?", "[value]"},
    {"symbol?", "[value]"},
    {"hash?", "[value]"},
    {"list?", "[value]"},
    {"port?", "[value]"},
    {"event?", "[value]"},
    {"value?", "['word]"},
    {"if", "[condition block]"},
    {"unless", "[condition block]"},
    {"either", "[condition true-block false-block]"},
    {"while", "[cond-block body-block]"},
    {"loop", "[count block]"},
    {"repeat", "['word value block]"},
    {"forall", "['word body]"},
    {"forskip", "['word skip-num body]"},
    {"for", "['word start end bump body]"},
    {"foreach", "['word data body]"},
    {"remove-each", "['word data body]"},
    {"until", "[block]"},
    {"forever", "[block]"},
    {"break", "[]"},
    {"exit", "[]"},
    {"return", "[value]"},
    {"do", "[value]"},
    {"reduce", "[block]"},
    {"compose", "[block]"},
    {"try", "[block]"},
    {"attempt", "[block]"},
    {"quit", "[value]"},
    {"halt", "[]"},
    {"func", "[spec body]"},
    {"native", "[spec]"},
    {"action", "[spec]"},
    {"op", "[spec]"},
    {"routine", "[spec]"},
    {"does", "[body]"},
    {"make", "[type spec]"},
    {"get", "['word]"},
    {"set", "['word value]"},
    {"in", "[object word]"},
    {"bind", "[words context]"},
    {"load", "[value /header /all /type kind /trap /library]"},
    {"mold", "[value]"},
    {"form", "[value]"},
    {"save", "[file value]"},
    {"read", "[source]"},
    {"write", "[destination value /binary /string /direct /append]"},
    {"exists?", "[file]"},
    {"size?", "[target]"},
    {"dir?", "[target]"},
    {"make-dir", "[path /deep]"},
    {"rename", "[old new]"},
    {"delete", "[target]"},
    {"clean-path", "[target]"},
    {"split-path", "[target]"},
    {"dirize", "[path]"},
    {"suffix?", "[path]"},
    {"apply", "[func block /only]"},
    {"now", "[/year /month /day /date /time /zone /weekday /yearday /precise /utc]"},
    {"wait", "[value]"},
    {"show", "[face]"},
    {"view", "[spec /no-wait]"},
    {"unview", "[]"},
    {"do-events", "[]"},
    {"get-face", "[face]"},
    {"set-face", "[face value]"},
    {"alert", "[message]"},
    {"hide", "[face /show]"},
    {"init-view-system", "[]"},
    {"caret-to-offset", "[face offset]"},
    {"offset-to-caret", "[face offset]"},
    {"textinfo", "[face line-info line]"},
    {"rgb-to-hsv", "[rgb]"},
    {"layout", "[spec]"},
    {"stylize", "[spec]"},
    {"sixth", "[value]"},
    {"seventh", "[value]"},
    {"eighth", "[value]"},
    {"ninth", "[value]"},
    {"tenth", "[value]"},
    {"throw", "[value]"},
    {"error", "[value]"},
    {"complement", "[value]"},
    {"as-string", "[value]"},
    {"as-binary", "[value]"},
    {"dehex", "[value]"},
    {"arccosine", "[value]"},
    {"arcsine", "[value]"},
    {"arctangent", "[value]"},
    {"entab", "[value]"},
    {"detab", "[value]"},
    {"script?", "[value]"},
    {"input?", "[value]"},
    {"connected?", "[value]"},
    {"else", "[value]"},
    {"compress", "[value]"},
    {"decompress", "[value]"},
    {"path", "[value]"},
    {"protect", "[value]"},
    {"unprotect", "[value]"},
    {"free", "[value]"},
    {"access-os", "[value]"},
    {"browse", "[value]"},
    {"do-browser", "[value]"},
    {"minimum-of", "[series]"},
    {"maximum-of", "[series]"},
    {"join", "[block]"},
    {"any", "[block]"},
    {"all", "[block]"},
    {"comment", "[block]"},
    {"reform", "[block]"},
    {"rejoin", "[block]"},
    {"catch", "[block]"},
    {"stats", "[]"},
    {"recycle", "[]"},
    {"list-env", "[]"},
    {"construct", "[spec]"},
    {"union", "[set1 set2]"},
    {"intersect", "[set1 set2]"},
    {"difference", "[set1 set2]"},
    {"exclude", "[set1 set2]"},
    {"bitset?", "[value]"},
    {"help", "['word]"},
    {"to-local-file", "[file]"},
    {"to-plexa-file", "[file]"},
    {"set-browser-path", "[path]"},
    {"to", "[type spec]"},
    {"bound?", "[word]"},
    {"unset", "[word]"},
    {"read-io", "[port buffer length]"},
    {"write-io", "[port buffer length]"},
    {"get-modes", "[port modes]"},
    {"set-modes", "[port modes]"},
    {"encloak", "[value key /with]"},
    {"decloak", "[value key /with]"},
    {"disarm", "[error]"},
    {"unbind", "[words]"},
    {"new-line", "[position value]"},
    {"new-line?", "[position]"},
    {"shift", "[value bits]"},
    {"get-env", "[name]"},
    {"set-env", "[name value]"},
    {"checksum", "[value /method word /tcp]"},
    {"case", "[block /all]"},
    {"switch", "[value cases /default default-case]"},
    {"use", "[vars body]"},
    {"charset", "[chars]"},
    {"parse", "[input rules /all /case]"},
    {"infix", "[op 'function]"},
    {"with", "[prototype spec]"},
    {"alias", "[word value]"},
    {"secure", "[value /none /allow /ask /throw]"},
    {"trace", "[mode /function /all /value]"},
    {"open", "[spec /new /read /write /seek /binary]"},
    {"close", "[port]"},
    {"update", "[file /only /binary]"},
    {"query", "[target /mode]"},
    {"launch", "[value /reboot /uninstall /link url /quit /secure-cmd /as-is /install]"},
    {"run", "[file /as suffix]"},
    {"create-link", "[file link]"},
    {"collect", "[body /into output /only]"},
    {"keep", "[value /only]"},
    {"hsv-to-rgb", "[hsv]"},
    {"words-of", "[value]"},
    {"values-of", "[value]"},
    {"body-of", "[value]"},
    {"spec-of", "[value]"},
    // Rows added after the language's own table: reading a console line,
    // the work of the library's `append` (which holds it as a value), and
    // raising an error of a type and id a script names.
    {"read-input", "[/hide]"},
    {"insert-at-tail", "[series value only dup count]"},
    {"cause-error", "[err-type err-id args]"},
};
// The row count comes from the table itself; the assertion below stops the build when a row is
// added or removed without the count changing with it.
constexpr int kRowCount = sizeof(kNativeTable) / sizeof(kNativeTable[0]);
static_assert(kRowCount == 332, "the native table has 329 language rows and three extension rows");

// Operator spelling paired with the native name it stands for: registerInfixTable() puts the value
// of the right-hand name under the left-hand symbol, so `+` reaches the same function as `add`.
const char* const kInfixPairs[][2] = {
    {"+", "add"},        {"-", "subtract"},   {"*", "multiply"},          {"/", "divide"},
    {"**", "power"},     {"//", "remainder"}, {"=", "equal?"},            {"<>", "not-equal?"},
    {"<", "lesser?"},    {">", "greater?"},   {"<=", "lesser-or-equal?"}, {">=", "greater-or-equal?"},
    {"and", "and~"},     {"or", "or~"},       {"xor", "xor~"},
};

// A function-local static, so registrars that run during static initialisation of other files find
// the list already built, whatever order those files are initialised in.
std::vector<NativeImpl>& implLists() {
  static std::vector<NativeImpl> lists;
  return lists;
}

// Row numbers by interned spelling, the first row of a name winning: an
// open-addressing table over the symbols' addresses. Interning a name is the
// one hash a lookup costs; a map over the spellings would hash each again.
class RowsByName {
 public:
  // Rows are walked from last to first, so when a name occurs twice its earlier row writes the
  // slot last and wins. For `bitset?`, the second occurrence is stored first and then overwritten
  // by the first.
  RowsByName() {
    for (int i = kRowCount - 1; i >= 0; i--) {
      const Symbol* key = intern(kNativeTable[i].name);
      size_t slot = slotOf(key);
      keys_[slot] = key;
      rows_[slot] = (int16_t)i;
    }
  }
  // Probing stops at the key or at an empty slot; an empty slot means the name has no row, and the
  // answer is -1.
  int find(const Symbol* key) const {
    size_t slot = slotOf(key);
    return keys_[slot] ? rows_[slot] : -1;
  }

 private:
  // Must stay a power of two: the probe wraps with a mask of kSlots - 1, and the hash keeps
  // exactly ten bits. With 332 keys in 1024 slots the table is never full, so every probe ends.
  static constexpr size_t kSlots = 1024;  // three times the rows: short probes
  // Hashes the symbol's address, then probes linearly to the slot that holds the key or to the
  // first empty one. Equal spellings intern to one address, so comparing pointers is enough.
  size_t slotOf(const Symbol* key) const {
    // The shift by four drops the low address bits. The multiply spreads the rest, and the shift
    // by 54 keeps the product's top ten bits (64 - 54 = 10), giving a slot from 0 to 1023.
    size_t slot = (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull >> 54;
    while (keys_[slot] && keys_[slot] != key) slot = (slot + 1) & (kSlots - 1);
    return slot;
  }
  // A null key marks an empty slot. int16_t row numbers are wide enough for 332 rows.
  const Symbol* keys_[kSlots] = {};
  int16_t rows_[kSlots] = {};
};

// Built on first use, which interns every table name at that point.
const RowsByName& rowsByName() {
  static const RowsByName rows;
  return rows;
}

// Filled once, on first call, from whatever implementation lists are registered by then; a
// NativeListRegistrar constructed after that first call is never seen.
std::vector<NativeFn>& rowImpls() {
  static std::vector<NativeFn> impls = [] {
    // A row with no implementation anywhere stays null, and nativeRowImpl() then answers null for
    // it.
    std::vector<NativeFn> v(kRowCount, nullptr);
    // Implementation names with no row are skipped. When two lists give the same name, the one
    // appended later overwrites the earlier.
    for (const NativeImpl& impl : implLists()) {
      // find() answers only the first row of a name, so on this pass a duplicated name fills just
      // that row.
      int row = rowsByName().find(intern(impl.name));
      if (row >= 0) v[row] = impl.fn;
    }
    // Every row of a name (`bitset?` has two) takes that name's implementation.
    for (int i = 0; i < kRowCount; i++)
      if (!v[i]) v[i] = v[rowsByName().find(intern(kNativeTable[i].name))];
    // The second pass copies from the first row of the same name; a row whose first row is also
    // null stays null.
    return v;
  }();
  return impls;
}

}  // namespace

// Appends a block of implementations to the shared list; these must all be constructed before
// rowImpls() is first called.
NativeListRegistrar::NativeListRegistrar(const NativeImpl* rows, size_t n) {
  implLists().insert(implLists().end(), rows, rows + n);
}

// Returns -1 for a name with no row and the first row for a duplicated one, e.g. the first of the
// two `bitset?` rows.
int findNativeRow(const char* name) { return rowsByName().find(intern(name)); }

// The rows of `do` and `make`, looked up once and cached.
const SpecialRows& specialRows() {
  static const SpecialRows rows{findNativeRow("do"), findNativeRow("make")};
  return rows;
}

// The evaluator's integer shortcut for a native name, if it has one.
static int8_t integerOpOf(std::string_view name) {
  // A linear search over ten names. Any other native, `divide` and `power` among them, gets
  // kNoIntegerOp.
  static const std::pair<std::string_view, IntegerOp> kOps[] = {
      {"add", kIntAdd},         {"subtract", kIntSubtract},  {"multiply", kIntMultiply}, {"remainder", kIntRemainder},
      {"lesser?", kIntLesser},  {"greater?", kIntGreater},   {"lesser-or-equal?", kIntLesserOrEqual},
      {"greater-or-equal?", kIntGreaterOrEqual}, {"equal?", kIntEqual}, {"not-equal?", kIntNotEqual},
  };
  for (const auto& [n, op] : kOps)
    if (n == name) return op;
  return kNoIntegerOp;
}

// A row outside 0..kRowCount-1 and a row with no implementation both give null.
NativeFn nativeRowImpl(int row) { return row >= 0 && row < kRowCount ? rowImpls()[row] : nullptr; }

// Gives record f the native of a row: its implementation, its integer
// shortcut, and the general gathering path for the rows that gather their
// arguments their own way (`do`, `make`).
static void attachRow(FunctionRecord* f, int row) {
  // Only clears quickFrame, for `do` and `make`; every other row keeps whatever value the record
  // already had.
  f->nativeIndex = row;
  f->impl = nativeRowImpl(row);
  f->integerOp = integerOpOf(kNativeTable[row].name);
  if (row == specialRows().doRow || row == specialRows().makeRow) f->quickFrame = false;
}

// nativeIndex stays -1 and impl stays unset until attachRow() is called; parseSpec() reads the
// parameters and refinements from the spec.
static FunctionRecord* newNativeRecord(const Value& spec) {
  auto* f = gcNew<FunctionRecord>();
  f->isNative = true;
  f->nativeIndex = -1;
  f->spec = spec;
  parseSpec(f, spec);
  return f;
}

// The specs the script library gave natives (with their descriptions), by
// row; none where it gave none.
static GcVector<Value>& documentedSpecs() {
  // One cell per row, written by resolveNativeName() whenever the library's own `native`/`action`
  // spec names a table row.
  static GcVector<Value> specs(kRowCount);
  return specs;
}

// True when two records take the same parameters and refinements, by name
// and mode, in the same order.
static bool sameShape(const FunctionRecord* a, const FunctionRecord* b) {
  // Compares position by position, so the same names in a different order count as a different
  // shape.
  auto sameParams = [](const Param* p, const Param* q, int n) {
    for (int i = 0; i < n; i++)
      if (p[i].name != q[i].name || p[i].mode != q[i].mode) return false;
    return true;
  };
  // Counts are compared first, so the loops below read only entries that exist in both records.
  if (a->paramCount != b->paramCount || a->refineCount != b->refineCount) return false;
  if (a->refineArgTotal != b->refineArgTotal || !sameParams(a->params, b->params, a->paramCount)) return false;
  // Refinement arguments are compared as one flat run; with equal totals and equal per-refinement
  // counts, positions line up refinement by refinement.
  for (int r = 0; r < a->refineCount; r++)
    if (a->refines[r].name != b->refines[r].name || a->refines[r].argCount != b->refines[r].argCount) return false;
  return sameParams(a->refineArgs, b->refineArgs, a->refineArgTotal);
}

// Each row's spec block, rebuilt at start from the image of nativeSpecsText()
// (a static root: the collector keeps it).
static Value gRowSpecs = makeNone();

// A native record for a row with the given spec block, which it keeps.
static FunctionRecord* makeNativeFromRow(int row, const Value& spec) {
  // Builds the record from the row's own spec first, so there is always a record whose shape
  // sameShape() can test.
  FunctionRecord* f = newNativeRecord(spec);
  // A native made again after the library documented it keeps that spec, so
  // `help` still describes it, as long as it takes the row's arguments.
  const Value& documented = documentedSpecs()[row];
  // If the library documented this row, say `add`, with parameters named `a b` instead of `value1
  // value2`, the shapes differ and the row's own spec is kept; with matching names and modes the
  // documented record replaces it.
  if (documented.type == Type::Block) {
    FunctionRecord* d = newNativeRecord(documented);
    if (sameShape(f, d)) f = d;
  }
  // Attached after the choice, so whichever record is kept gets the row's index, implementation
  // and integer shortcut.
  attachRow(f, row);
  f->name = intern(kNativeTable[row].name);
  return f;
}

// The record is left with nativeIndex -1 and no implementation until resolveNativeName() gives it
// a name.
FunctionRecord* makeUnresolvedNative(const Value& spec) { return newNativeRecord(spec); }

// The name is set even when no row matches. For a known row, the record's spec is also saved as
// that row's documented spec, which later natives made by makeNativeFromRow() for the row may take
// over.
void resolveNativeName(FunctionRecord* f, Symbol* name) {
  int row = findNativeRow(name->text);
  f->name = name;
  if (row < 0) return;
  attachRow(f, row);
  documentedSpecs()[row] = f->spec;
}

// Row order must be kept: registerAllNatives() pairs the i-th spec of the image with the i-th row.
std::string nativeSpecsText() {
  std::string text;
  for (const NativeRow& row : kNativeTable) text.append(row.spec).append("\n");
  return text;
}

void registerAllNatives(const Value& specs) {
  // The length check is what makes indexing spec[i] for every row below stay inside the block.
  if (specs.type != Type::Block || specs.u.series->length != kRowCount)
    throw std::logic_error("the native spec image does not match the native table");
  // Stored before any native is made, so reregisterNative() can later read each row's spec from
  // it.
  gRowSpecs = specs;
  const Value* spec = specs.u.series->cells();
  // Each row is put under its interned name; both `bitset?` rows are put under the same symbol.
  for (int i = 0; i < kRowCount; i++)
    putEntry(gEval.global, intern(kNativeTable[i].name), makeFunctionValue(Type::Native, makeNativeFromRow(i, spec[i])));
}

// Must run after registerAllNatives(): an operator whose target name is not yet in the global
// context is skipped.
void registerInfixTable() {
  for (const auto& pair : kInfixPairs) {
    // The value found is the one bound to the target name, so `+` and `add` end up with the same
    // function record.
    Value* v = findValue(gEval.global, intern(pair[1]));
    if (!v) continue;
    putEntry(gEval.global, intern(pair[0]), *v);
    // The flag is set on that shared record, so it marks the record both the operator and its
    // target name reach.
    if (v->type == Type::Native) v->u.func->isInfix = true;
  }
}

// Unknown names are ignored. This needs registerAllNatives() to have run, since it reads the row's
// spec from gRowSpecs.
void reregisterNative(const char* name) {
  int row = findNativeRow(name);
  if (row < 0) return;
  // A copy of the row's spec: the native made first keeps the original.
  const Series* spec = gRowSpecs.u.series->cells()[row].u.series;
  // The copy covers the whole series from position zero to its length; the new record keeps this
  // copy.
  Value copy = makeSeriesValue(Type::Block, copySeriesPart(spec, 0, spec->length));
  putEntry(gEval.global, intern(name), makeFunctionValue(Type::Native, makeNativeFromRow(row, copy)));
}

}  // namespace eval
