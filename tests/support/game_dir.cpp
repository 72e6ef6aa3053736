#include "support/game_dir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace tfp::testing {
namespace {

// Gives the owner every right on the folders and files below `path`, so that a test's read-only
// folders and files can be removed; symbolic links are not followed.
void makeRemovable(const fs::path& path) {
  std::error_code ignored;
  for (fs::directory_iterator it(path, ignored), end; !ignored && it != end;
       it.increment(ignored)) {
    const fs::file_status status = it->symlink_status(ignored);
    if (fs::is_symlink(status)) continue;
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    if (fs::is_directory(status)) makeRemovable(it->path());
  }
}

void removeTree(const fs::path& path) {
  makeRemovable(path);
  std::error_code error;
  fs::remove_all(path, error);
#ifdef _WIN32
  // A stand-in game that has just written its log may still be running from the folder, and
  // Windows does not delete a running program or its working directory: give it a moment.
  for (int attempt = 0; error && attempt < 100; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    error.clear();
    fs::remove_all(path, error);
  }
#endif
}

}  // namespace

fs::path GameDirTest::fsPath(const std::string& path) {
  return fs::u8path(path);
}

void GameDirTest::SetUp() {
  std::error_code error;
  previous_ = fs::current_path(error);
  ASSERT_FALSE(error) << error.message();
  const fs::path temp = fs::temp_directory_path(error);
  ASSERT_FALSE(error) << error.message();
  std::mt19937_64 random(std::random_device{}());
  fs::path made;
  for (int attempt = 0; attempt < 100 && made.empty(); ++attempt) {
    const fs::path candidate = temp / ("tfp-game-" + std::to_string(random() % 1000000000));
    if (fs::create_directory(candidate, error)) made = candidate;
  }
  ASSERT_FALSE(made.empty()) << "no temporary game directory under " << temp;
  made_ = made;
  fs::current_path(made, error);
  ASSERT_FALSE(error) << error.message();
  // The game directory as the system reports it, as the launcher builds its paths from it.
  dir_ = fs::current_path().u8string();
}

void GameDirTest::TearDown() {
  std::error_code ignored;
  if (!previous_.empty()) fs::current_path(previous_, ignored);
  if (!made_.empty()) removeTree(made_);
}

std::string GameDirTest::at(const std::string& relative) const {
  std::string path = dir_ + kSeparator + relative;
  if (kSeparator != '/') std::replace(path.begin() + dir_.size(), path.end(), '/', kSeparator);
  return path;
}

void GameDirTest::writeBytes(const std::string& relative, const std::string& bytes) const {
  ASSERT_TRUE(writeFile(fsPath(at(relative)), bytes)) << relative;
}

void GameDirTest::writeCrlfLines(const std::string& relative,
                                 const std::vector<std::string>& lines) const {
  writeBytes(relative, crlf(lines));
}

void GameDirTest::makeDir(const std::string& relative) const {
  std::error_code error;
  ASSERT_TRUE(fs::create_directory(fsPath(at(relative)), error))
      << relative << " " << error.message();
}

bool GameDirTest::exists(const std::string& relative) const {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(fsPath(at(relative)), ignored));
}

void GameDirTest::setReadOnly(const std::string& relative, bool readOnly) const {
  // On Windows this is the read-only attribute.
  const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(fsPath(at(relative)), readOnly ? write : fs::perms::owner_write,
                  readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

bool GameDirTest::removeFile(const std::string& relative) const {
  std::error_code ignored;
  return fs::remove(fsPath(at(relative)), ignored);
}

std::string GameDirTest::readBytes(const std::string& relative) const {
  return readFile(fsPath(at(relative)));
}

std::vector<std::string> GameDirTest::listDir(const std::string& relative) const {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(fsPath(at(relative)), error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename().u8string());
  }
  return names;
}

}  // namespace tfp::testing
