// Splitting a Windows command line into arguments, the way the Microsoft C runtime builds argv.
#pragma once

#include <string>
#include <vector>

namespace tfp {

// Splits `commandLine` as the Microsoft C runtime (2008 and later) does for argv:
// - The program name runs to the first space or tab outside double quotes; quotes toggle and are
//   dropped, backslashes are ordinary characters.
// - After it, runs of spaces and tabs separate arguments; "..." groups and the quotes are dropped.
// - 2n backslashes before a quote give n backslashes and the quote toggles; 2n+1 give n
//   backslashes and a literal quote; backslashes not before a quote are literal.
// - Inside quotes, "" gives one literal quote and the quoted part goes on.
// - "" alone is an empty argument. Bytes pass through unchanged (UTF-8 stays UTF-8).
// An empty command line gives no arguments; leading whitespace gives an empty program name, as
// in the runtime.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

// One argument written so that the split above gives it back whole: as it is when it holds no
// blank or quote and is not empty, else in double quotes, a quote escaped with a backslash and
// the backslashes before a quote, or before the closing one, doubled.
std::string quoteArgument(const std::string& argument);

}  // namespace tfp
