// FTP directory listings: the lines of an MLSD or LIST reply turned into
// names, each marked as directory or not.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace net {

struct ListingEntry {
  std::string name;
  bool directory = false;
};

enum class ListingFormat { Mlsd, List };

// Parses the data of a listing by the command that produced it. Empty lines,
// "total " lines, empty names, "." and ".." (and MLSD's cdir and pdir
// entries) are skipped; names come back exactly as the server wrote them.
std::vector<ListingEntry> parseListing(std::string_view data, ListingFormat format);

}  // namespace net
