// Writing a whole file so that a failure never leaves it half written: a
// regular file (or a new name) is written to a temporary file in the same
// folder and renamed over it only when every write and the close succeeded.
#pragma once
#include <string>
#include <string_view>

namespace host {

// Writes data as the whole content of path. A symbolic link is followed and
// its target replaced. A regular target keeps its permission bits; a new
// file gets 0666 less the umask. Devices, FIFOs and other files that are not
// regular are written in place, every write and the close checked. Returns
// false (leaving an old regular file untouched) when anything fails or the
// name holds NUL.
bool writeFileAtomically(const std::string& path, std::string_view data);

}  // namespace host
