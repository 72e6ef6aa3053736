#include "support/launcher_fixture.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "settings.h"

namespace tfp::testing {

std::vector<std::string> recordLines(const ModFields& f, const std::vector<std::string>& settings) {
  std::vector<std::string> lines = {f.fname,
                                    f.opcpt1,
                                    f.opcl1,
                                    std::to_string(f.opck1),
                                    f.opcpt2,
                                    f.opcl2,
                                    std::to_string(f.opck2),
                                    f.opcpt3,
                                    f.opcl3,
                                    std::to_string(f.opck3),
                                    std::to_string(f.cfgck),
                                    f.cfgfile};
  lines.insert(lines.end(), settings.begin(), settings.end());
  return lines;
}

void LauncherTest::writeDataFolder(const std::string& maps, const std::string& mods,
                                   const std::string& cycle) {
  std::error_code ignored;
  std::filesystem::create_directory(fsPath(at("tvnFiles")), ignored);  // it may be there already
  writeBytes("tvnFiles/maps.tvn", maps + "\r\n");
  writeBytes("tvnFiles/mods.tvn", mods + "\r\n");
  writeBytes("tvnFiles/mapcycle.tvn", cycle + "\r\n");
}

void LauncherTest::writeRecord(const std::string& mod, const std::vector<std::string>& lines) {
  writeCrlfLines("tvnFiles/" + mod + ".tvn", lines);
}

std::vector<std::string> LauncherTest::recordFileLines(const std::string& mod) const {
  std::vector<std::string> lines;
  const std::string bytes = readBytes("tvnFiles/" + mod + ".tvn");
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "the record does not end with CR LF";
  return lines;
}

void LauncherTest::startUp() {
  loadSequence(q2m);
  q2m.List2GotFocus();
}

void LauncherTest::installStandIn() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path game = fsPath(at("Quake2.exe"));
  fs::copy_file(STANDIN_GAME_PATH, game, fs::copy_options::overwrite_existing, error);
  ASSERT_FALSE(error) << STANDIN_GAME_PATH << ": " << error.message();
  fs::permissions(game, fs::perms(0755), error);
  ASSERT_FALSE(error) << error.message();
}

std::string LauncherTest::standInLog(int runs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string log;
  for (;;) {
    log = readBytes("standin-game.log");
    int ends = 0;
    for (std::size_t at = 0; (at = log.find("\nend\n", at)) != std::string::npos; ++at) ++ends;
    if (ends >= runs || std::chrono::steady_clock::now() > deadline) return log;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace tfp::testing
