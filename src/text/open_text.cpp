// The console's test for unfinished input, following the scanner's rules
// for the forms that may span lines.
#include "text/open_text.h"
#include <cstddef>

namespace text {

namespace {

// s[i] is just after the opening character; returns the index after the
// closing one, or npos when the text ends first. Escapes (`^x`) never close.
// Braces nest in braced strings; binaries end at the first `}`.
size_t skipDelimited(std::string_view s, size_t i, char close, bool nests, bool escapes) {
  int depth = 1;
  while (i < s.size()) {
    char c = s[i++];
    if (c == '^' && escapes) {
      if (i < s.size()) i++;
    } else if (c == '{' && nests) {
      depth++;
    } else if (c == close && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

bool leavesOpen(std::string_view s) {
  int depth = 0;  // open blocks and parens
  for (size_t i = 0; i < s.size();) {
    char c = s[i++];
    switch (c) {
      case ';':
        while (i < s.size() && s[i] != '\n') i++;
        break;
      case '"':
        i = skipDelimited(s, i, '"', false, true);
        break;
      case '{':
        i = skipDelimited(s, i, '}', true, true);
        break;
      case '#':
        if (i < s.size() && s[i] == '{') i = skipDelimited(s, i + 1, '}', false, false);
        break;
      case '[':
      case '(':
        depth++;
        break;
      case ']':
      case ')':
        if (depth > 0) depth--;
        break;
      default:
        break;
    }
    if (i == std::string_view::npos) return true;
  }
  return depth > 0;
}

}  // namespace text
