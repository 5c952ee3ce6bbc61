// Context storage, lookup and the hash index used by large contexts.
#include "core/context.h"
#include <algorithm>
#include <cstring>
#include "core/gc.h"

namespace core {

ChainCacheEntry gChainCache[kChainCacheSize];
// Starts at 1 so that a cache entry never filled, whose epoch is zero, never matches.
uint64_t gShapeEpoch = 1;

namespace {
// appendEntry builds the index when the 13th entry arrives; below that findSlot scans the names.
constexpr int32_t kHashFrom = 12;  // contexts up to this size scan linearly

// A context that no cache has searched changes shape without emptying any cache.
inline void shapeChanged(const Context* c) {
  if (c->cached) gShapeEpoch++;
}

inline uint32_t hashOf(const Symbol* s) {
  uintptr_t p = reinterpret_cast<uintptr_t>(s);
  return (uint32_t)((p >> 4) * 2654435761u);
}

// Linear probing; rebuildHash makes the table a power of two at least twice the capacity, so
// probing meets an empty bucket. A bucket already naming the key takes the new slot, so the index
// keeps each name's newest slot.
void hashInsert(Context* c, int32_t slot) {
  uint32_t mask = (uint32_t)c->hashCap - 1;
  const Symbol* key = c->names[slot]->canon;
  for (uint32_t h = hashOf(key) & mask;; h = (h + 1) & mask) {
    int32_t e = c->hash[h];
    if (e == 0) { c->hash[h] = slot + 1; return; }
    if (c->names[e - 1]->canon == key) { c->hash[h] = slot + 1; return; }
  }
}

void rebuildHash(Context* c) {
  // Capacity 40 gives 32, 64, then 128. A new table is allocated rather than clearing the old,
  // which may be shared; inserting in slot order leaves each name's newest slot.
  int32_t cap = 32;
  while (cap < c->capacity * 2) cap *= 2;
  c->hash = static_cast<int32_t*>(gcAllocAtomic(sizeof(int32_t) * (size_t)cap));
  std::memset(c->hash, 0, sizeof(int32_t) * (size_t)cap);
  c->hashCap = cap;
  for (int32_t i = 0; i < c->count; i++) hashInsert(c, i);
}

// A context with room for `capacity` values, and for as many names unless
// it is to share another's. A small context is one allocation: the record,
// then its values and names (a context that outgrows them moves them out,
// as any other).
Context* allocateContext(Context* parent, int32_t capacity, bool withNames) {
  const size_t valueBytes = sizeof(Value) * (size_t)capacity;
  const size_t nameBytes = withNames ? sizeof(Symbol*) * (size_t)capacity : 0;
  Context* c;
  if (sizeof(Context) + valueBytes + nameBytes <= kSmallObjectMax) {
    char* block = static_cast<char*>(gcAlloc(sizeof(Context) + valueBytes + nameBytes));
    // Context() value-initializes the record, so count, hash, the flags, owner and caller all
    // start zero or null.
    c = new (block) Context();
    c->values = reinterpret_cast<Value*>(block + sizeof(Context));
    if (withNames) c->names = reinterpret_cast<Symbol**>(block + sizeof(Context) + valueBytes);
  } else {
    c = gcNew<Context>();
    c->values = static_cast<Value*>(gcAlloc(valueBytes));
    if (withNames) c->names = static_cast<Symbol**>(gcAllocAtomic(nameBytes));
  }
  c->capacity = capacity;
  c->parent = parent;
  return c;
}

// Gives c names and hash storage of its own before it changes them.
void ownNames(Context* c) {
  if (!c->sharesNames) return;
  // Room for the whole capacity, though only the count names in use are copied; a shared index is
  // replaced by a rebuilt one rather than written.
  auto* names = static_cast<Symbol**>(gcAllocAtomic(sizeof(Symbol*) * (size_t)c->capacity));
  std::memcpy(names, c->names, sizeof(Symbol*) * (size_t)c->count);
  c->names = names;
  c->sharesNames = false;
  if (c->hash) rebuildHash(c);
}
}  // namespace

Context* newContext(Context* parent, int32_t capacity) {
  // At least 1, so ensureRoom's doubling never stays at zero.
  return allocateContext(parent, capacity < 1 ? 1 : capacity, true);
}

Context* newContextFrom(Context* parent, Context* from, int32_t capacity) {
  Context* c = allocateContext(parent, std::max({capacity, from->count, 1}), false);
  std::memcpy(static_cast<void*>(c->values), from->values, sizeof(Value) * (size_t)from->count);
  c->count = from->count;
  c->names = from->names;
  c->hash = from->hash;
  c->hashCap = from->hashCap;
  c->hasDuplicates = from->hasDuplicates;
  // Both are marked, so whichever changes its names first, the prototype included, copies them;
  // the values are the new context's own.
  c->sharesNames = from->sharesNames = true;
  return c;
}

int32_t findSlot(const Context* c, const Symbol* sym) {
  const Symbol* key = sym->canon;
  // Probing stops at an empty bucket (-1) or the name's newest slot; without an index the scan
  // runs newest first, so the last of duplicate names wins.
  if (c->hash) {
    uint32_t mask = (uint32_t)c->hashCap - 1;
    for (uint32_t h = hashOf(key) & mask;; h = (h + 1) & mask) {
      int32_t e = c->hash[h];
      if (e == 0) return -1;
      if (c->names[e - 1]->canon == key) return e - 1;
    }
  }
  for (int32_t i = c->count - 1; i >= 0; i--)
    if (c->names[i]->canon == key) return i;
  return -1;
}

namespace {
// Makes room for `needed` entries, doubling.
void ensureRoom(Context* c, int32_t needed) {
  if (needed <= c->capacity) return;
  // Capacity 16 with 40 needed gives 32, then 64. Fresh arrays leave the old ones to any context
  // sharing them, so sharing ends here.
  int32_t cap = c->capacity * 2;
  while (cap < needed) cap *= 2;
  auto* names = static_cast<Symbol**>(gcAllocAtomic(sizeof(Symbol*) * (size_t)cap));
  auto* values = static_cast<Value*>(gcAlloc(sizeof(Value) * (size_t)cap));
  std::memcpy(names, c->names, sizeof(Symbol*) * (size_t)c->count);
  std::memcpy(static_cast<void*>(values), c->values, sizeof(Value) * (size_t)c->count);
  c->names = names;
  c->values = values;
  c->capacity = cap;
  c->sharesNames = false;
  if (c->hash) rebuildHash(c);
}
}  // namespace

int32_t appendEntry(Context* c, Symbol* sym, const Value& v) {
  // Bumped first: growth moves the values, which would leave cached cells pointing into the old
  // array. Duplicates are checked before the append and stay marked once found.
  shapeChanged(c);
  if (!c->hasDuplicates && findSlot(c, sym) >= 0) c->hasDuplicates = true;
  ensureRoom(c, c->count + 1);
  ownNames(c);
  int32_t slot = c->count++;
  c->names[slot] = sym;
  c->values[slot] = v;
  if (c->hash) hashInsert(c, slot);
  else if (c->count > kHashFrom) rebuildHash(c);
  return slot;
}

void copyEntries(Context* c, const Context* from) {
  if (c->count != 0) {  // names already there may repeat one of from's
    for (int32_t i = 0; i < from->count; i++) appendEntry(c, from->names[i], from->values[i]);
    return;
  }
  // An empty c takes everything in one bulk copy and one change of shape, keeping from's duplicate
  // mark.
  shapeChanged(c);
  ensureRoom(c, from->count);
  ownNames(c);
  std::memcpy(c->names, from->names, sizeof(Symbol*) * (size_t)from->count);
  std::memcpy(static_cast<void*>(c->values), from->values, sizeof(Value) * (size_t)from->count);
  c->count = from->count;
  c->hasDuplicates = from->hasDuplicates;
  if (c->count > kHashFrom) rebuildHash(c);
}

int32_t putEntry(Context* c, Symbol* sym, const Value& v) {
  int32_t i = findSlot(c, sym);
  // Overwriting keeps the shape, so cached cells stay right and no epoch bump is needed.
  if (i >= 0) { c->values[i] = v; return i; }
  return appendEntry(c, sym, v);
}

void truncateContext(Context* c, int32_t n) {
  if (n >= c->count) return;
  shapeChanged(c);
  // Capacity is kept; the index is rebuilt since its buckets may name dropped slots.
  std::memset(static_cast<void*>(c->values + n), 0, sizeof(Value) * (size_t)(c->count - n));
  c->count = n;
  if (c->hash) rebuildHash(c);
}

Value* findInChain(Context* c, const Symbol* sym) {
  for (; c; c = c->parent) {
    int32_t i = findSlot(c, sym);
    if (i >= 0) return &c->values[i];
  }
  return nullptr;
}

Value* findInChainAndCache(ChainCacheEntry& e, Context* c, const Symbol* sym) {
  // Marked before the answer is stored, so any later change of shape along the chain makes this
  // entry stale; a missing name is cached as null too.
  noteCachedChain(c);
  Value* cell = findInChain(c, sym);
  e = ChainCacheEntry{c, sym->canon, gShapeEpoch, cell};
  return cell;
}

}  // namespace core
