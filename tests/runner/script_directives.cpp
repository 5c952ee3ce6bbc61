// Script-test directives: finds "; NAME: TEXT" comments in a test file and
// collects them into a ScriptDirectives.
#include "script_directives.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace runner {

namespace {

// Accepts exactly space, tab, CR, LF, vertical tab and form feed, with no dependence on the
// current locale.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A name may hold only lowercase letters and '-', so "expect-exit" and "no-file" scan as one name,
// while a digit, an upper-case letter or ':' ends it.
bool isNameChar(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }

// A directive found on one line: its name and the text after "NAME: ".
struct Directive {
  std::string name;
  std::string text;
};

// Accepts the three fixed names, plus any name that starts with "expect"; rfind from position 0 is
// a prefix test, so "expects" is accepted here and only rejected later as an unknown directive.
bool isDirectiveName(const std::string& name) {
  static const char* const kNames[] = {"args", "stdin", "env"};
  for (const char* known : kNames)
    if (name == known) return true;
  // Every "expect..." name counts, so that a misspelt one is reported, not ignored.
  return name.rfind("expect", 0) == 0;
}

// directive: ";" blanks name ":" [" "] text  |  ";" blanks "no-file"
// Returns false when the line holds none. Only the first directive counts.
bool findDirective(const std::string& line, Directive& out) {
  // Tries each semicolon on the line in turn. In "x; b ; expect: 1", the first candidate "b" is
  // not a directive name, so the scan moves on and finds "expect".
  for (size_t semi = line.find(';'); semi != std::string::npos; semi = line.find(';', semi + 1)) {
    size_t pos = semi + 1;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    size_t nameStart = pos;
    while (pos < line.size() && isNameChar(line[pos])) ++pos;
    // No name characters follow the semicolon and blanks, as in ";;" or "; 1", so try the next
    // semicolon.
    if (pos == nameStart) continue;
    std::string name = line.substr(nameStart, pos - nameStart);
    // "no-file" takes no text and needs no colon. It counts when it ends the line or is followed
    // by a blank or ':'. "; no-file2" falls through and is then skipped, because "no-file" is not
    // in the list of names.
    if (name == "no-file" && (pos == line.size() || isBlank(line[pos]) || line[pos] == ':')) {
      out = {name, ""};
      return true;
    }
    // Every other name needs ':' directly after it, so "; expect : x", with a space before the
    // colon, is not a directive.
    if (!isDirectiveName(name) || pos >= line.size() || line[pos] != ':') continue;
    ++pos;
    // Only one space after the colon is dropped: "; expect:  x" expects " x". Trailing blanks,
    // including a CR, are trimmed away.
    if (pos < line.size() && line[pos] == ' ') ++pos;
    out = {name, trimRight(line.substr(pos))};
    return true;
  }
  return false;
}

// args: tokens separated by blanks; a double-quoted token may hold blanks.
std::vector<std::string> splitArgs(const std::string& text) {
  // Tokens are split on blanks, and a quoted token keeps its blanks without the quotes. For
  // example, `-v "a b" c` gives -v, a b and c. `""` gives an empty token, and an unclosed quote
  // takes the rest of the text.
  std::vector<std::string> tokens;
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    if (pos == text.size()) break;
    std::string token;
    if (text[pos] == '"') {
      size_t close = text.find('"', pos + 1);
      if (close == std::string::npos) close = text.size();
      token = text.substr(pos + 1, close - pos - 1);
      // After a closing quote no blank is required, so `"a"b` yields two tokens, a and b. When the
      // quote was unclosed, pos ends past the text and the loop stops.
      pos = close + 1;
    } else {
      while (pos < text.size() && !isBlank(text[pos])) token += text[pos++];
    }
    tokens.push_back(token);
  }
  return tokens;
}

bool parseExitStatus(const std::string& text, int& status) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  // The text is rejected when it is empty, when it has trailing characters after the digits, or
  // when the value falls outside 0..255. An overflowing value comes back from strtol as LONG_MAX
  // and fails the range check. strtol also skips leading white space and a '+', so " 3" and "+3"
  // are accepted.
  if (text.empty() || *end != '\0' || value < 0 || value > 255) return false;
  status = static_cast<int>(value);
  return true;
}

}  // namespace

std::string trimRight(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

bool readScriptDirectives(const std::string& path, ScriptDirectives& directives, std::string& error) {
  // The file is opened in binary mode, so CRLF lines keep their '\r' in line. Directive text loses
  // it through trimRight; the name scan stops at it.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  // The output starts from the defaults. On an error return it is left filled only up to the
  // failing line.
  directives = ScriptDirectives{};
  std::vector<std::string> stdinLines;
  std::string line;
  int lineNo = 0;
  while (std::getline(file, line)) {
    ++lineNo;
    Directive d;
    if (!findDirective(line, d)) continue;
    // Every error message begins with "path:line: ", and lines are counted from 1.
    std::string where = path + ":" + std::to_string(lineNo) + ": ";
    if (d.name == "expect") {
      directives.stdoutLines.push_back({lineNo, d.text});
    } else if (d.name == "expect-stderr") {
      directives.stderrLines.push_back({lineNo, d.text});
    } else if (d.name == "expect-exit") {
      // exitLine is 0 only when no expect-exit has been seen yet, because lineNo starts at 1.
      if (directives.exitLine != 0) {
        error = where + "second expect-exit (first on line " + std::to_string(directives.exitLine) + ")";
        return false;
      }
      if (!parseExitStatus(d.text, directives.exitStatus)) {
        error = where + "expect-exit needs a status from 0 to 255, got '" + d.text + "'";
        return false;
      }
      directives.exitLine = lineNo;
    } else if (d.name == "args") {
      // Tokens from several "; args:" lines are appended in file order.
      for (const std::string& arg : splitArgs(d.text)) directives.args.push_back(arg);
    } else if (d.name == "stdin") {
      // hasStdin separates a "; stdin:" line with empty text, which means empty input, from no
      // stdin directive at all.
      directives.hasStdin = true;
      stdinLines.push_back(d.text);
    } else if (d.name == "env") {
      size_t eq = d.text.find('=');
      // The name before '=' must not be empty, but the value may be: "A=" gives ("A", ""). Only
      // the first '=' splits, so "A=b=c" gives ("A", "b=c").
      if (eq == std::string::npos || eq == 0) {
        error = where + "env needs NAME=VALUE, got '" + d.text + "'";
        return false;
      }
      directives.env.emplace_back(d.text.substr(0, eq), d.text.substr(eq + 1));
    } else if (d.name == "no-file") {
      directives.passFile = false;
    } else {
      // A misspelt expectation would otherwise check nothing and pass.
      error = where + "unknown directive '" + d.name + "'";
      return false;
    }
  }
  std::ostringstream joined;
  // The stdin lines are joined with LF and no trailing LF: lines "a" and "b" become "a\nb".
  for (size_t i = 0; i < stdinLines.size(); ++i) joined << (i ? "\n" : "") << stdinLines[i];
  directives.stdinText = joined.str();
  return true;
}

}  // namespace runner
