// Start scripts: the launch that START SERVER would run, saved for a shell.
#pragma once

#include <string>

namespace tfp {

enum class ScriptShell {
  Posix,  // a .sh for /bin/sh
  Cmd,    // a .cmd for the Windows command interpreter
};

// A script that changes into `gameDirectory` and starts Quake2.exe there with the arguments of
// `commandLine` (split as the Windows C runtime splits it), each quoted for the shell so that it
// arrives unchanged, whatever it holds. Lines end in LF for the POSIX shell, CR LF for cmd.
std::string startScript(ScriptShell shell, const std::string& gameDirectory,
                        const std::string& commandLine);

}  // namespace tfp
