#ifndef _WIN32

#include "platform/posix_platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/codepage1252.h"
#include "platform/command_line.h"
#include "platform/posix_process.h"

namespace tfp {
namespace {

class FdReader : public ByteReader {
 public:
  explicit FdReader(int fd) : fd_(fd) {}
  ~FdReader() override { ::close(fd_); }
  long long read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0 || errno != EINTR) return n;
    }
  }
  long long size() override {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
  }
  bool readAt(unsigned long long offset, char* buffer, std::size_t count) override {
    while (count > 0) {
      const ssize_t n = ::pread(fd_, buffer, count, static_cast<off_t>(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      buffer += n;
      offset += static_cast<unsigned long long>(n);
      count -= static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

class FlockLock : public HeldLock {
 public:
  explicit FlockLock(int fd) : fd_(fd) {}
  ~FlockLock() override { ::close(fd_); }  // closing the file releases the lock

 private:
  int fd_;
};

// The name part of the temporary files of a replace; mkstemp puts six characters after it.
constexpr const char* kReplacePrefix = ".tfp-";

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string PosixPlatform::currentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

bool PosixPlatform::setCurrentDirectory(const std::string& path) {
  return ::chdir(path.c_str()) == 0;
}

bool PosixPlatform::makeDirectory(const std::string& path) {
  return ::mkdir(path.c_str(), 0777) == 0;
}

bool PosixPlatform::deleteFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

std::unique_ptr<ByteReader> PosixPlatform::openForReading(const std::string& path) {
  // O_NONBLOCK keeps a FIFO from hanging the open; a directory opens but is refused here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FdReader>(fd);
}

bool PosixPlatform::replaceFile(const std::string& path, const std::string& bytes) {
  return replaceWith(path, bytes, false);
}

bool PosixPlatform::replaceExecutableFile(const std::string& path, const std::string& bytes) {
  return replaceWith(path, bytes, true);
}

bool PosixPlatform::replaceWith(const std::string& path, const std::string& bytes,
                                bool executable) {
  if (path.empty()) return false;
  // A file that the user may not write (or that is marked read-only for everybody, which root
  // would otherwise ignore) is not replaced, as Windows refuses a read-only file.
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing && ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)) return false;
  std::string temp = folderOf(path) + "/" + kReplacePrefix + "XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // The new file keeps the old one's permissions (a private file stays private), or has those a
  // plain open would give.
  mode_t mode = replacing ? old.st_mode & 07777 : 0666 & ~mask;
  // A program may be run by whoever may read it, as far as the umask lets them.
  if (executable) mode |= ((mode & 0444) >> 2) & ~mask;
  ::fchmod(fd, mode);
  const bool written = writeAll(fd, bytes.data(), bytes.size());
  const bool closed = closeFile(fd);
  if (written && closed && renameOver(temp, path)) return true;
  ::unlink(temp.c_str());
  return false;
}

bool PosixPlatform::writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool PosixPlatform::closeFile(int fd) {
  // The rename that follows replaces the old file only with a complete new one; the file system
  // (ext4, xfs, btrfs) writes the new data out before that rename, so no fsync is paid per edit.
  return ::close(fd) == 0;
}

bool PosixPlatform::renameOver(const std::string& from, const std::string& to) {
  // A directory of the same name must not be replaced by a file.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// Takes both locks on the open file without waiting: 0, or the errno of the first that failed.
// flock makes two opens of the file exclude each other, whether opened for writing or only for
// reading. The record lock on the first byte (one per open file description, so that no other
// close in this process drops it) is the lock the Windows program takes under wine, which wine
// keeps as a POSIX record lock: so each program sees the other's. A file opened only for reading
// can hold just a read lock, which still conflicts with another program's exclusive one.
int lockOpenFile(int fd, bool writable) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return errno;
  struct flock range {};
  range.l_type = writable ? F_WRLCK : F_RDLCK;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &range) != 0 && (errno == EAGAIN || errno == EACCES)) {
    return EWOULDBLOCK;
  }
  return 0;  // where record locks are not to be had (a directory, some file systems) flock holds
}

}  // namespace

LockResult PosixPlatform::lockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) {
  // A lock file this user cannot write (left by another user, a directory of that name) is locked
  // through a read-only open; a link planted in its place is never followed.
  bool writable = true;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  const int writeError = errno;
  if (fd < 0) {
    writable = false;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  }
  if (fd < 0) {
    // No lock file, and none can be made: the folder cannot be written, so no data can be lost.
    const bool folderReadOnly = errno == ENOENT && (writeError == EACCES || writeError == EROFS);
    return folderReadOnly ? LockResult::FolderReadOnly : LockResult::Failed;
  }
  const int error = lockOpenFile(fd, writable);
  if (error != 0) {
    ::close(fd);
    return error == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Failed;
  }
  lock = std::make_unique<FlockLock>(fd);
  return LockResult::Locked;
}

std::vector<std::string> PosixPlatform::listFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* folder = ::opendir(path.c_str());
  if (!folder) return names;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(folder);
  return names;
}

std::string PosixPlatform::linkTarget(const std::string& path) {
  std::vector<char> target(256);
  for (;;) {
    const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
    if (size < 0) return {};
    if (static_cast<std::size_t>(size) < target.size()) {
      return std::string(target.data(), static_cast<std::size_t>(size));
    }
    if (target.size() >= (1u << 16)) return {};  // no link target is this long
    target.resize(target.size() * 2);
  }
}

std::string PosixPlatform::writePrivateTemporaryFile(const std::string& suffix,
                                                     const std::string& bytes) {
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavrin-fragstart-XXXXXX" + suffix;
  // mkstemps creates the file exclusively (never through a planted link) with mode 0600.
  const int fd = ::mkstemps(path.data(), static_cast<int>(suffix.size()));
  if (fd < 0) return {};
  const bool written = writeAll(fd, bytes.data(), bytes.size());
  if (::close(fd) == 0 && written) return path;
  ::unlink(path.c_str());
  return {};
}

bool PosixPlatform::isReplaceTemporary(const std::string& name) const {
  const std::string prefix = kReplacePrefix;
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

std::string PosixPlatform::fileBytesToUtf8(const std::string& bytes) const {
  return cp1252ToUtf8(bytes);
}

std::string PosixPlatform::utf8ToFileBytes(const std::string& text) const {
  return utf8ToCp1252(text);
}

bool PosixPlatform::isExecutableFile(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> PosixPlatform::programSearchPath() {
  std::string path;
  if (const char* variable = std::getenv("PATH")) {
    path = variable;
  } else {
    // No PATH at all: the system's default one, as the shells use it.
    const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
    if (size > 0) {
      std::vector<char> buffer(size);
      ::confstr(_CS_PATH, buffer.data(), buffer.size());
      path = buffer.data();
    }
  }
  std::vector<std::string> folders;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find(':', start);
    std::string folder = path.substr(start, end == std::string::npos ? end : end - start);
    if (!folder.empty()) folders.push_back(std::move(folder));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return folders;
}

bool PosixPlatform::startProcess(const std::string& executable, const std::string& commandLine) {
  return posix::startDetached(executable, splitCommandLine(commandLine));
}

std::unique_ptr<Platform> makeSystemPlatform() {
  return std::make_unique<PosixPlatform>();
}

}  // namespace tfp

#endif
