#include "game_folder.h"

#include "datafolder.h"
#include "platform/platform.h"

namespace tfp {
namespace {

bool isSeparator(const Platform& platform, char c) {
  return c == '/' || c == platform.pathSeparator();
}

// The folder's path with one separator after it.
std::string withSeparator(const Platform& platform, const std::string& folder) {
  return isSeparator(platform, folder.back()) ? folder : folder + platform.pathSeparator();
}

// Whether `folder` holds a folder (or a link to one) of exactly that name.
bool holdsFolder(Platform& platform, const std::string& folder, const std::string& name) {
  for (const std::string& entry : platform.listFolder(folder)) {
    if (entry == name)
      return platform.openForReading(withSeparator(platform, folder) + name) == nullptr;
  }
  return false;
}

}  // namespace

bool isGameFolder(Platform& platform, const std::string& folder) {
  if (folder.empty()) return false;
  const std::string base = withSeparator(platform, folder);
  if (platform.openForReading(base + "Quake2.exe")) return true;
  // baseq2 as an entry of the folder that cannot be opened as a file.
  return holdsFolder(platform, folder, "baseq2");
}

GameFolderFacts gameFolderFacts(const Options& options, Platform& platform,
                                const std::function<std::string()>& readRemembered) {
  GameFolderFacts facts;
  facts.option = options.gameDirectory;
  if (!facts.option.empty()) return facts;
  // The current directory also decides when the launcher has kept its data there (a folder set up
  // for it by hand, or the Windows program's folder): it is the user's launcher folder.
  const std::string current = platform.currentDirectory();
  facts.currentIsGameFolder =
      isGameFolder(platform, current) || holdsFolder(platform, current, DataFolder::kName);
  if (facts.currentIsGameFolder) return facts;
  facts.remembered = readRemembered();
  facts.rememberedIsGameFolder = isGameFolder(platform, facts.remembered);
  return facts;
}

GameFolderDecision decideGameFolder(const GameFolderFacts& facts) {
  using Source = GameFolderDecision::Source;
  if (!facts.option.empty()) return {Source::Option, facts.option, {}};
  if (facts.currentIsGameFolder) return {Source::CurrentDirectory, {}, {}};
  if (!facts.remembered.empty() && facts.rememberedIsGameFolder) {
    return {Source::Remembered, facts.remembered, {}};
  }
  return {Source::Ask,
          {},
          facts.remembered.empty() ? kChooseGameFolderQuestion
                                   : gameFolderGoneQuestion(facts.remembered)};
}

std::string gameFolderGoneQuestion(const std::string& remembered) {
  return "Your Quake II folder " + remembered +
         " holds no game any more: choose it again (the folder that holds baseq2).";
}

std::string notAGameFolderMessage(const std::string& chosen) {
  return chosen + " is not a Quake II folder: it holds neither Quake2.exe nor a baseq2 folder.";
}

std::string cannotUseGameDirectoryMessage(const std::string& folder) {
  return "Tavrin Fragstart can't use the game directory " + folder + ".";
}

std::string gameFolderOfChoice(Platform& platform, const std::string& chosen) {
  if (isGameFolder(platform, chosen)) return chosen;
  std::string folder = chosen;
  while (folder.size() > 1 && isSeparator(platform, folder.back())) folder.pop_back();
  const std::size_t last = folder.find_last_of(std::string("/") + platform.pathSeparator());
  if (last == std::string::npos || folder.substr(last + 1) != "baseq2") return {};
  const std::string parent = last == 0 ? folder.substr(0, 1) : folder.substr(0, last);
  return isGameFolder(platform, parent) ? parent : std::string();
}

std::string askForGameFolder(Platform& platform, const std::string& question,
                             const std::string& startIn, const FolderChooser& choose,
                             const TextSink& tell) {
  std::string openAt = startIn;
  for (;;) {
    const std::string chosen = choose(question, openAt);
    if (chosen.empty()) return {};
    const std::string folder = gameFolderOfChoice(platform, chosen);
    if (!folder.empty()) return folder;
    tell(notAGameFolderMessage(chosen));
    openAt = chosen;  // the chooser opens where the user was
  }
}

}  // namespace tfp
