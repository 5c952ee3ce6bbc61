// Reply codes and passive-mode ports from control reply text.
#include "net/reply_parsing.h"
#include <cctype>
#include <vector>

namespace net {

namespace {

// The numbers after "(" (and `skip` more characters), up to ")", separated by
// anything that is not a digit; each saturates rather than overflowing.
std::vector<long> numbersAfterParen(std::string_view reply, size_t skip) {
  std::vector<long> numbers;
  size_t open = reply.find('(');
  if (open == std::string_view::npos) return numbers;
  size_t i = open + 1 + skip;
  while (i < reply.size() && reply[i] != ')') {
    if (!std::isdigit((unsigned char)reply[i])) {
      i++;
      continue;
    }
    long n = 0;
    while (i < reply.size() && std::isdigit((unsigned char)reply[i]))
      if ((n = n * 10 + (reply[i++] - '0')) > 100000) n = 100000;
    numbers.push_back(n);
  }
  return numbers;
}

}  // namespace

int replyCode(std::string_view line) {
  int code = 0;
  for (size_t i = 0; i < line.size() && i < 9 && std::isdigit((unsigned char)line[i]); i++)
    code = code * 10 + (line[i] - '0');
  return code;
}

std::optional<int> passivePort(std::string_view reply) {
  std::vector<long> n = numbersAfterParen(reply, 0);
  if (n.size() < 6 || n[4] > 255 || n[5] > 255) return std::nullopt;
  return (int)(n[4] * 256 + n[5]);
}

std::optional<int> extendedPassivePort(std::string_view reply) {
  std::vector<long> n = numbersAfterParen(reply, 3);
  if (n.empty() || n[0] <= 0 || n[0] > 65535) return std::nullopt;
  return (int)n[0];
}

}  // namespace net
