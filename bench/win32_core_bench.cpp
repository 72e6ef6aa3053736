// The core's keystroke benchmark as a Windows program (run under wine by scripts/bench), printed
// like core_bench as a ratio against its baseline measured in the same run, side by side:
//   keystroke    one change of the frag limit box (the mod's record rewritten safely through the
//                Windows platform: a temporary file written and flushed, then moved over the
//                record) vs a bare safe write of 23 lines to a new file (written, flushed) and a
//                move over the old one                                                  bar 2.0
//   no flush     the same two without the flush (a platform whose temporary file is only closed,
//                a baseline that only closes): what the core itself adds            (no bar)
// It works in a temporary game directory of its own, removed at the end.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "launcher.h"
#include "modrecord.h"
#include "platform/windows_platform.h"
#include "quiet_host.h"
#include "settings.h"

namespace fs = std::filesystem;
using tfp::bench::medians;
using tfp::bench::QuietHost;
using tfp::bench::report;

namespace {

// The Windows platform whose replaced files are closed but not flushed before the move.
struct UnflushedPlatform : tfp::WindowsPlatform {
  bool closeFile(FileHandle file) override { return ::CloseHandle(file) != 0; }
};

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The baseline: 23 lines written to a new file, flushed or not, and moved over the old file.
void bareSafeWrite(bool flush) {
  std::string bytes;
  for (int line = 0; line < 23; ++line) bytes += "0\r\n";
  const HANDLE file = ::CreateFileW(L"tvnFiles\\bare.tmp", GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) std::abort();
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  if (flush) ::FlushFileBuffers(file);
  ::CloseHandle(file);
  if (!::MoveFileExW(L"tvnFiles\\bare.tmp", L"tvnFiles\\bare.tvn",
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    std::abort();
  }
}

// One keystroke after another in the frag limit box of a main window over `platform`.
tfp::bench::Paired keystrokes(tfp::Platform& platform, int runs, bool flush) {
  QuietHost host;
  tfp::Launcher launcher(platform, host);
  tfp::loadSequence(launcher);
  launcher.modListFocusLost();  // the user is in the frag limit box
  int key = 0;
  return medians(
      runs, [&] { launcher.state.setText(tfp::TextId::FragLimit, std::to_string(key++ % 100)); },
      [flush] { bareSafeWrite(flush); });
}

}  // namespace

int main() {
  const fs::path game =
      fs::temp_directory_path() / ("tfp-bench-" + std::to_string(::GetCurrentProcessId()));
  fs::create_directories(game / "tvnFiles");
  fs::create_directories(game / "ctf");
  fs::current_path(game);
  write("tvnFiles/mods.tvn", "ctf/\r\n");
  write("tvnFiles/maps.tvn", "q2dm1/\r\n");
  write("tvnFiles/settings.tvn", "0\r\n0\r\nBench\r\nS\r\n");
  tfp::WindowsPlatform platform;
  tfp::ModFields ctf;
  ctf.modName = "ctf";
  ctf.folderName = "ctf";
  tfp::createRecord(platform, ctf);

  report("keystroke", keystrokes(platform, 200, true), 2.0);
  UnflushedPlatform unflushed;
  report("no flush", keystrokes(unflushed, 200, false), 0);

  fs::current_path(fs::temp_directory_path());
  fs::remove_all(game);
  return 0;
}
