#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace tfp::testing {

// Every line, the last included, gets CR LF; an empty list gives an empty string.
std::string crlf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Twelve descriptor lines, then the settings as given, so the default eleven settings make 23
// lines; the count follows settings.size().
std::vector<std::string> recordLines(const ModFields& f, const std::vector<std::string>& settings) {
  std::vector<std::string> lines = {f.folderName,
                                    f.option1Caption,
                                    f.option1Prefix,
                                    std::to_string(checkNumber(f.option1On)),
                                    f.option2Caption,
                                    f.option2Prefix,
                                    std::to_string(checkNumber(f.option2On)),
                                    f.option3Caption,
                                    f.option3Prefix,
                                    std::to_string(checkNumber(f.option3On)),
                                    std::to_string(checkNumber(f.extraCommandLineOn)),
                                    f.extraCommandLine};
  lines.insert(lines.end(), settings.begin(), settings.end());
  return lines;
}

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  // good() after close covers a failed open, write or close.
  return out.good();
}

std::string readFile(const fs::path& path) {
  // A file that cannot be opened puts nothing into content, so the result is empty.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool installStandIn(const fs::path& folder, std::string& error, const std::string& name) {
  std::error_code failed;
  const fs::path game = folder / name;
  // An existing file is overwritten; 0755 is set only after a good copy, and any error is reported
  // with the source path in front.
  fs::copy_file(STANDIN_GAME_PATH, game, fs::copy_options::overwrite_existing, failed);
  if (!failed) fs::permissions(game, fs::perms(0755), failed);
  if (failed) error = std::string(STANDIN_GAME_PATH) + ": " + failed.message();
  return !failed;
}

std::string waitForStandInLog(const fs::path& gameDir, int runs,
                              const std::function<void()>& pause) {
  // Past ten seconds the log is returned as it is, even without the runs asked for.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string log;
  for (;;) {
    log = readFile(gameDir / "standin-game.log");
    int ends = 0;
    // ++at moves the search past the match just found; a log with two finished runs counts 2.
    for (std::size_t at = 0; (at = log.find("\nend\n", at)) != std::string::npos; ++at) ++ends;
    if (ends >= runs || std::chrono::steady_clock::now() > deadline) return log;
    if (pause) {
      pause();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

std::vector<std::string> lastArguments(const std::string& log) {
  std::vector<std::string> arguments;
  // Only the last "launch\n" matters; from there each full line starting "arg:" keeps its text
  // after the four-character prefix, and a final line without a newline is not read.
  const std::size_t run = log.rfind("launch\n");
  if (run == std::string::npos) return arguments;
  std::size_t start = run;
  for (std::size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = log.substr(start, end - start);
    if (line.rfind("arg:", 0) == 0) arguments.push_back(line.substr(4));
  }
  return arguments;
}

#ifndef _WIN32
// The old value is kept so the destructor can restore it, or unset the variable when there was
// none.
ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name, const std::string& value)
    : name_(name) {
  if (const char* old = std::getenv(name)) {
    wasSet_ = true;
    old_ = old;
  }
  ::setenv(name, value.c_str(), 1);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
  if (wasSet_) {
    ::setenv(name_.c_str(), old_.c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}
#endif

}  // namespace tfp::testing
