// The Windows implementation of Platform: paths and file names through the wide (UTF-16) API,
// data files in the ANSI code page, the game started by CreateProcessW with its command line as
// one string.
#pragma once

#ifdef _WIN32

#include "platform/platform.h"

namespace tfp {

class WindowsPlatform : public Platform {
 public:
  // A Win32 HANDLE; kept as void* so that this header does not pull in <windows.h>.
  using FileHandle = void*;

  std::string currentDirectory() override;
  bool setCurrentDirectory(const std::string& path) override;
  char pathSeparator() const override { return '\\'; }
  bool makeDirectory(const std::string& path) override;
  bool deleteFile(const std::string& path) override;
  std::unique_ptr<ByteReader> openForReading(const std::string& path) override;
  bool replaceFile(const std::string& path, const std::string& bytes) override;
  LockResult lockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) override;
  std::vector<std::string> listFolder(const std::string& path) override;
  std::string writePrivateTemporaryFile(const std::string& suffix,
                                        const std::string& bytes) override;
  std::string linkTarget(const std::string& path) override;
  bool isReplaceTemporary(const std::string& name) const override;
  std::string fileBytesToUtf8(const std::string& bytes) const override;
  std::string utf8ToFileBytes(const std::string& text) const override;
  unsigned consoleCodePage() const override;
  std::optional<std::string> utf8ToConsoleBytes(const std::string& text) const override;
  bool startProcess(const std::string& executable, const std::string& commandLine) override;

 protected:
  // The steps of replaceFile, one by one, so that a test can make any of them fail.
  virtual bool writeAll(FileHandle file, const char* data, std::size_t size);
  // Flushes and closes the written temporary file; false when either fails.
  virtual bool closeFile(FileHandle file);
  virtual bool renameOver(const std::string& from, const std::string& to);
};

}  // namespace tfp

#endif
