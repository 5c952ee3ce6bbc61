// Reading a console line: line editing and history on a terminal, plain
// reads otherwise.
#pragma once
#include <cstddef>
#include <string>

namespace lineinput {

// Writes the prompt and reads one line (without its line feed) of at most
// maxLength characters; the rest of a longer line is returned by the next
// call. False at end of input.
bool readLine(const char* prompt, std::string& line, size_t maxLength);

}  // namespace lineinput
