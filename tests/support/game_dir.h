// A fresh temporary game directory that is the current directory while a test runs, with helpers
// to write and read its files byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host.h"

namespace tfp::testing {

class GameDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The game directory; relative names below are taken inside it.
  const std::string& dir() const { return dir_; }
  std::string at(const std::string& relative) const { return dir_ + "/" + relative; }
  void writeBytes(const std::string& relative, const std::string& bytes) const;
  // Writes the lines each ended by CR LF.
  void writeCrlfLines(const std::string& relative, const std::vector<std::string>& lines) const;
  // Makes tvnFiles (and other folders).
  void makeDir(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  std::string readBytes(const std::string& relative) const;
  // The names in a folder, "." and ".." left out.
  std::vector<std::string> listDir(const std::string& relative) const;

 private:
  std::string dir_;
  std::string previous_;
};

// Joins lines each ended by CR LF, as the data files hold them.
std::string crlf(const std::vector<std::string>& lines);

// Records what the launcher asked of its windows.
class RecordingHost : public Host {
 public:
  void messageBox(const std::string& text) override { messages.push_back(text); }
  void showWindow(Window window) override { shown.push_back(window); }
  void closeWindow(Window window) override { closed.push_back(window); }

  std::vector<std::string> messages;
  std::vector<Window> shown;
  std::vector<Window> closed;
};

}  // namespace tfp::testing
