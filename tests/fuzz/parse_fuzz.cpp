// Fuzz target: parse with generated rules. The first byte gives the number
// of rule tokens, each following byte picks one from a table of the
// dialect's words and forms (the scanner closes unbalanced brackets), and
// the rest is the input: a string, or when the second byte is odd, the block
// scanned from it. Parse must end without a crash (errors are allowed; a
// rule that never ends shows up as a libFuzzer time-out).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include "core/series.h"
#include "fuzz_world.h"

namespace {

const char* const kTokens[] = {
    "skip", "to", "thru", "some", "any", "opt", "none", "end", "|", "[", "]", "\"a\"", "\"ab\"", "#\"b\"",
    "1", "2", "0 3", "copy x", "set y", "into", "digit", "alpha", "word!", "integer!", "string!", "block!",
    "'a", "(n: n + 1)", "break", "fail", "not", "ahead", "reject", "quote 1", "remove", "insert \"z\"",
    "change skip \"q\"", "to end", "thru \"a\"", "-1", "a", "b", ":pos", "pos:",
};
constexpr size_t kTokenCount = sizeof kTokens / sizeof kTokens[0];
core::Value gCode;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzworld::build();
  gCode = text::scanText("n: 0 a: charset {ab} b: [some a] parse fuzz-input fuzz-rules");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t count = data[0] % 32;
  bool asBlock = data[1] & 1;
  size_t at = 2;
  std::string rules;
  for (size_t i = 0; i < count && at < size; i++, at++) {
    rules += kTokens[data[at] % kTokenCount];
    rules += ' ';
  }
  std::string_view input(reinterpret_cast<const char*>(data + at), size - at);
  fuzzworld::setGlobal("fuzz-rules", text::scanText(rules));
  fuzzworld::setGlobal("fuzz-input", asBlock ? text::scanText(input) : core::makeString(input));
  fuzzworld::run(gCode);
  return 0;
}
