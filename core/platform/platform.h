// The operating system as the launcher sees it: the current directory, files, the single-byte
// code page of the data files, and starting the game. One interface; a POSIX and a Windows
// implementation stand behind it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tfp {

// A file opened for reading, read in chunks.
class ByteReader {
 public:
  virtual ~ByteReader() = default;
  // Reads up to `size` bytes into `buffer`; returns how many were read, 0 at the end of the file.
  // A read error returns -1.
  virtual long long read(char* buffer, std::size_t size) = 0;
  // The file's size in bytes; -1 when it cannot be told.
  virtual long long size() = 0;
  // Reads exactly `size` bytes from `offset` on, wherever the sequential reads are; false when
  // they are not all there.
  virtual bool readAt(unsigned long long offset, char* buffer, std::size_t size) = 0;
};

// An advisory lock the program holds until it drops this object or ends, however it ends.
class HeldLock {
 public:
  virtual ~HeldLock() = default;
};

enum class LockResult {
  Locked,
  HeldElsewhere,   // another launcher holds it
  FolderReadOnly,  // there is no lock file and none can be made, as the folder cannot be written
  Failed,          // it cannot be taken (a link in its place, a file that cannot be opened)
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The current directory exactly as the system reports it, without a trailing separator
  // unless it is a root.
  virtual std::string currentDirectory() = 0;
  // Makes `path` the current directory; false when it cannot be.
  virtual bool setCurrentDirectory(const std::string& path) = 0;
  // The separator that the data paths are built with ("/" on POSIX, "\" on Windows).
  virtual char pathSeparator() const = 0;

  // Makes one directory; false when it exists already or cannot be made.
  virtual bool makeDirectory(const std::string& path) = 0;
  // Deletes one file; false when there is no such file or it cannot be deleted.
  virtual bool deleteFile(const std::string& path) = 0;
  // Opens a file for reading; nullptr when it cannot be opened (missing, a directory ...).
  virtual std::unique_ptr<ByteReader> openForReading(const std::string& path) = 0;
  // Replaces the whole file with `bytes`: a temporary file in the same folder is written, flushed
  // and renamed over the old one, so that a failure at any step leaves the old file whole (or no
  // file, when there was none). Returns false on any failure.
  virtual bool replaceFile(const std::string& path, const std::string& bytes) = 0;
  // As replaceFile, for a program or script the user runs: where files carry an execute
  // permission, it gets one wherever it can be read (as the umask allows). Elsewhere the same as
  // replaceFile.
  virtual bool replaceExecutableFile(const std::string& path, const std::string& bytes) {
    return replaceFile(path, bytes);
  }

  // Takes an exclusive advisory lock on the file (created when missing; opened only for reading
  // when it cannot be written; never through a link), without waiting: held by another process
  // (or another open of it), also by the other system's program running under wine, it is
  // HeldElsewhere. The system releases it when the program ends, however it ends.
  virtual LockResult lockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) = 0;
  // The names of the entries of a folder (no "." or ".."); empty when it cannot be read.
  virtual std::vector<std::string> listFolder(const std::string& path) = 0;
  // Writes `bytes` to a new file in the user's temporary folder that cannot have existed before
  // (a random name ending in `suffix`, created exclusively, readable by its owner only). Returns
  // its path, or empty on failure.
  virtual std::string writePrivateTemporaryFile(const std::string& suffix,
                                                const std::string& bytes) = 0;
  // What the symbolic link `path` points to, as the link holds it (a relative target is relative
  // to the link's folder); empty when `path` is no link or cannot be read.
  virtual std::string linkTarget(const std::string& path) = 0;
  // Whether `name`, an entry of a folder, is a temporary file that replaceFile makes.
  virtual bool isReplaceTemporary(const std::string& name) const = 0;

  // Converts between the program's UTF-8 and the bytes of the data files. A character that the
  // code page lacks is written as "?".
  virtual std::string fileBytesToUtf8(const std::string& bytes) const = 0;
  virtual std::string utf8ToFileBytes(const std::string& text) const = 0;
  // The code page in which the command interpreter reads a batch file (the console's, the OEM
  // code page), and the program's UTF-8 in it: nullopt when a character is not in it (or the
  // text is not UTF-8). Where there is no such interpreter: 0 and the UTF-8 as it is.
  virtual unsigned consoleCodePage() const { return 0; }
  virtual std::optional<std::string> utf8ToConsoleBytes(const std::string& text) const {
    return text;
  }

  // Where the game may also be an engine's own program (yquake2's "q2ded", Q2PRO's "q2pro" ...)
  // when the game directory has no Quake2.exe: true on Linux and the like; on Windows only
  // Quake2.exe is ever started.
  virtual bool startsEnginePrograms() const { return false; }
  // Whether `path` is a file this system can run: a regular file (or a link to one) that the
  // user may execute.
  virtual bool isExecutableFile(const std::string&) { return false; }
  // The folders where the system looks for a program named without a folder (PATH), in order;
  // empty entries left out.
  virtual std::vector<std::string> programSearchPath() { return {}; }

  // Starts `executable` with `commandLine` (the whole command line, program name included, as the
  // game receives it), with the current directory as its working directory. Does not wait for
  // it. False when the process could not be started.
  virtual bool startProcess(const std::string& executable, const std::string& commandLine) = 0;
};

// The implementation for the system the program was built for.
std::unique_ptr<Platform> makeSystemPlatform();

}  // namespace tfp
