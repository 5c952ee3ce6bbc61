// Listing lines. MLSD: "fact=value;fact=value; name" - the facts end at the
// first space and only a type= fact decides what the entry is. LIST (the
// long "ls -l" form): the name is the rest of the line after the eighth
// field, verbatim, with " -> target" cut from symbolic links.
#include "net/ftp_listing.h"
#include <cctype>
#include <strings.h>

namespace net {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The value of the type= fact, or empty.
std::string_view mlsdType(std::string_view facts) {
  while (!facts.empty()) {
    size_t semi = facts.find(';');
    std::string_view fact = facts.substr(0, semi);
    size_t eq = fact.find('=');
    if (eq != std::string_view::npos && equalsNoCase(fact.substr(0, eq), "type")) return fact.substr(eq + 1);
    if (semi == std::string_view::npos) break;
    facts.remove_prefix(semi + 1);
  }
  return {};
}

bool parseMlsdLine(std::string_view line, ListingEntry& entry) {
  size_t space = line.find(' ');
  if (space == std::string_view::npos) return false;
  std::string_view type = mlsdType(line.substr(0, space));
  if (equalsNoCase(type, "cdir") || equalsNoCase(type, "pdir")) return false;
  entry.name = std::string(line.substr(space + 1));
  entry.directory = equalsNoCase(type, "dir");
  return true;
}

bool parseListLine(std::string_view line, ListingEntry& entry) {
  if (line.empty() || (line[0] != 'd' && line[0] != 'l' && line[0] != '-')) return false;
  size_t pos = 0;
  for (int field = 0; field < 8; field++) {
    while (pos < line.size() && isBlank(line[pos])) pos++;
    if (pos == line.size()) return false;
    while (pos < line.size() && !isBlank(line[pos])) pos++;
  }
  // One separator after the eighth field; everything after it is the name.
  if (pos + 1 >= line.size()) return false;
  pos++;
  std::string_view name = line.substr(pos);
  if (line[0] == 'l') {
    size_t arrow = name.find(" -> ");
    if (arrow != std::string_view::npos) name = name.substr(0, arrow);
  }
  entry.name = std::string(name);
  entry.directory = line[0] == 'd';
  return true;
}

}  // namespace

std::vector<ListingEntry> parseListing(std::string_view data, ListingFormat format) {
  std::vector<ListingEntry> entries;
  while (!data.empty()) {
    size_t lf = data.find('\n');
    std::string_view line = data.substr(0, lf);
    data = lf == std::string_view::npos ? std::string_view() : data.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.substr(0, 6) == "total ") continue;
    ListingEntry entry;
    bool parsed = format == ListingFormat::Mlsd ? parseMlsdLine(line, entry) : parseListLine(line, entry);
    // A line whose name is empty (nothing after the facts, or only a link
    // target) names nothing.
    if (parsed && !entry.name.empty() && entry.name != "." && entry.name != "..") entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace net
