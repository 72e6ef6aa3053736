// The maps installed for the game: loose ones and those in .pak, .pk3 and .pkz archives, and what
// broken or hostile archives cannot do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>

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

// The system's platform, counting what the archives it opens are asked to read.
class CountingPlatform : public testing::SystemPlatform {
 public:
  std::unique_ptr<ByteReader> openForReading(const std::string& path) override {
    auto file = testing::SystemPlatform::openForReading(path);
    if (!file) return file;
    return std::make_unique<Counting>(std::move(file), *this);
  }
  unsigned long long bytesRead = 0;
  std::size_t largestRead = 0;

 private:
  class Counting : public ByteReader {
   public:
    Counting(std::unique_ptr<ByteReader> file, CountingPlatform& counts)
        : file_(std::move(file)), counts_(counts) {}
    long long read(char* buffer, std::size_t size) override {
      count(size);
      return file_->read(buffer, size);
    }
    long long size() override { return file_->size(); }
    bool readAt(unsigned long long offset, char* buffer, std::size_t size) override {
      count(size);
      return file_->readAt(offset, buffer, size);
    }

   private:
    void count(std::size_t size) {
      counts_.bytesRead += size;
      counts_.largestRead = std::max(counts_.largestRead, size);
    }
    std::unique_ptr<ByteReader> file_;
    CountingPlatform& counts_;
  };
};

// The system's platform whose archives fail as memory running out would.
class OutOfMemoryPlatform : public testing::SystemPlatform {
 public:
  std::unique_ptr<ByteReader> openForReading(const std::string&) override {
    throw std::bad_alloc();
  }
};

// The names sorted bytewise, to compare what was found whatever its order.
Lines sorted(Lines names) {
  std::sort(names.begin(), names.end());
  return names;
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

// A 4 GiB file without data (sparse where the file system can): an archive whose header claims a
// directory of nearly all of it, which holds one map at `mapAt`; the rest reads as NULs.
TEST_F(MapScanTest, AHugeClaimedDirectoryIsReadInBoundedPieces) {
  constexpr unsigned long long kFourGiB = 1ull << 32;
  std::string pakDirectory = "maps/huge.bsp";
  pakDirectory.resize(56, '\0');
  pakDirectory += little32(0) + little32(0);
  const std::string zipped = zip({"maps/huge.bsp"});
  const std::string zipDirectory = zipped.substr(22, zipped.size() - 22 - 22);  // no end record
  const std::string zipEnd = little32(0x06054b50) + std::string(4, '\0') + little16(0xFFFF) +
                             little16(0xFFFF) + little32(0xFFFFFF00) + little32(0) + little16(0);
  const struct {
    const char* name;
    std::string header;  // at the start
    std::string directory;
    unsigned long long directoryAt;
    std::string end;               // at the end
    unsigned long long mostBytes;  // the reads the whole scan may make
  } cases[] = {
      {"pak0.pak", "PACK" + little32(12) + little32(0xFFFFFFC0), pakDirectory, 12, "",
       12 + kMostArchiveEntries * 64 + 64 * 1024},
      {"pak0.pk3", "", zipDirectory, 0, zipEnd, 22 + 0xFFFF + 2 * 64 * 1024},
  };
  makeDir("baseq2");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = fsPath(at("baseq2/" + std::string(c.name)));
    writeBytes("baseq2/" + std::string(c.name), c.header);
    std::filesystem::resize_file(path, kFourGiB);
    {
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(c.directoryAt));
      file << c.directory;
      file.seekp(static_cast<std::streamoff>(kFourGiB - c.end.size()));
      file << c.end;
      ASSERT_TRUE(file.good());
    }
    CountingPlatform counting;
    EXPECT_EQ(installedMaps(counting, {"baseq2"}), (Lines{"huge"}));
    EXPECT_LE(counting.bytesRead, c.mostBytes);
    EXPECT_LE(counting.largestRead, 128u * 1024);
    removeFile("baseq2/" + std::string(c.name));
  }
}

TEST_F(MapScanTest, RunningOutOfMemoryOffersNothingAndThrowsNothing) {
  for (const char* folder : {"baseq2", "baseq2/maps"}) makeDir(folder);
  writeBytes("baseq2/maps/q2dm1.bsp", "");
  writeBytes("baseq2/pak0.pak", pak({"maps/base1.bsp"}));
  OutOfMemoryPlatform outOfMemory;
  EXPECT_EQ(installedMaps(outOfMemory, {"baseq2"}), Lines{});
}

// Archives name their entries in the code page (Windows-1252 here), the system names files in
// UTF-8: both are offered in UTF-8, and only names that go to the game as one map argument.
TEST_F(MapScanTest, MapsAreOfferedInUtf8AndOnlyWhenTheyTravelAsOneArgument) {
  for (const char* folder : {"baseq2", "baseq2/maps"}) makeDir(folder);
  const Lines looseFiles = {
      "caf\xC3\xA9.bsp",               // café, also in the archive below: offered once
      "\xC3\x9Cmlaut.bsp",             // Ümlaut
      "\xE6\x97\xA5\xE6\x9C\xAC.bsp",  // a name the code page cannot hold
      "two words.bsp",
      "dm7 +exec evil.bsp",
      "semi;colon.bsp",
      "c1\xC2\x85.bsp",  // U+0085, a control character
#ifndef _WIN32
      "quote\".bsp",
      "caf\xE9.bsp",  // not UTF-8: a file name in another encoding
#endif
  };
  for (const std::string& name : looseFiles) writeBytes("baseq2/maps/" + name, "");
  const Lines entries = {
      "maps/caf\xE9.bsp", "maps/euro\x80.bsp", "maps/q2dm1.bsp",     "maps/dm7 +exec evil.bsp",
      "maps/a;b.bsp",     "maps/q\"uote.bsp",  "maps/tab\tname.bsp", "maps/c1\x81.bsp",
      "maps/c1\x8D.bsp",  "maps/c1\x8F.bsp",   "maps/c1\x90.bsp",    "maps/c1\x9D.bsp",
      "maps/blank .bsp",
  };
  writeBytes("baseq2/pak0.pk3", zip(entries));
  writeBytes("baseq2/pak1.pak", pak({"maps/\xDCmlaut.bsp", "maps/l\xE6ngere.bsp"}));
  EXPECT_EQ(
      sorted(installedMaps(platform, {"baseq2"})),
      sorted({"caf\xC3\xA9", "\xC3\x9Cmlaut", "euro\xE2\x82\xAC", "q2dm1", "l\xC3\xA6ngere"}));
}

TEST_F(MapScanTest, TheFoldersAreBaseq2AndTheModsFolders) {
  writeDataFolder("", "ctf/dm/evil/gone/");
  ModFields ctf, dm, evil;
  ctf.folderName = "ctf";
  dm.folderName = "baseq2";  // listed once
  evil.folderName = "../outside";
  writeRecord("ctf", recordLines(ctf));
  writeRecord("dm", recordLines(dm));
  writeRecord("evil", recordLines(evil));
  loadModList(platform, state);
  EXPECT_EQ(gameFolders(launcher), (Lines{"baseq2", "ctf"}));
}

}  // namespace
}  // namespace tfp
