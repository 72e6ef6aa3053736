// A stand-in for the game. Copied into a game directory as Quake2.exe, it appends to
// standin-game.log in the current directory how it was started and which maps it found:
//
//   launch
//   arg0:<argv[0]>
//   arg:<argv[1]>  (one line per argument, bytes as received)
//   maps.txt:<game folder>
//   map:<line>     (one line per line of <game folder>/maps.txt)
//   end
//
// When maps.txt cannot be read, "maps.txt:<game folder> missing" stands for the map lines.
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The game folder: the argument after "set" "game"; empty when there is none or when the next
// argument is another command ("+...").
std::string gameFolder(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) != "set" || std::string(argv[i + 1]) != "game") continue;
    if (i + 2 < argc && argv[i + 2][0] != '+') return argv[i + 2];
    return std::string();
  }
  return std::string();
}

// True when `folder` stays inside the current directory: relative (no root, no drive) and
// without a ".." component.
bool staysInside(const std::string& folder) {
  if (!folder.empty() && (folder[0] == '/' || folder[0] == '\\')) return false;
  if (folder.find(':') != std::string::npos) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = folder.find_first_of("/\\", start);
    if (folder.substr(start, end - start) == "..") return false;  // npos - start: to the end.
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

// Reads a whole file; false when it cannot be opened or read (a directory, for one).
bool readFile(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

// Splits at CR LF, LF or CR; a last line without an end is still a line.
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  std::string log = "launch\n";
  log += "arg0:" + std::string(argc > 0 ? argv[0] : "") + "\n";
  for (int i = 1; i < argc; ++i) log += "arg:" + std::string(argv[i]) + "\n";

  const std::string folder = gameFolder(argc, argv);
  const std::string mapsPath = folder.empty() ? "maps.txt" : folder + "/maps.txt";
  std::string maps;
  if (staysInside(folder) && readFile(mapsPath, maps)) {
    log += "maps.txt:" + folder + "\n";
    for (const std::string& map : splitLines(maps)) log += "map:" + map + "\n";
  } else {
    log += "maps.txt:" + folder + " missing\n";
  }
  log += "end\n";

  // Binary mode: lines end with "\n" on Windows too. One write keeps the block together.
  std::FILE* file = std::fopen("standin-game.log", "ab");
  if (!file) return 1;
  const bool written = std::fwrite(log.data(), 1, log.size(), file) == log.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
