// Fuzz target for the inflater behind `decompress`: arbitrary bytes never
// make it read or write out of bounds, and whatever `compress` makes of the
// bytes inflates back to exactly them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include "natives/compress.h"
#include "natives/inflate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kMaxOutput = size_t(1) << 24;
  {
    natives::InflatedBytes out;
    natives::inflateZlib(data, size, kMaxOutput, out);
  }
  std::string packed;
  if (!natives::compressWithLength(data, size, packed)) std::abort();
  natives::InflatedBytes back;
  if (!natives::inflateZlib(reinterpret_cast<const uint8_t*>(packed.data()), packed.size(), kMaxOutput, back))
    std::abort();
  if (back.size() != size || (size && std::memcmp(back.data(), data, size) != 0)) std::abort();
  return 0;
}
