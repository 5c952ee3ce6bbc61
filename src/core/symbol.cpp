// The symbol table: exact-spelling interning with an open-addressing hash
// index. Every word the scanner reads is interned, so a lookup that finds
// the symbol must be cheap: one hash over the spelling's 8-byte words, then
// linear probing over slots that keep the hash beside the symbol (equal
// hashes are compared by spelling, so a collision costs time, never a wrong
// symbol). Symbols
// live for the whole run and point only at one another, so they and the
// index live outside the collected heap: symbols are cut from large malloc'd
// chunks, which costs a pointer bump where a collector allocation per symbol
// costs a lock and a free-list search (a few thousand at every start).
#include "core/symbol.h"
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace core {

namespace {

struct Slot {
  uint64_t hash;
  Symbol* symbol;  // null: empty
};

// Room for the few thousand symbols of the boot scripts without growing.
constexpr size_t kInitialSlots = 4096;

struct SymbolIndex {
  Slot* slots = static_cast<Slot*>(std::calloc(kInitialSlots, sizeof(Slot)));
  size_t mask = kInitialSlots - 1;
  size_t count = 0;
};

SymbolIndex& symbolIndex() {
  static SymbolIndex index;
  return index;
}

uint64_t load64(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

uint64_t load32(const char* p) {
  uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// The spelling's bytes read a word at a time, the last word overlapping the
// one before it (or, under 8 bytes, two overlapping halves), so that a short
// word costs a few loads and no byte loop.
uint64_t hashSpelling(std::string_view s) {
  const uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const char* p = s.data();
  size_t n = s.size();
  uint64_t h = n * kMultiplier;
  uint64_t last;
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8) {
      h = (h ^ load64(p + i)) * kMultiplier;
      h ^= h >> 29;
    }
    last = load64(p + n - 8);
  } else if (n >= 4) {
    last = load32(p) | load32(p + n - 4) << 32;
  } else if (n > 0) {
    last = uint64_t(uint8_t(p[0])) | uint64_t(uint8_t(p[n / 2])) << 8 | uint64_t(uint8_t(p[n - 1])) << 16;
  } else {
    last = 0;
  }
  // The index uses the low bits: fold every input bit into them.
  h = (h ^ last) * kMultiplier;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 32);
}

void growIndex(SymbolIndex& index) {
  size_t size = (index.mask + 1) * 2;
  Slot* slots = static_cast<Slot*>(std::calloc(size, sizeof(Slot)));
  for (size_t i = 0; i <= index.mask; i++) {
    const Slot& old = index.slots[i];
    if (!old.symbol) continue;
    size_t j = old.hash & (size - 1);
    while (slots[j].symbol) j = (j + 1) & (size - 1);
    slots[j] = old;
  }
  std::free(index.slots);
  index.slots = slots;
  index.mask = size - 1;
}

// Room for the symbols of the boot scripts in the first chunk or two.
constexpr size_t kSymbolChunk = 32 * 1024;

void* allocateSymbol(size_t n) {
  static char* next = nullptr;
  static size_t left = 0;
  n = (n + alignof(Symbol) - 1) & ~(alignof(Symbol) - 1);
  if (n > left) {
    size_t chunk = n > kSymbolChunk ? n : kSymbolChunk;
    next = static_cast<char*>(std::malloc(chunk));
    if (!next) throw std::bad_alloc();
    left = chunk;
  }
  void* p = next;
  next += n;
  left -= n;
  return p;
}

Symbol* newSymbol(std::string_view s) {
  auto* sym = static_cast<Symbol*>(allocateSymbol(sizeof(Symbol) + s.size()));
  sym->length = (uint32_t)s.size();
  std::memcpy(sym->text, s.data(), s.size());
  sym->text[s.size()] = 0;
  sym->canon = nullptr;
  return sym;
}
}  // namespace

Symbol* intern(std::string_view spelling) {
  SymbolIndex& index = symbolIndex();
  uint64_t hash = hashSpelling(spelling);
  size_t i = hash & index.mask;
  for (; Symbol* sym = index.slots[i].symbol; i = (i + 1) & index.mask)
    if (index.slots[i].hash == hash && sym->length == spelling.size() &&
        std::memcmp(sym->text, spelling.data(), spelling.size()) == 0)
      return sym;
  Symbol* sym = newSymbol(spelling);
  index.slots[i] = {hash, sym};
  if (++index.count * 2 > index.mask + 1) growIndex(index);
  std::string lower(spelling);
  bool changed = false;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') { c = (char)(c + 32); changed = true; }
  sym->canon = changed ? intern(lower) : sym;
  return sym;
}

}  // namespace core
