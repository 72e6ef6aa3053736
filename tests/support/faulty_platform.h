// The POSIX platform with one step of the safe replace made to fail, for fault-injection tests.
#pragma once

#include "platform/posix_platform.h"

namespace tfp::testing {

class FaultyPlatform : public PosixPlatform {
 public:
  enum class Fault { None, Write, Flush, Rename };
  Fault fault = Fault::None;
  int replaceCalls = 0;  // how many replaces were tried

  bool replaceFile(const std::string& path, const std::string& bytes) override {
    ++replaceCalls;
    return PosixPlatform::replaceFile(path, bytes);
  }

 protected:
  bool writeAll(int fd, const char* data, std::size_t size) override {
    if (fault != Fault::Write) return PosixPlatform::writeAll(fd, data, size);
    // Half of the bytes reach the temporary file before the write fails.
    PosixPlatform::writeAll(fd, data, size / 2);
    return false;
  }
  bool flushToDisk(int fd) override {
    return fault != Fault::Flush && PosixPlatform::flushToDisk(fd);
  }
  bool renameOver(const std::string& from, const std::string& to) override {
    return fault != Fault::Rename && PosixPlatform::renameOver(from, to);
  }
};

}  // namespace tfp::testing
