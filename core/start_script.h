// Start scripts: the launch that START SERVER would run, saved for a shell.
#pragma once

#include <string>

namespace tfp {

class Platform;

enum class ScriptShell {
  Posix,  // a .sh for /bin/sh
  Cmd,    // a .cmd for the Windows command interpreter
};

// The longest line cmd reads from a batch file; the rest of a longer line is lost.
inline constexpr std::size_t kCmdLineLimit = 8191;

// A script that changes into `gameDirectory` and starts the program that `commandLine` names there
// (Quake2.exe in that directory; for the POSIX shell also an engine's own program, "./q2ded" or
// "q2ded" from PATH) with the arguments of `commandLine` (split as the Windows C runtime splits
// it), each written so that its shell passes it on unchanged and runs nothing else, whatever it
// holds. The cmd script always starts Quake2.exe. Lines end in LF for the POSIX shell, CR LF for
// cmd.
//
// The text is UTF-8. A .cmd is read by cmd in the console's code page: one that holds a character
// beyond ASCII first switches the console to `codePage` (when it is not 0), the page the caller
// writes the text in, and switches back at the end.
//
// What no script can pass on safely is refused: a control character anywhere (it would end the
// line or vanish), and for cmd malformed UTF-8, a double quote in the directory or a line longer
// than cmd reads. Then the result is empty and `refusal`, when given, tells why.
std::string startScript(ScriptShell shell, const std::string& gameDirectory,
                        const std::string& commandLine, std::string* refusal = nullptr,
                        unsigned codePage = 0);

// The shell of the scripts saved on this system: cmd where paths are built with "\", else sh.
ScriptShell systemScriptShell(const Platform& platform);
// The file name ending of a script for `shell` (".cmd", ".sh"), and the name offered for it.
const char* startScriptSuffix(ScriptShell shell);
std::string startScriptFileName(ScriptShell shell);

// Saves at `path` the script for this system that starts `commandLine` in the current directory,
// executable where files carry that permission. Returns the message to show when it cannot be
// written (the script would not be safe, or the file cannot be written), else empty.
std::string saveStartScript(Platform& platform, const std::string& commandLine,
                            const std::string& path);

}  // namespace tfp
