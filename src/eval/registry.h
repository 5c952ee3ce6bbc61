// The native registry: the table of built-in natives (name, spec text,
// implementation), registration into the global context, the infix table
// and re-registration after boot. Implementations come from per-file lists
// declared with NATIVE_LIST, matched to table rows by name.
#pragma once
#include <cstddef>
#include <string>
#include "eval/function.h"

namespace eval {

struct NativeImpl {
  const char* name;
  NativeFn fn;
};

// Adds a natives file's implementations; used through NATIVE_LIST.
struct NativeListRegistrar {
  NativeListRegistrar(const NativeImpl* rows, size_t n);
};
#define NATIVE_LIST_CAT2(a, b) a##b
#define NATIVE_LIST_CAT(a, b) NATIVE_LIST_CAT2(a, b)
#define NATIVE_LIST(array) \
  static ::eval::NativeListRegistrar NATIVE_LIST_CAT(nativeListRegistrar_, __LINE__)(array, sizeof(array) / sizeof(array[0]))

// First row whose name is byte-for-byte equal, or -1.
int findNativeRow(const char* name);
// The rows whose calls gather their arguments their own way.
struct SpecialRows {
  int doRow;
  int makeRow;
};
const SpecialRows& specialRows();
// The implementation of a row, or null when no file provides one (calling
// such a native raises native-not-implemented).
NativeFn nativeRowImpl(int row);
// The `native`/`action` constructor: index -1, no name, the given spec.
FunctionRecord* makeUnresolvedNative(const Value& spec);
// Resolves an unresolved native by the spelling it is first assigned to.
void resolveNativeName(FunctionRecord* f, Symbol* name);

// The spec texts of every row in row order, one a line: the embedded image
// "native-specs" is scanned from it when the program is built, so that
// start-up rebuilds the spec blocks without scanning them.
std::string nativeSpecsText();
// Every row into the global context, each taking its spec block from specs
// (the block the image of nativeSpecsText() rebuilds).
void registerAllNatives(const Value& specs);
void registerInfixTable();   // the fifteen operator pairs
void reregisterNative(const char* name);

}  // namespace eval
