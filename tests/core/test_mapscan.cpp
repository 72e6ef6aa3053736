// The maps installed for the game: loose ones and those in .pak, .pk3 and .pkz archives, and what
// broken or hostile archives cannot do.
#include <gtest/gtest.h>

#include <cstdint>

#include "archives.h"
#include "listfiles.h"
#include "mapscan.h"
#include "support/launcher_fixture.h"

namespace tfp {
namespace {

using testing::recordLines;
using Lines = std::vector<std::string>;

std::string little32(std::uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

std::string little16(std::uint16_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// A .pak with the given entry names (each padded with NULs to 56 bytes, or cut there without one
// when `withNul` is false), its directory after some data.
std::string pak(const Lines& names, bool withNul = true) {
  const std::string data = "some data";
  std::string directory;
  for (const std::string& name : names) {
    std::string field = name.substr(0, 56);
    if (withNul) field.resize(56, '\0');
    field.resize(56, 'x');
    directory += field + little32(12) + little32(static_cast<std::uint32_t>(data.size()));
  }
  return "PACK" + little32(static_cast<std::uint32_t>(12 + data.size())) +
         little32(static_cast<std::uint32_t>(directory.size())) + data + directory;
}

// A zip archive's central directory and end record for the given names (no entry data: only the
// directory is ever read).
std::string zip(const Lines& names, const std::string& comment = "") {
  const std::string data = "local headers and data";
  std::string directory;
  for (const std::string& name : names) {
    directory += little32(0x02014b50) + std::string(24, '\0') +
                 little16(static_cast<std::uint16_t>(name.size())) + little16(0) + little16(0) +
                 std::string(12, '\0') + name;
  }
  return data + directory + little32(0x06054b50) + std::string(4, '\0') +
         little16(static_cast<std::uint16_t>(names.size())) +
         little16(static_cast<std::uint16_t>(names.size())) +
         little32(static_cast<std::uint32_t>(directory.size())) +
         little32(static_cast<std::uint32_t>(data.size())) +
         little16(static_cast<std::uint16_t>(comment.size())) + comment;
}

class MapScanTest : public testing::LauncherTest {
 protected:
  Lines pakNames(const std::string& bytes) {
    writeBytes("archive", bytes);
    return pakEntryNames(*platform.openForReading(at("archive")));
  }
  Lines zipNames(const std::string& bytes) {
    writeBytes("archive", bytes);
    return zipEntryNames(*platform.openForReading(at("archive")));
  }
};

TEST(MapOfEntryTest, OnlyBspFilesDirectlyInMaps) {
  const struct {
    const char* entry;
    const char* map;
  } cases[] = {
      {"maps/q2dm1.bsp", "q2dm1"}, {"MAPS/Base1.BSP", "Base1"},
      {"maps/sub/deep.bsp", ""},   {"maps/.bsp", ""},
      {"pics/q2dm1.bsp", ""},      {"maps/q2dm1.bsp.txt", ""},
      {"maps/a\\b.bsp", ""},       {"maps/x\ny.bsp", ""},
      {"q2dm1.bsp", ""},           {"maps/my map.bsp", "my map"},
  };
  for (const auto& c : cases) EXPECT_EQ(mapOfEntry(c.entry), c.map) << c.entry;
}

TEST_F(MapScanTest, ArchiveDirectoriesGiveTheirNames) {
  EXPECT_EQ(pakNames(pak({"maps/q2dm1.bsp", "pics/a.pcx"})),
            (Lines{"maps/q2dm1.bsp", "pics/a.pcx"}));
  EXPECT_EQ(zipNames(zip({"maps/ctf2.bsp", "x"}, "a comment")), (Lines{"maps/ctf2.bsp", "x"}));
}

TEST_F(MapScanTest, BrokenAndHostileArchivesGiveNoMoreThanTheyHold) {
  std::string pastTheEnd = pak({"maps/a.bsp"});
  pastTheEnd.replace(4, 4, little32(1000000));  // the directory lies past the end of the file
  std::string hugeCount = pak({"maps/a.bsp"});
  hugeCount.replace(8, 4, little32(0xFFFFFFC0));  // more entries than the file can hold
  const std::string full = pak({"maps/a.bsp", "maps/b.bsp"});
  const std::string zipped = zip({"maps/a.bsp", "maps/b.bsp"});
  std::string zipHugeCount = zipped;
  zipHugeCount.replace(zipped.size() - 14, 2, little16(0xFFFF));
  const struct {
    const char* name;
    bool isPak;
    std::string bytes;
    Lines names;
  } cases[] = {
      {"empty file", true, "", {}},
      {"not a pak", true, "PKCK" + std::string(60, '\0'), {}},
      {"directory past the end", true, pastTheEnd, {}},
      {"huge entry count", true, hugeCount, {}},
      {"names without a NUL", true, pak({std::string(60, 'm')}, false), {}},
      {"cut inside the directory", true, full.substr(0, full.size() - 10), {}},
      {"zip without an end record", false, zipped.substr(0, zipped.size() - 22), {}},
      {"zip with a huge entry count", false, zipHugeCount, {"maps/a.bsp", "maps/b.bsp"}},
      {"zip directory past the end", false, zip({"maps/a.bsp"}).substr(30), {}},
      {"zip of garbage", false, std::string(100000, '\x50'), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.isPak ? pakNames(c.bytes) : zipNames(c.bytes), c.names);
  }
}

TEST_F(MapScanTest, InstalledMapsComeFromEveryFolderLooseOrArchived) {
  for (const char* folder : {"baseq2", "baseq2/maps", "ctf", "ctf/maps", "empty"}) makeDir(folder);
  writeBytes("baseq2/maps/q2dm1.bsp", "");
  writeBytes("baseq2/maps/notes.txt", "");
  writeBytes("ctf/maps/q2ctf1.BSP", "");
  writeBytes("baseq2/pak0.pak",
             pak({"maps/base1.bsp", "maps/q2dm1.bsp", "pics/x.pcx", "maps/sub/deep.bsp"}));
  writeBytes("baseq2/broken.pak", pak({"maps/lost.bsp"}).substr(0, 30));
  writeBytes("ctf/pak1.PKZ", zip({"maps/ctf2.bsp", "maps/CTF3.BSP"}));
  writeBytes("ctf/extra.pk3", zip({"maps/ctf4.bsp"}));
  writeBytes("ctf/readme.zip", zip({"maps/notamap.bsp"}));  // not an archive the game reads
  EXPECT_EQ(sortedMaps(installedMaps(platform, {"baseq2", "ctf", "missing", "empty"})),
            (Lines{"base1", "ctf2", "CTF3", "ctf4", "q2ctf1", "q2dm1"}));
  EXPECT_EQ(installedMaps(platform, {"ctf"}).size(), 4u) << "each name once";
}

TEST_F(MapScanTest, TheFoldersAreBaseq2AndTheModsFolders) {
  writeDataFolder("", "ctf/dm/evil/gone/");
  ModFields ctf, dm, evil;
  ctf.fname = "ctf";
  dm.fname = "baseq2";  // listed once
  evil.fname = "../outside";
  writeRecord("ctf", recordLines(ctf));
  writeRecord("dm", recordLines(dm));
  writeRecord("evil", recordLines(evil));
  prod3(platform, state);
  EXPECT_EQ(gameFolders(q2m), (Lines{"baseq2", "ctf"}));
}

}  // namespace
}  // namespace tfp
