// Reading console lines: on a terminal, line editing, a history kept in
// ~/.plexa_history and tab completion; plain reads otherwise.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lineinput {

// Writes the prompt and reads one line (without its line feed) of at most
// maxLength characters; the rest of a longer line is returned by the next
// call. False at end of input.
bool readLine(const char* prompt, std::string& line, size_t maxLength);

// True when standard input is a terminal (the editing reader is in use).
bool onTerminal();

// The words tab completion offers for a prefix.
using Completions = std::vector<std::string> (*)(std::string_view prefix);
// Starts the editor's history (read from the history file, if any) and
// completion; does nothing unless standard input is a terminal.
void startEditing(Completions completions);

}  // namespace lineinput
