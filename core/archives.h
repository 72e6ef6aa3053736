// The directories of the game's archives: id's .pak files and the zip-based .pk3 and .pkz files.
// Only the directory is read, never an entry's data; a broken, truncated or hostile archive gives
// what it holds up to the damage, and never more than its bytes can hold. Whatever a header
// claims, a directory is read through a window of 64 KiB (plus the longest record), at most
// kMostArchiveEntries entries and kMostDirectoryBytes bytes of it, so memory and time stay bounded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tfp {

class ByteReader;

// The game's own .pak files hold a few thousand entries; this is many times more than any archive
// the game is given, and a .pak directory of 4 MiB.
constexpr unsigned long long kMostArchiveEntries = 65536;
// How much of a zip's central directory is read: room for the most entries a zip without its 64-bit
// extension can list (65,535), each with a name and extras of several hundred bytes.
constexpr unsigned long long kMostDirectoryBytes = 64ull * 1024 * 1024;

// Receives each entry's name, the archive's bytes.
using EntryVisitor = std::function<void(std::string_view name)>;

// Visits the entries of a .pak, then of a zip archive, as the functions below list them, without
// keeping the names.
void forEachPakEntry(ByteReader& file, const EntryVisitor& visit);
void forEachZipEntry(ByteReader& file, const EntryVisitor& visit);

// The entry names of a .pak: the header "PACK", the directory's offset and length, then 64 bytes
// an entry (a 56-byte name ended by a NUL, the data's offset and length). An entry whose name has
// no NUL is skipped. Names are the archive's bytes.
std::vector<std::string> pakEntryNames(ByteReader& file);

// The entry names of a zip archive, from its central directory (found through the end record in
// the last 64 KiB of the file). Names are the archive's bytes.
std::vector<std::string> zipEntryNames(ByteReader& file);

}  // namespace tfp
