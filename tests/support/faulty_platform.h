// The system's platform with one step of the safe replace made to fail, for fault-injection tests.
#pragma once

#include "support/system_platform.h"

namespace tfp::testing {

class FaultyPlatform : public SystemPlatform {
 public:
  enum class Fault { None, Write, Close, Rename };
  Fault fault = Fault::None;
  // When set, only the replaces of the file of this name fail; the others succeed.
  std::string onlyFile;
  int replaceCalls = 0;  // how many replaces were tried

  bool replaceFile(const std::string& path, const std::string& bytes) override {
    ++replaceCalls;
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    armed_ = onlyFile.empty() || name == onlyFile;
    const bool replaced = SystemPlatform::replaceFile(path, bytes);
    armed_ = false;
    return replaced;
  }

 protected:
  bool writeAll(FileHandle file, const char* data, std::size_t size) override {
    if (!fails(Fault::Write)) return SystemPlatform::writeAll(file, data, size);
    // Half of the bytes reach the temporary file before the write fails.
    SystemPlatform::writeAll(file, data, size / 2);
    return false;
  }
  bool closeFile(FileHandle file) override {
    const bool closed = SystemPlatform::closeFile(file);  // closed either way
    return !fails(Fault::Close) && closed;
  }
  bool renameOver(const std::string& from, const std::string& to) override {
    return !fails(Fault::Rename) && SystemPlatform::renameOver(from, to);
  }

 private:
  bool fails(Fault step) const { return fault == step && armed_; }
  bool armed_ = false;  // the replace under way is one that the fault applies to
};

}  // namespace tfp::testing
