// Console line input over libedit (terminals) or standard input. On a
// terminal each line read goes into the history, which is written back to
// ~/.plexa_history (its last kHistoryLines lines) after every line, so that
// quit, halt and end of input all keep it; without HOME, or when the file
// cannot be written, the history lives only as long as the session.
#include "main/line_input.h"
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>

namespace lineinput {

namespace {

constexpr int kHistoryLines = 1000;
// Characters that end a word for completion: the scanner's delimiters.
char kWordBreaks[] = " \t\n\"()[]{};";

std::string gPending;      // the unread rest of an over-long line
std::string gHistoryFile;  // empty: no history file
Completions gCompletions = nullptr;
std::vector<std::string> gMatches;  // of the completion in progress

bool readPlain(std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') line += (char)c;
  return !(c == EOF && line.empty());
}

// libedit's generator protocol: called with state 0 first, then until it
// returns null; each answer is a malloc'd copy.
char* nextMatch(const char* prefix, int state) {
  static size_t next;
  if (state == 0) {
    gMatches = gCompletions ? gCompletions(prefix) : std::vector<std::string>{};
    next = 0;
  }
  return next < gMatches.size() ? strdup(gMatches[next++].c_str()) : nullptr;
}

char** completeWord(const char* prefix, int, int) {
  rl_attempted_completion_over = 1;  // no file-name completion as a fallback
  return rl_completion_matches(prefix, nextMatch);
}

void remember(const char* line) {
  if (!*line) return;
  add_history(line);
  if (!gHistoryFile.empty()) write_history(gHistoryFile.c_str());
}

}  // namespace

bool onTerminal() { return isatty(STDIN_FILENO); }

void startEditing(Completions completions) {
  if (!onTerminal()) return;
  gCompletions = completions;
  rl_readline_name = "plexa";
  rl_basic_word_break_characters = kWordBreaks;
  rl_attempted_completion_function = completeWord;
  using_history();
  stifle_history(kHistoryLines);
  const char* home = std::getenv("HOME");
  if (home && *home && access(home, W_OK) == 0) {
    gHistoryFile = std::string(home) + "/.plexa_history";
    read_history(gHistoryFile.c_str());  // a missing file is an empty history
  }
}

bool readLine(const char* prompt, std::string& line, size_t maxLength) {
  if (gPending.empty()) {
    if (onTerminal()) {
      std::fflush(stdout);
      char* got = readline(prompt);
      if (!got) return false;
      gPending = got;
      remember(got);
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
