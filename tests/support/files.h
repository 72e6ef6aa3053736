// Files of a test's game directory, without a test framework, for every test stack: the data
// files' CR LF lines, a record's 23 lines, bytes written and read as they stand, and the stand-in
// game installed and waited for.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modrecord.h"

namespace tfp::testing {

// Joins lines each ended by CR LF, as the data files hold them.
std::string crlf(const std::vector<std::string>& lines);

// The 23 lines of a record: the descriptors of `fields` and the given settings.
std::vector<std::string> recordLines(const ModFields& fields,
                                     const std::vector<std::string>& settings = {
                                         "0", "0", "0", "0", "0", "0", "0", "0", "0", "", "0"});

// Writes the bytes as they stand, replacing the file; false when they could not all be written.
bool writeFile(const std::filesystem::path& path, const std::string& bytes);
// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Copies the stand-in game into `folder` as `name` (by default as Quake2.exe), executable; on
// failure, false with the reason in `error`.
bool installStandIn(const std::filesystem::path& folder, std::string& error,
                    const std::string& name = "Quake2.exe");

// The arguments the stand-in game logged for its last run, without the program's own name.
std::vector<std::string> lastArguments(const std::string& log);

// The stand-in's log in `gameDir` once it holds `runs` complete runs, or what it holds after ten
// seconds. `pause` waits between two looks (by default 10 ms of sleep).
std::string waitForStandInLog(const std::filesystem::path& gameDir, int runs = 1,
                              const std::function<void()>& pause = {});

#ifndef _WIN32
// Sets an environment variable (PATH, for one) while it lives, and puts the old value back.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const std::string& value);
  ~ScopedEnvironmentVariable();
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  std::string name_;
  bool wasSet_ = false;
  std::string old_;
};
#endif

}  // namespace tfp::testing
