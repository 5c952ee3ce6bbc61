// The lines after "** Script error:" that say where a top-level error
// happened: "** In:" (the functions it was raised in, innermost first, and
// the script file and line) and "** Code:" (the failing expression).
#pragma once

namespace console {

enum class ErrorWhere {
  Nothing,     // only the "** Script error:" line (piped console input)
  WithoutFile, // the terminal console: no file part
  WithFile,    // scripts and --do lines
};

// Writes the lines for the error just caught, from its trail.
void printErrorWhere(ErrorWhere where);

}  // namespace console
