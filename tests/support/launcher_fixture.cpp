#include "support/launcher_fixture.h"

#include <filesystem>

#include "options.h"
#include "settings.h"

namespace tfp::testing {

Q2MState workedExampleState() {
  Q2MState s;
  s.modFolder = "ctf";
  s.setText(TextId::MaxClients, "16");
  s.setText(TextId::ServerName, " My Server ");
  s.mapList.addItems({"q2dm1", "q2ctf1"});
  s.select(ListId::MapList, 0);
  s.setCheck(CheckId::WeaponsStay, Check::On);
  s.setText(TextId::FragLimit, "20");
  s.setText(TextId::TimeLimit, "15");
  return s;
}

void LauncherTest::writeDataFolder(const std::string& maps, const std::string& mods,
                                   const std::string& cycle) {
  std::error_code ignored;
  // The error is ignored so a second call finds the folder and goes on; each list file gets one CR
  // LF at its end.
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
  // Text after the last CR LF is dropped but flagged: "a\r\nb" gives {"a"} and a failed
  // expectation.
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "the record does not end with CR LF";
  return lines;
}

void LauncherTest::startUp() {
  loadSequence(launcher);
  launcher.modListFocusGained();
}

void LauncherTest::installStandIn(const std::string& folder, const std::string& name) {
  std::string error;
  // An empty folder means the game directory itself.
  ASSERT_TRUE(
      tfp::testing::installStandIn(fsPath(folder.empty() ? dir() : at(folder)), error, name))
      << error;
}

std::string LauncherTest::standInLog(int runs) const {
  return waitForStandInLog(fsPath(dir()), runs);
}

void WithoutWindowTest::writeCtfGame(const std::string& maps, const std::string& cycle) {
  installStandIn();
  makeDir("ctf");
  writeDataFolder(maps, "ctf/", cycle);
  ModFields ctf;
  ctf.folderName = "ctf";
  // The settings begin 20, 15, 16 for the frag limit, time limit and clients the class comment
  // lists.
  writeRecord("ctf", recordLines(ctf, {"20", "15", "16", "0", "0", "0", "1", "0", "0", "", "0"}));
}

int WithoutWindowTest::run(const std::vector<std::string>& arguments) {
  // Both streams are emptied so each run's output stands alone.
  out.str("");
  err.str("");
  return runWithoutWindow(
      parseOptions(arguments), platform, "tavrin-fragstart",
      [this](const std::string& text) { out << text; },
      [this](const std::string& text) { err << text; });
}

}  // namespace tfp::testing
