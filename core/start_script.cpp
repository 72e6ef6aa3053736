#include "start_script.h"

#include <algorithm>
#include <vector>

#include "datafolder.h"
#include "platform/command_line.h"
#include "platform/platform.h"
#include "text.h"
#include "utf8.h"

namespace tfp {
namespace {

std::string refusedBecause(const std::string& reason) {
  return "Tavrin Fragstart can't write a start script that starts the game safely: " + reason + ".";
}

// What makes a value unfit for any script: a control character (a line break would end the
// script's line, a NUL cuts it, the others vanish or reach a terminal raw). For cmd, malformed
// UTF-8 too: cmd reads characters, not bytes.
std::string unfitValue(const std::string& value, ScriptShell shell) {
  for (std::size_t i = 0; i < value.size();) {
    const std::size_t start = i;
    const char32_t c = decodeUtf8(value, i);
    if (isControlCharacter(c)) return "a value holds a control character";
    const bool malformed =
        c == kReplacementCharacter && value.compare(start, i - start, "\xEF\xBF\xBD") != 0;
    if (malformed && shell == ScriptShell::Cmd) return "a value is not valid UTF-8";
  }
  return {};
}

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

// Text as a batch line gives it to the command it runs: every character that cmd treats
// specially is escaped with a caret, the double quote too, so that cmd never enters its quoted
// state and nothing in the text can start a redirection, a pipe or a second command. "%" cannot
// be escaped with a caret in a batch file: it is doubled. "!" is plain while delayed expansion is
// off, which the script makes sure of; escaped all the same.
std::string cmdEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '%') {
      escaped += "%%";
      continue;
    }
    if (std::string_view("\"^&|<>()!").find(c) != std::string_view::npos) escaped += '^';
    escaped += c;
  }
  return escaped;
}

bool isAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// The program the line names, as the shell runs it from the game directory: Quake2.exe is the
// one there; an engine's own program is named as the launch found it ("./q2ded" in the game
// directory, "q2ded" on PATH).
std::string posixProgram(const std::string& program) {
  if (program.empty() || program == "Quake2.exe") return "./Quake2.exe";
  const bool plain = std::all_of(program.begin(), program.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '/' || c == '_' || c == '-';
  });
  return plain && program[0] != '-' ? program : shellQuoted(program);
}

std::string posixScript(const std::string& gameDirectory, const std::string& program,
                        const std::vector<std::string>& arguments) {
  std::string script = "#!/bin/sh\n# Starts the game as Tavrin Fragstart Pro would.\n";
  script += "cd " + shellQuoted(gameDirectory) + " || exit 1\nexec " + posixProgram(program);
  for (const std::string& argument : arguments) script += " " + shellQuoted(argument);
  return script + "\n";
}

std::string cmdScript(const std::string& gameDirectory, const std::vector<std::string>& arguments,
                      unsigned codePage, std::string* refusal) {
  if (gameDirectory.find('"') != std::string::npos) {
    if (refusal) *refusal = refusedBecause("the game directory holds a double quote");
    return {};
  }
  std::string launch = "\"Quake2.exe\"";
  for (const std::string& argument : arguments) launch += " " + cmdEscaped(quoteArgument(argument));
  const std::string enter = "cd /d " + cmdEscaped("\"" + gameDirectory + "\"");
  // Counted in UTF-8 bytes, at least as many as in any code page.
  if (launch.size() > kCmdLineLimit || enter.size() > kCmdLineLimit) {
    if (refusal) {
      *refusal = refusedBecause("its command line is longer than the " +
                                std::to_string(kCmdLineLimit) + " characters cmd reads");
    }
    return {};
  }
  const bool switchPage = codePage != 0 && !(isAscii(launch) && isAscii(enter));
  std::string script = "@echo off\r\nrem Starts the game as Tavrin Fragstart Pro would.\r\n";
  script += "setlocal DisableDelayedExpansion\r\n";
  if (switchPage) {
    // The lines after this one are read in the page the script is written in; the console's own
    // page (the last number chcp tells) comes back at the end.
    script +=
        "for /f \"tokens=2 delims=:\" %%p in ('chcp') do for /f \"delims=. \" %%q in (\"%%p\") "
        "do set \"tfp_page=%%q\"\r\n";
    script += "chcp " + std::to_string(codePage) + " >nul 2>&1\r\n";
  }
  // cd does not clear the errorlevel when it succeeds (nor does chcp when it fails, as it does
  // without a console): "(call )" clears it, so that the check tells the cd's own failure.
  script += "(call )\r\n" + enter + "\r\nif errorlevel 1 exit /b 1\r\n" + launch + "\r\n";
  if (switchPage) {
    script +=
        "set tfp_status=%errorlevel%\r\n"
        "if defined tfp_page chcp %tfp_page% >nul 2>&1\r\n"
        "exit /b %tfp_status%\r\n";
  }
  return script;
}

}  // namespace

std::string startScript(ScriptShell shell, const std::string& gameDirectory,
                        const std::string& commandLine, std::string* refusal, unsigned codePage) {
  for (const std::string* value : {&gameDirectory, &commandLine}) {
    const std::string unfit = unfitValue(*value, shell);
    if (!unfit.empty()) {
      if (refusal) *refusal = refusedBecause(unfit);
      return {};
    }
  }
  std::vector<std::string> arguments = splitCommandLine(commandLine);
  std::string program;
  if (!arguments.empty()) {
    program = arguments.front();
    arguments.erase(arguments.begin());  // the program's own name
  }
  if (shell == ScriptShell::Posix) return posixScript(gameDirectory, program, arguments);
  return cmdScript(gameDirectory, arguments, codePage, refusal);
}

ScriptShell systemScriptShell(const Platform& platform) {
  return platform.pathSeparator() == '\\' ? ScriptShell::Cmd : ScriptShell::Posix;
}

const char* startScriptSuffix(ScriptShell shell) {
  return shell == ScriptShell::Cmd ? ".cmd" : ".sh";
}

std::string startScriptFileName(ScriptShell shell) {
  return std::string("start-server") + startScriptSuffix(shell);
}

std::string saveStartScript(Platform& platform, const std::string& commandLine,
                            const std::string& path) {
  const std::string directory = platform.currentDirectory();
  if (directory.empty()) return refusedBecause("the game directory is gone");
  const ScriptShell shell = systemScriptShell(platform);
  const unsigned codePage = shell == ScriptShell::Cmd ? platform.consoleCodePage() : 0;
  std::string refusal;
  std::string script = startScript(shell, directory, commandLine, &refusal, codePage);
  if (script.empty()) return refusal;
  if (shell == ScriptShell::Cmd) {
    const auto bytes = platform.utf8ToConsoleBytes(script);
    if (!bytes) {
      return refusedBecause("a value holds a character that the console's code page " +
                            std::to_string(codePage) + " lacks");
    }
    script = *bytes;
  }
  return platform.replaceExecutableFile(path, script) ? std::string() : cannotWriteMessage(path);
}

}  // namespace tfp
