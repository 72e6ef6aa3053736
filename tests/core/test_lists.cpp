// The lists and their files: order, selection, loading, rewriting and the append of a new name.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "listbox.h"
#include "listfiles.h"
#include "state.h"
#include "support/game_dir.h"
#include "support/system_platform.h"

namespace tfp {
namespace {

using Items = std::vector<std::string>;

ListBox sortedWith(const Items& items) {
  ListBox list(ListBox::Order::Sorted);
  for (const auto& item : items) list.addItem(item);
  return list;
}

TEST(ListBoxTest, SortsIgnoringCaseAndPlacesEqualItemsAfterTheOldOnes) {
  const ListBox list =
      sortedWith({"q2dm2", "Q2DM1", "b", "q2dm1", "A", "a", "\u00C9t\u00E9", "\u00E9t\u00E9"});
  EXPECT_EQ(list.items(),
            (Items{"A", "a", "b", "Q2DM1", "q2dm1", "q2dm2", "\u00C9t\u00E9", "\u00E9t\u00E9"}));
}

TEST(ListBoxTest, BulkAddEqualsAddingOneByOne) {
  std::mt19937 random(7);
  // With the characters just outside the letters: "@" before "A", "[" after "Z", "`" and "{".
  const std::vector<std::string> letters = {"a", "A", "b", "B", "z", "Z",      "@",     "[",
                                            "`", "{", "/", "_", "1", "\u00E9", "\u00C9"};
  for (int round = 0; round < 50; ++round) {
    Items first, second;
    for (auto* items : {&first, &second}) {
      // Every fifth round adds hundreds of names at once, which sort by another way than a few.
      for (int i = random() % (round % 5 == 4 ? 700 : 20); i > 0; --i) {
        // Half of the names share their first eight bytes and differ only after them.
        std::string item = random() % 2 ? "Q2ctf_dm" : "";
        for (int n = 1 + random() % 4; n > 0; --n) item += letters[random() % letters.size()];
        items->push_back(item);
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    ListBox oneByOne = sortedWith(first);
    ListBox bulk = sortedWith(first);
    const int selected = first.empty() ? -1 : static_cast<int>(random() % first.size());
    oneByOne.setSelectedIndex(selected);
    bulk.setSelectedIndex(selected);
    const std::string selectedItem = bulk.currentText();
    for (const auto& item : second) oneByOne.addItem(item);
    bulk.addItems(second);
    ASSERT_EQ(bulk.items(), oneByOne.items());
    ASSERT_EQ(bulk.selectedIndex(), oneByOne.selectedIndex());
    ASSERT_EQ(bulk.currentText(), selectedItem);
  }
}

TEST(ListBoxTest, SelectionFollowsItsItem) {
  ListBox list = sortedWith({"b", "d"});
  ASSERT_TRUE(list.setSelectedIndex(1));
  list.addItem("a");
  EXPECT_EQ(list.currentText(), "d");
  list.removeItem(0);
  EXPECT_EQ(list.currentText(), "d");
  list.removeItem(1);  // the selected one
  EXPECT_EQ(list.selectedIndex(), -1);
  EXPECT_EQ(list.currentText(), "");
  EXPECT_FALSE(list.setSelectedIndex(1));
  EXPECT_FALSE(list.setSelectedIndex(-2));
  EXPECT_TRUE(list.setSelectedIndex(-1));
}

TEST(ListBoxTest, InsertionOrderKeepsTheOrderItemsCameIn) {
  ListBox cycle(ListBox::Order::Insertion);
  cycle.addItem("q2dm3");
  cycle.addItems({"q2dm1", "q2dm3"});
  EXPECT_EQ(cycle.items(), (Items{"q2dm3", "q2dm1", "q2dm3"}));
}

TEST(SlashListTest, SplitsAtEachSlashAndDropsTheRest) {
  const std::pair<const char*, Items> cases[] = {
      {"a//b/c", {"a", "", "b"}},
      {"q2dm1/q2dm2", {"q2dm1"}},
      {"q2dm1/q2dm2/", {"q2dm1", "q2dm2"}},
      {"", {}},
      {"/", {""}},
      {"no slash", {}},
  };
  for (const auto& [line, items] : cases) EXPECT_EQ(SlashList::split(line), items) << line;
  EXPECT_EQ(SlashList::join({"q2dm1", "", "q2dm2"}), "q2dm1//q2dm2/");
  EXPECT_EQ(SlashList::join({}), "");
}

class ListFilesTest : public testing::GameDirTest {
 protected:
  testing::SystemPlatform platform;
  Q2MState state;
};

TEST_F(ListFilesTest, LoadAddsTheFirstLinesItemsToTheList) {
  makeDataFolder(platform);
  ASSERT_TRUE(exists("tvnFiles"));
  writeBytes("tvnFiles/maps.tvn", "q2dm2/Q2DM1//b/dropped\r\nsecond/line/\r\n");
  // A lone LF does not end the line, but a value keeps only what comes before it.
  writeBytes("tvnFiles/mods.tvn", "ctf/\nrocket/");
  writeBytes("tvnFiles/mapcycle.tvn", "");
  state.mapList.addItem("a");
  loadMapList(platform, state);
  loadModList(platform, state);
  loadCycleList(platform, state);
  EXPECT_EQ(state.mapList.items(), (Items{"", "a", "b", "Q2DM1", "q2dm2"}));
  EXPECT_EQ(state.modList.items(), (Items{"ctf"}));
  EXPECT_EQ(state.cycleList.items(), Items{"List4c"}) << "an empty file leaves the list as it was";
  // The second line is lost at the next rewrite.
  ASSERT_TRUE(rewriteListFile(platform, at("tvnFiles/maps.tvn"), state.mapList));
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "/a/b/Q2DM1/q2dm2/\r\n");
  makeDataFolder(platform);  // the folder exists already: silent
}

TEST_F(ListFilesTest, MissingFilesLeaveTheListsAsTheyWere) {
  loadMapList(platform, state);
  loadCycleList(platform, state);
  EXPECT_TRUE(state.mapList.items().empty());
  EXPECT_EQ(state.cycleList.items(), Items{"List4c"});
}

TEST_F(ListFilesTest, RewriteWritesTheListInItsOrder) {
  makeDataFolder(platform);
  state.cycleList.clear();
  state.cycleList.addItems({"q2dm3", "q2dm3", "q2dm1"});
  ASSERT_TRUE(rewriteListFile(platform, at("tvnFiles/mapcycle.tvn"), state.cycleList));
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "q2dm3/q2dm3/q2dm1/\r\n");
  state.cycleList.clear();
  ASSERT_TRUE(rewriteListFile(platform, at("tvnFiles/mapcycle.tvn"), state.cycleList));
  EXPECT_EQ(readBytes("tvnFiles/mapcycle.tvn"), "\r\n");
}

TEST_F(ListFilesTest, AppendByReparseWritesTheNewNameLastAndShowsItSorted) {
  makeDataFolder(platform);
  state.mapList.addItems({"q2dm3", "q2dm1"});
  state.mapList.setSelectedIndex(0);
  const std::pair<const char*, Items> appends[] = {
      {"  Q2DM2  ", {"q2dm1", "Q2DM2", "q2dm3"}},               // trimmed, sorted on screen
      {"q2dm1", {"q2dm1", "q2dm1", "Q2DM2", "q2dm3"}},          // a second copy
      {"a/b", {"a", "b", "q2dm1", "q2dm1", "Q2DM2", "q2dm3"}},  // "/" splits the name
      {"   ", {"", "a", "b", "q2dm1", "q2dm1", "Q2DM2", "q2dm3"}},
  };
  for (const auto& [name, shown] : appends) {
    const std::string fileBefore = SlashList::join(state.mapList.items());
    ASSERT_TRUE(appendByReparse(platform, at("tvnFiles/maps.tvn"), state.mapList, name));
    EXPECT_EQ(state.mapList.items(), shown) << name;
    EXPECT_EQ(state.mapList.selectedIndex(), -1);
    EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), fileBefore + trimSpaces(name) + "/\r\n");
  }
  // The file holds the list as it was shown, then the new name last.
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "a/b/q2dm1/q2dm1/Q2DM2/q2dm3//\r\n");
}

// The list changes only with its file: an append that cannot be written leaves both as they were.
TEST_F(ListFilesTest, AnAppendThatCannotBeWrittenLeavesTheListAsItWas) {
  makeDataFolder(platform);
  writeBytes("tvnFiles/maps.tvn", "q2dm3/q2dm1/\r\n");
  loadMapList(platform, state);
  state.mapList.setSelectedIndex(1);
  setReadOnly("tvnFiles/maps.tvn", true);
  EXPECT_FALSE(appendByReparse(platform, at("tvnFiles/maps.tvn"), state.mapList, "q2dm2"));
  setReadOnly("tvnFiles/maps.tvn", false);
  EXPECT_EQ(state.mapList.items(), (Items{"q2dm1", "q2dm3"}));
  EXPECT_EQ(state.mapList.selectedIndex(), 1);
  EXPECT_EQ(readBytes("tvnFiles/maps.tvn"), "q2dm3/q2dm1/\r\n");
  EXPECT_FALSE(appendByReparse(platform, at("no-such-folder/maps.tvn"), state.mapList, "q2dm2"));
  EXPECT_EQ(state.mapList.items(), (Items{"q2dm1", "q2dm3"}));
}

// Lists read ahead load as their files stand when they are loaded: a file that changed after it
// was read is parsed as it is now, and a list that holds items already keeps them.
TEST_F(ListFilesTest, ListsReadAheadLoadAsTheirFilesStandWhenLoaded) {
  makeDataFolder(platform);
  writeBytes("tvnFiles/maps.tvn", "q2dm2/Q2DM1//b/dropped\r\n");
  writeBytes("tvnFiles/mods.tvn", "rocket/ctf/\r\n");
  const auto readAhead = [&] {
    return std::make_unique<ListFilesPreload>(
        platform,
        std::vector<ListFilesPreload::File>{{at("tvnFiles/maps.tvn"), ListBox::Order::Sorted},
                                            {at("tvnFiles/mods.tvn"), ListBox::Order::Sorted}});
  };
  const auto preload = readAhead();
  loadMapList(platform, state, preload.get());
  loadModList(platform, state, preload.get());
  EXPECT_EQ(state.mapList.items(), (Items{"", "b", "Q2DM1", "q2dm2"}));
  EXPECT_EQ(state.modList.items(), (Items{"ctf", "rocket"}));

  Q2MState later;
  const auto early = readAhead();
  EXPECT_FALSE(early->take(at("tvnFiles/mapcycle.tvn"), "")) << "waits until both were read";
  writeBytes("tvnFiles/maps.tvn", "q2dm9/Q2DM8/\r\n");
  later.modList.addItem("base");
  loadMapList(platform, later, early.get());
  loadModList(platform, later, early.get());
  EXPECT_EQ(later.mapList.items(), (Items{"Q2DM8", "q2dm9"}));
  EXPECT_EQ(later.modList.items(), (Items{"base", "ctf", "rocket"}));
  // What was read ahead is taken once.
  EXPECT_FALSE(early->take(at("tvnFiles/mods.tvn"), "rocket/ctf/"));
}

// A thread costs more than short lists do: the map and mod lists are read ahead only when their
// files hold 16 KiB or more between them.
TEST_F(ListFilesTest, OnlyLongListsAreReadAhead) {
  makeDataFolder(platform);
  EXPECT_FALSE(preloadListFiles(platform, state)) << "no list files";
  const std::string half(8 * 1024 - 2, 'm');
  writeBytes("tvnFiles/maps.tvn", half + "/\r\n");
  EXPECT_FALSE(preloadListFiles(platform, state));
  writeBytes("tvnFiles/mods.tvn", half + "/\r\n");
  const auto preload = preloadListFiles(platform, state);
  ASSERT_TRUE(preload);
  loadMapList(platform, state, preload.get());
  EXPECT_EQ(state.mapList.items(), Items{half});
}

TEST_F(ListFilesTest, LoadsTenThousandNamesWellUnderASecond) {
  makeDataFolder(platform);
  Items names;
  std::mt19937 random(1);
  for (int i = 0; i < 10000; ++i) names.push_back("map" + std::to_string(random() % 100000));
  writeBytes("tvnFiles/maps.tvn", SlashList::join(names) + "\r\n");
  const auto start = std::chrono::steady_clock::now();
  loadMapList(platform, state);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(state.mapList.count(), 10000);
  EXPECT_TRUE(
      std::is_sorted(state.mapList.items().begin(), state.mapList.items().end(), lessIgnoringCase));
  EXPECT_LT(elapsed, std::chrono::milliseconds(250));
}

}  // namespace
}  // namespace tfp
