// A fresh temporary game directory that is the current directory while a test runs, with helpers
// to write and read its files byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host.h"
#include "support/files.h"

namespace tfp::testing {

// The separator of the system's paths, as the launcher builds them.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

class GameDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The game directory as the system reports it (UTF-8); relative names below are taken inside
  // it, written with "/" (turned into the system's separator).
  const std::string& dir() const { return dir_; }
  std::string at(const std::string& relative) const;
  // A UTF-8 path for the standard library's file functions.
  static std::filesystem::path fsPath(const std::string& path);
  void writeBytes(const std::string& relative, const std::string& bytes) const;
  // Writes the lines each ended by CR LF.
  void writeCrlfLines(const std::string& relative, const std::vector<std::string>& lines) const;
  // Makes tvnFiles (and other folders).
  void makeDir(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  // Takes every write permission from a file (read-only), or gives its owner write permission
  // back. A test gives it back before it ends: Windows removes no read-only file.
  void setReadOnly(const std::string& relative, bool readOnly) const;
  // Removes a file; false when there was none.
  bool removeFile(const std::string& relative) const;
  std::string readBytes(const std::string& relative) const;
  // The names in a folder (UTF-8).
  std::vector<std::string> listDir(const std::string& relative) const;

 private:
  std::string dir_;
  std::filesystem::path made_;
  std::filesystem::path previous_;
};

// Records what the launcher asked of its windows.
class RecordingHost : public Host {
 public:
  void messageBox(const std::string& text) override { messages.push_back(text); }
  void showWindow(Window window) override { shown.push_back(window); }
  bool openDocument(const std::string& path) override {
    opened.push_back(path);
    return openSucceeds;
  }
  void closeWindow(Window window) override { closed.push_back(window); }
  void copyText(const std::string& text) override { copied.push_back(text); }

  std::vector<std::string> messages;
  std::vector<Window> shown;
  std::vector<std::string> opened;
  bool openSucceeds = true;
  std::vector<Window> closed;
  std::vector<std::string> copied;
};

}  // namespace tfp::testing
