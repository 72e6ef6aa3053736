// Starting a program on POSIX systems without waiting for it.
#pragma once

#include <string>
#include <vector>

namespace tfp::posix {

// Starts `executable` (a path: no shell, no PATH search) with `arguments` as its argv
// (arguments[0] is argv[0]; the executable's path when `arguments` is empty). The program runs in
// a session of its own, with stdin from /dev/null and the caller's working directory; it is not
// waited for and never becomes the caller's zombie. Returns false when the program could not be
// started: fork failed, or exec failed (missing, not executable, a directory ...).
bool startDetached(const std::string& executable, const std::vector<std::string>& arguments);

}  // namespace tfp::posix
