#include "support/game_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tfp::testing {
namespace {

void removeTree(const std::string& path) {
  if (DIR* d = ::opendir(path.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string child = path + "/" + name;
      struct stat info {};
      if (::lstat(child.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        ::chmod(child.c_str(), 0700);
        removeTree(child);
      } else {
        ::unlink(child.c_str());
      }
    }
    ::closedir(d);
  }
  ::rmdir(path.c_str());
}

}  // namespace

void GameDirTest::SetUp() {
  char previous[PATH_MAX];
  ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
  previous_ = previous;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tfp-game-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  ASSERT_EQ(::chdir(dir_.c_str()), 0);
}

void GameDirTest::TearDown() {
  if (!previous_.empty()) ::chdir(previous_.c_str());
  if (!dir_.empty()) removeTree(dir_);
}

void GameDirTest::writeBytes(const std::string& relative, const std::string& bytes) const {
  std::ofstream out(at(relative), std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << relative;
}

void GameDirTest::writeCrlfLines(const std::string& relative,
                                 const std::vector<std::string>& lines) const {
  writeBytes(relative, crlf(lines));
}

void GameDirTest::makeDir(const std::string& relative) const {
  ASSERT_EQ(::mkdir(at(relative).c_str(), 0777), 0) << relative;
}

bool GameDirTest::exists(const std::string& relative) const {
  struct stat info {};
  return ::lstat(at(relative).c_str(), &info) == 0;
}

std::string GameDirTest::readBytes(const std::string& relative) const {
  std::ifstream in(at(relative), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> GameDirTest::listDir(const std::string& relative) const {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(at(relative).c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  return names;
}

std::string crlf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace tfp::testing
