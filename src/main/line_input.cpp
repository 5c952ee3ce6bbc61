// Console line input over libedit (terminals) or standard input.
#include "main/line_input.h"
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <editline/readline.h>

namespace lineinput {

namespace {

std::string gPending;  // the unread rest of an over-long line

bool readPlain(std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') line += (char)c;
  return !(c == EOF && line.empty());
}

}  // namespace

bool readLine(const char* prompt, std::string& line, size_t maxLength) {
  if (gPending.empty()) {
    if (isatty(STDIN_FILENO)) {
      std::fflush(stdout);
      char* got = readline(prompt);
      if (!got) return false;
      gPending = got;
      if (*got) add_history(got);
      std::free(got);
    } else {
      std::fputs(prompt, stdout);
      std::fflush(stdout);
      if (!readPlain(gPending)) return false;
    }
    if (gPending.size() <= maxLength) {
      line.swap(gPending);
      gPending.clear();
      return true;
    }
  }
  line = gPending.substr(0, maxLength);
  gPending.erase(0, maxLength);
  return true;
}

}  // namespace lineinput
