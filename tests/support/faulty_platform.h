// The system's platform with one step of the safe replace made to fail, for fault-injection tests.
#pragma once

#include "support/system_platform.h"

namespace tfp::testing {

class FaultyPlatform : public SystemPlatform {
 public:
  enum class Fault { None, Write, Close, Rename };
  Fault fault = Fault::None;
  int replaceCalls = 0;  // how many replaces were tried

  bool replaceFile(const std::string& path, const std::string& bytes) override {
    ++replaceCalls;
    return SystemPlatform::replaceFile(path, bytes);
  }

 protected:
  bool writeAll(FileHandle file, const char* data, std::size_t size) override {
    if (fault != Fault::Write) return SystemPlatform::writeAll(file, data, size);
    // Half of the bytes reach the temporary file before the write fails.
    SystemPlatform::writeAll(file, data, size / 2);
    return false;
  }
  bool closeFile(FileHandle file) override {
    const bool closed = SystemPlatform::closeFile(file);  // closed either way
    return fault != Fault::Close && closed;
  }
  bool renameOver(const std::string& from, const std::string& to) override {
    return fault != Fault::Rename && SystemPlatform::renameOver(from, to);
  }
};

}  // namespace tfp::testing
