/*
 * Turns a Windows command line into separate arguments, and writes one argument so that this same
 * split returns it unchanged; the two functions are inverses for every argument after the program
 * name.
 */
#include "command_line.h"

#include <cstddef>
#include <utility>

namespace tfp {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::vector<std::string> splitCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments;
  if (commandLine.empty()) return arguments;

  const std::size_t size = commandLine.size();
  std::size_t i = 0;

  // The program name: quotes only toggle, no backslash processing.
  std::string program;
  bool inQuotes = false;
  for (; i < size; ++i) {
    const char c = commandLine[i];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes && isBlank(c)) {
      break;
    } else {
      program += c;
    }
  }
  arguments.push_back(std::move(program));

  for (;;) {
    while (i < size && isBlank(commandLine[i])) ++i;
    if (i == size) break;

    // One argument; it ends at a blank outside quotes or at the end of the line.
    std::string argument;
    inQuotes = false;
    while (i < size) {
      // Backslashes are counted before they are written because their meaning depends on whether a
      // quote follows them.
      std::size_t backslashes = 0;
      while (i < size && commandLine[i] == '\\') {
        ++backslashes;
        ++i;
      }
      if (i < size && commandLine[i] == '"') {
        // For example, three backslashes and a quote give 3/2 = 1 backslash, and the odd count
        // makes the quote literal.
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          argument += '"';  // Escaped quote.
        } else if (inQuotes && i + 1 < size && commandLine[i + 1] == '"') {
          argument += '"';  // "" inside quotes; the quoted part goes on.
          ++i;
        } else {
          inQuotes = !inQuotes;
        }
        ++i;
        continue;
      }
      // The end-of-argument check comes after appending, so backslashes at the very end of the
      // line are kept.
      argument.append(backslashes, '\\');
      if (i == size || (!inQuotes && isBlank(commandLine[i]))) break;
      argument += commandLine[i++];
    }
    arguments.push_back(std::move(argument));
  }
  return arguments;
}

std::string quoteArgument(const std::string& argument) {
  // An empty argument is quoted, since bare nothing would be skipped as blank space.
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // For example, `a\"` becomes `"a\\\""`: the one backslash before the quote turns into three,
    // and the split turns those back into `\"`.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  // Doubling trailing backslashes keeps the closing quote from being read as escaped.
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

}  // namespace tfp
