// The POSIX implementation of Platform: data files in Windows-1252, the game started directly
// with its command line split as the Windows C runtime splits it.
#pragma once

#ifndef _WIN32

#include "platform/platform.h"

namespace tfp {

class PosixPlatform : public Platform {
 public:
  std::string currentDirectory() override;
  bool setCurrentDirectory(const std::string& path) override;
  char pathSeparator() const override { return '/'; }
  bool makeDirectory(const std::string& path) override;
  bool deleteFile(const std::string& path) override;
  std::unique_ptr<ByteReader> openForReading(const std::string& path) override;
  bool replaceFile(const std::string& path, const std::string& bytes) override;
  bool replaceExecutableFile(const std::string& path, const std::string& bytes) override;
  LockResult lockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) override;
  std::vector<std::string> listFolder(const std::string& path) override;
  std::string writePrivateTemporaryFile(const std::string& suffix,
                                        const std::string& bytes) override;
  std::string linkTarget(const std::string& path) override;
  bool isReplaceTemporary(const std::string& name) const override;
  std::string fileBytesToUtf8(const std::string& bytes) const override;
  std::string utf8ToFileBytes(const std::string& text) const override;
  bool startsEnginePrograms() const override { return true; }
  bool isExecutableFile(const std::string& path) override;
  std::vector<std::string> programSearchPath() override;
  bool startProcess(const std::string& executable, const std::string& commandLine) override;

 protected:
  // The steps of replaceFile, one by one, so that a test can make any of them fail.
  virtual bool writeAll(int fd, const char* data, std::size_t size);
  // Closes the written temporary file; false when a write error shows only now.
  virtual bool closeFile(int fd);
  virtual bool renameOver(const std::string& from, const std::string& to);

 private:
  // replaceFile, and with `executable` the execute permission added where the file can be read.
  bool replaceWith(const std::string& path, const std::string& bytes, bool executable);
};

}  // namespace tfp

#endif
