// The symbol table: exact-spelling interning with a hash index. Symbols live
// for the whole run, so they are allocated uncollectable.
#include "core/symbol.h"
#include <cstring>
#include <string>
#include <unordered_map>
#include "core/gc.h"

namespace core {

namespace {
std::unordered_map<std::string_view, Symbol*>& table() {
  static auto* t = new std::unordered_map<std::string_view, Symbol*>(1024);
  return *t;
}

Symbol* newSymbol(std::string_view s) {
  auto* sym = static_cast<Symbol*>(GC_MALLOC_UNCOLLECTABLE(sizeof(Symbol) + s.size()));
  sym->length = (uint32_t)s.size();
  std::memcpy(sym->text, s.data(), s.size());
  sym->text[s.size()] = 0;
  sym->canon = nullptr;
  return sym;
}
}  // namespace

Symbol* intern(std::string_view spelling) {
  auto& t = table();
  auto it = t.find(spelling);
  if (it != t.end()) return it->second;
  Symbol* sym = newSymbol(spelling);
  t.emplace(sym->view(), sym);
  std::string lower(spelling);
  bool changed = false;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') { c = (char)(c + 32); changed = true; }
  sym->canon = changed ? intern(lower) : sym;
  return sym;
}

}  // namespace core
