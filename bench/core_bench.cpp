// Benchmarks of the launcher's core, each printed as a ratio against its baseline measured in the
// same run, side by side (the two timed alternately; the figure is the median of the pairs'
// ratios, printed with the median of each side):
//   keystroke    one change of a limit box (record read, rewritten safely) vs a bare write of
//                23 lines to a new file and a rename                                  bar 2.0
//   launch       START SERVER to the game started vs starting the same program directly bar 1.2
//   list load    loading 20,000 names vs 10,000 (linear gives about 2, n log n 2.1, n squared 4)
//   many mods    the folders Add map looks in and their maps, for 20,000 mods vs 10,000, each mod
//                with a folder of its own (linear gives about 2, n squared 4)
//   map scan     the maps installed (5,000 loose, 50 .pak of 200) vs a bare walk that opens each
//                archive and reads its directory                                       bar 1.3
// It works in a temporary game directory of its own, removed at the end.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "launch.h"
#include "launcher.h"
#include "listfiles.h"
#include "mapscan.h"
#include "modrecord.h"
#include "platform/command_line.h"
#include "platform/posix_platform.h"
#include "platform/posix_process.h"
#include "quiet_host.h"
#include "settings.h"

namespace fs = std::filesystem;
using tfp::bench::medians;
using tfp::bench::QuietHost;
using tfp::bench::report;

namespace {

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string littleEndianBytes(std::uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

std::uint32_t littleEndian(const char* bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// A .pak of `count` maps named after the archive, with a little data before its directory.
std::string pakOf(int number, int count) {
  const std::string data(4096, 'd');
  std::string directory;
  for (int i = 0; i < count; ++i) {
    std::string name = "maps/p" + std::to_string(number) + "m" + std::to_string(i) + ".bsp";
    name.resize(56, '\0');
    directory += name + littleEndianBytes(12) + littleEndianBytes(4096);
  }
  return "PACK" + littleEndianBytes(12 + static_cast<std::uint32_t>(data.size())) +
         littleEndianBytes(static_cast<std::uint32_t>(directory.size())) + data + directory;
}

}  // namespace

int main() {
  const fs::path game = fs::temp_directory_path() / ("tfp-bench-" + std::to_string(::getpid()));
  fs::create_directories(game / "tvnFiles");
  fs::create_directories(game / "ctf");
  fs::current_path(game);
  fs::copy_file(STANDIN_GAME_PATH, game / "Quake2.exe");
  write("tvnFiles/mods.tvn", "ctf/\r\n");
  write("tvnFiles/maps.tvn", "q2dm1/\r\n");
  write("tvnFiles/settings.tvn", "0\r\n0\r\nBench\r\nS\r\n");
  tfp::ModFields ctf;
  ctf.modName = "ctf";
  ctf.folderName = "ctf";
  tfp::PosixPlatform platform;
  QuietHost host;
  tfp::createRecord(platform, ctf);
  tfp::Launcher launcher(platform, host);
  tfp::loadSequence(launcher);
  launcher.modListFocusLost();  // the user is in the frag limit box

  int key = 0;
  report(
      "keystroke",
      medians(
          400, [&] { launcher.state.setText(tfp::TextId::FragLimit, std::to_string(key++ % 100)); },
          [] {
            {
              std::ofstream out("tvnFiles/bare.tmp", std::ios::binary);
              for (int line = 0; line < 23; ++line) out << "0\r\n";
            }
            std::rename("tvnFiles/bare.tmp", "tvnFiles/bare.tvn");
          }),
      2.0);

  const std::string command = tfp::commandLine(launcher.state);
  report("launch",
         medians(
             40, [&] { tfp::launch(launcher); },
             [&] {
               tfp::posix::startDetached((game / "Quake2.exe").string(),
                                         tfp::splitCommandLine(command));
             },
             std::chrono::milliseconds(30)),
         1.2);

  std::mt19937 random(1);
  auto listOf = [&](int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("map" + std::to_string(random() % 1000000));
    return tfp::SlashList::join(names) + "\r\n";
  };
  write("tvnFiles/small.tvn", listOf(10000));
  write("tvnFiles/large.tvn", listOf(20000));
  auto load = [&](const char* file) {
    return [&platform, file] {
      tfp::ListBox list(tfp::ListBox::Order::Sorted);
      tfp::loadListFile(platform, (fs::path("tvnFiles") / file).string(), list);
    };
  };
  const auto m = medians(20, load("large.tvn"), load("small.tvn"));
  std::printf(
      "list load  %9.1f us for 20,000 vs %9.1f us for 10,000  ratio %.2f  (linear: about 2, "
      "n squared: 4)\n",
      m.subject, m.baseline, m.ratio);

  // Opening Add map with many mods: each mod's record is read for its folder, and each folder is
  // looked into (none of them exists). Measured before baseq2 holds maps, so that only the mods
  // count.
  std::vector<std::string> mods;
  for (int i = 0; i < 20000; ++i) {
    mods.push_back("mod" + std::to_string(i));
    std::string record = "folder" + std::to_string(i) + "\r\n";
    for (int line = 1; line < 23; ++line) record += "0\r\n";
    write("tvnFiles/" + mods.back() + ".tvn", record);
  }
  tfp::Launcher fewerMods(platform, host);
  tfp::Launcher moreMods(platform, host);
  fewerMods.state.modList.addItems({mods.begin(), mods.begin() + 10000});
  moreMods.state.modList.addItems(mods);
  auto openAddMap = [&platform](tfp::Launcher& mods) {
    return [&platform, &mods] { tfp::installedMaps(platform, tfp::gameFolders(mods)); };
  };
  const auto many = medians(7, openAddMap(moreMods), openAddMap(fewerMods));
  std::printf(
      "many mods  %9.1f ms for 20,000 vs %9.1f ms for 10,000  ratio %.2f  (linear: about 2)\n",
      many.subject / 1000, many.baseline / 1000, many.ratio);

  // The maps installed: 5,000 loose maps and 50 .pak archives of 200 maps each, against a bare
  // walk of the same tree that opens each archive and reads its directory's bytes.
  fs::create_directories("baseq2/maps");
  for (int i = 0; i < 5000; ++i) write("baseq2/maps/loose" + std::to_string(i) + ".bsp", "");
  for (int p = 0; p < 50; ++p) write("baseq2/pak" + std::to_string(p) + ".pak", pakOf(p, 200));
  const auto scan = medians(
      15, [&] { tfp::installedMaps(platform, {"baseq2"}); },
      [] {
        std::size_t names = 0;
        for (const auto& entry : fs::directory_iterator("baseq2/maps")) {
          names += entry.path().filename().string().size();
        }
        char header[12];
        std::string directory;
        for (const auto& entry : fs::directory_iterator("baseq2")) {
          if (entry.path().extension() != ".pak") continue;
          const int fd = ::open(entry.path().c_str(), O_RDONLY);
          if (::pread(fd, header, 12, 0) == 12) {
            directory.resize(littleEndian(header + 8));
            names += ::pread(fd, directory.data(), directory.size(), littleEndian(header + 4));
          }
          ::close(fd);
        }
        if (names == 0) std::abort();
      });
  report("map scan", scan, 1.3);

  fs::current_path(fs::temp_directory_path());
  fs::remove_all(game);
  return 0;
}
