// Contexts: ordered name/value tables with a parent link. Lookup goes from the
// newest entry back and ignores letter case (it compares canonical symbols);
// contexts past a few entries keep a hash index from symbol to newest slot.
// Objects made from one prototype share its names and hash index (one
// layout for all of them) until one of them changes its names.
#pragma once
#include <cstdint>
#include <string_view>
#include "core/symbol.h"
#include "core/value.h"

namespace core {

struct Context {
  int32_t count;
  int32_t capacity;
  Symbol** names;    // as appended (exact spelling)
  Value* values;
  Context* parent;
  int32_t* hash;     // slot + 1 per bucket, 0 empty; null while small
  int32_t hashCap;
  bool hasDuplicates;  // two entries share a name: slot caches are unsafe
  // names and hash may be another context's too: they are copied before
  // this context changes them.
  bool sharesNames;
  // Some cache holds an answer found by searching this context: changing
  // its shape must bump gShapeEpoch (see noteCachedChain).
  bool cached;
  // Own contexts of user functions: the function, and the context that was
  // current when its running call began.
  FunctionRecord* owner;
  Context* caller;
};

Context* newContext(Context* parent, int32_t capacity = 16);
// A context holding from's entries, values copied and names shared, with
// room for `capacity` values (at least from's count) in one allocation
// when small.
Context* newContextFrom(Context* parent, Context* from, int32_t capacity);
// Slot of the newest entry named like sym in this context only, or -1.
int32_t findSlot(const Context* c, const Symbol* sym);
inline Value* findValue(Context* c, const Symbol* sym) {
  int32_t i = findSlot(c, sym);
  return i < 0 ? nullptr : &c->values[i];
}
// The entry of c named like a word cell, through the slot the cell carries
// (a path or block site over objects of one layout hits it every time); a
// wrong slot is looked up again and kept in the cell. Null when c lacks the
// name. The cell's slot only speeds up the search: it never changes a
// cell's meaning, so cells of any block may carry one.
[[gnu::always_inline]] inline Value* entryForWordCell(Context* c, Value& word) {
  uint32_t hint = (uint32_t)word.index;  // -1 (no hint) fails the bound check
  if (hint < (uint32_t)c->count && !c->hasDuplicates) {
    const Symbol* name = c->names[hint];
    if (name == word.u.word.sym || name->canon == word.u.word.sym->canon) return &c->values[hint];
  }
  int32_t slot = findSlot(c, word.u.word.sym);
  if (slot < 0) return nullptr;
  word.index = slot;
  return &c->values[slot];
}
// Appends without checking for an existing entry; returns the slot.
int32_t appendEntry(Context* c, Symbol* sym, const Value& v);
// Appends every entry of `from`, names and values as they are: for an empty
// c, as one change of shape with no search.
void copyEntries(Context* c, const Context* from);
// Overwrites the newest entry of that name or appends one; returns the slot.
int32_t putEntry(Context* c, Symbol* sym, const Value& v);
inline int32_t putEntry(Context* c, std::string_view name, const Value& v) { return putEntry(c, intern(name), v); }
// Drops entries past n (function calls undo their additions).
void truncateContext(Context* c, int32_t n);
// Searches c, then its parents; null when nothing has the name.
Value* findInChain(Context* c, const Symbol* sym);
// The same search through a small cache of recent answers. A change to the
// shape of a context that some cached answer was searched through (an
// appended or dropped entry) empties the cache, so a cached answer is always
// the one a fresh search would give. A context nothing has searched yet,
// such as an object being filled, changes shape without emptying it; a new
// context cannot turn up in a cached answer (the cache keeps the contexts it
// names alive, so their addresses are not reused).
struct ChainCacheEntry {
  const Context* start;
  const Symbol* key;    // canonical symbol
  uint64_t epoch;       // gShapeEpoch when the answer was found
  Value* cell;
};
constexpr size_t kChainCacheSize = 4096;
extern ChainCacheEntry gChainCache[kChainCacheSize];
extern uint64_t gShapeEpoch;  // bumped by a change of shape of a cached context
// Marks c and every context above it as searched by a cache that is valid
// while gShapeEpoch stays the same. Every such cache calls it.
inline void noteCachedChain(Context* c) {
  for (; c && !c->cached; c = c->parent) c->cached = true;
}
Value* findInChainAndCache(ChainCacheEntry& e, Context* c, const Symbol* sym);
inline Value* findInChainCached(Context* c, const Symbol* sym) {
  const Symbol* key = sym->canon;
  uintptr_t h = (reinterpret_cast<uintptr_t>(c) >> 4) ^ (reinterpret_cast<uintptr_t>(key) >> 3) * 40503u;
  ChainCacheEntry& e = gChainCache[h & (kChainCacheSize - 1)];
  if (e.epoch == gShapeEpoch && e.start == c && e.key == key) [[likely]]
    return e.cell;
  return findInChainAndCache(e, c, sym);
}

}  // namespace core
