#include "start_script.h"

#include <vector>

#include "platform/command_line.h"

namespace tfp {
namespace {

// One word for /bin/sh: inside single quotes nothing is special but the quote itself.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// One argument as the Windows C runtime reads it back: in double quotes, a quote escaped with a
// backslash and the backslashes before a quote doubled. In a batch file "%" must be doubled as
// well (it expands even inside quotes); the other special characters are plain inside quotes.
std::string cmdQuoted(const std::string& text) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : text) {
    if (c == '\\') {
      ++backslashes;
      quoted += c;
      continue;
    }
    if (c == '"') {
      quoted.append(backslashes + 1, '\\');
    } else if (c == '%') {
      quoted += '%';
    }
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes, '\\');
  return quoted + "\"";
}

}  // namespace

std::string startScript(ScriptShell shell, const std::string& gameDirectory,
                        const std::string& commandLine) {
  std::vector<std::string> arguments = splitCommandLine(commandLine);
  if (!arguments.empty()) arguments.erase(arguments.begin());  // the program's own name
  if (shell == ScriptShell::Posix) {
    std::string script = "#!/bin/sh\n# Starts the game as Tavrin Fragstart Pro would.\n";
    script += "cd " + shellQuoted(gameDirectory) + " || exit 1\nexec ./Quake2.exe";
    for (const std::string& argument : arguments) script += " " + shellQuoted(argument);
    return script + "\n";
  }
  std::string script = "@echo off\r\nrem Starts the game as Tavrin Fragstart Pro would.\r\n";
  script += "setlocal DisableDelayedExpansion\r\ncd /d " + cmdQuoted(gameDirectory) +
            "\r\nif errorlevel 1 exit /b 1\r\n\"Quake2.exe\"";
  for (const std::string& argument : arguments) script += " " + cmdQuoted(argument);
  return script + "\r\n";
}

}  // namespace tfp
