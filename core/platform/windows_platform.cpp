#ifdef _WIN32

#include "platform/windows_platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <optional>
#include <vector>

namespace tfp {
namespace {

// Bytes in `codePage` to UTF-16; nullopt when they are not valid in it (only with
// MB_ERR_INVALID_CHARS in `flags`).
std::optional<std::wstring> toUtf16(UINT codePage, DWORD flags, const std::string& bytes) {
  if (bytes.empty()) return std::wstring();
  if (bytes.size() > INT_MAX) return std::nullopt;
  const int size = static_cast<int>(bytes.size());
  const int wide = ::MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
  if (wide <= 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  if (::MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), wide) != wide) {
    return std::nullopt;
  }
  return text;
}

// UTF-16 to bytes in `codePage`. For a single-byte or double-byte code page, `flags` and
// `defaultChar` say what becomes of a character that it lacks.
std::string fromUtf16(UINT codePage, DWORD flags, const char* defaultChar,
                      const std::wstring& text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const int size = static_cast<int>(text.size());
  const int narrow =
      ::WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, defaultChar, nullptr);
  if (narrow <= 0) return {};
  std::string bytes(static_cast<std::size_t>(narrow), '\0');
  ::WideCharToMultiByte(codePage, flags, text.data(), size, bytes.data(), narrow, defaultChar,
                        nullptr);
  return bytes;
}

std::string toUtf8(const std::wstring& text) {
  return fromUtf16(CP_UTF8, 0, nullptr, text);
}

// A path of the program (UTF-8) for the wide API; nullopt for malformed UTF-8 or an embedded NUL,
// which would otherwise name a different file.
std::optional<std::wstring> widePath(const std::string& path) {
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return toUtf16(CP_UTF8, MB_ERR_INVALID_CHARS, path);
}

bool isUtf8CodePage() {
  return ::GetACP() == CP_UTF8;
}

class HandleReader : public ByteReader {
 public:
  explicit HandleReader(HANDLE file) : file_(file) {}
  ~HandleReader() override { ::CloseHandle(file_); }
  long long read(char* buffer, std::size_t size) override {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(file_, buffer, chunk, &got, nullptr)) return -1;
    return got;
  }
  long long size() override {
    LARGE_INTEGER bytes{};
    return ::GetFileSizeEx(file_, &bytes) ? bytes.QuadPart : -1;
  }
  bool readAt(unsigned long long offset, char* buffer, std::size_t count) override {
    // A positioned read moves the file pointer: the sequential reads go on where they were.
    LARGE_INTEGER here{};
    LARGE_INTEGER none{};
    if (!::SetFilePointerEx(file_, none, &here, FILE_CURRENT)) return false;
    bool complete = true;
    while (complete && count > 0) {
      OVERLAPPED at{};
      at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
      at.OffsetHigh = static_cast<DWORD>(offset >> 32);
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
      DWORD got = 0;
      complete = ::ReadFile(file_, buffer, chunk, &got, &at) && got > 0;
      buffer += got;
      offset += got;
      count -= got;
    }
    ::SetFilePointerEx(file_, here, nullptr, FILE_BEGIN);
    return complete;
  }

 private:
  HANDLE file_;
};

// The name part of the temporary files of a replace: the process id and a counter follow, in
// hexadecimal, separated by "-".
constexpr const char* kReplacePrefix = ".tfp-";

// A name for the temporary file of a replace, unique within this process; another process's
// file of the same name makes the caller try the next one.
std::string temporaryName() {
  static std::atomic<unsigned> counter{0};
  char name[64];
  std::snprintf(name, sizeof name, "%s%lx-%x", kReplacePrefix,
                static_cast<unsigned long>(::GetCurrentProcessId()), counter++);
  return name;
}

bool isHexDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class FileLock : public HeldLock {
 public:
  explicit FileLock(HANDLE file) : file_(file) {}
  ~FileLock() override { ::CloseHandle(file_); }  // closing the handle releases the lock

 private:
  HANDLE file_;
};

}  // namespace

std::string WindowsPlatform::currentDirectory() {
  DWORD size = ::GetCurrentDirectoryW(0, nullptr);
  for (int attempt = 0; size > 0 && attempt < 4; ++attempt) {
    std::wstring buffer(size, L'\0');
    const DWORD got = ::GetCurrentDirectoryW(size, buffer.data());
    if (got == 0) break;
    if (got < size) {
      buffer.resize(got);
      return toUtf8(buffer);
    }
    size = got;  // It grew in between: try again with the size it asks for.
  }
  return {};
}

bool WindowsPlatform::setCurrentDirectory(const std::string& path) {
  const auto wide = widePath(path);
  return wide && ::SetCurrentDirectoryW(wide->c_str()) != 0;
}

bool WindowsPlatform::makeDirectory(const std::string& path) {
  const auto wide = widePath(path);
  return wide && ::CreateDirectoryW(wide->c_str(), nullptr) != 0;
}

bool WindowsPlatform::deleteFile(const std::string& path) {
  const auto wide = widePath(path);
  return wide && ::DeleteFileW(wide->c_str()) != 0;
}

std::unique_ptr<ByteReader> WindowsPlatform::openForReading(const std::string& path) {
  const auto wide = widePath(path);
  if (!wide) return nullptr;
  const HANDLE file = ::CreateFileW(wide->c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  // Only a file on disk: a console, a printer port or a pipe is refused, and so is a directory.
  // (The basic information holds the attributes and is quick to get; GetFileInformationByHandle
  // also looks up the volume, which under wine costs more than the whole read.)
  FILE_BASIC_INFO info{};
  if (::GetFileType(file) != FILE_TYPE_DISK ||
      !::GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info) ||
      (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    ::CloseHandle(file);
    return nullptr;
  }
  return std::make_unique<HandleReader>(file);
}

bool WindowsPlatform::replaceFile(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  // A read-only file is not replaced. Windows refuses to move a file over one, but wine does
  // not, so the attribute is checked here.
  const auto target = widePath(path);
  if (!target) return false;
  const DWORD attributes = ::GetFileAttributesW(target->c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return false;
  }
  // The temporary file goes into the target's folder, so that the rename stays on one volume.
  // "C:name" is a name in drive C's current directory; a later colon is no folder's end.
  std::size_t folderEnd = path.find_last_of("\\/");
  if (folderEnd == std::string::npos && path.size() >= 2 && path[1] == ':') folderEnd = 1;
  const std::string folder = folderEnd == std::string::npos ? "" : path.substr(0, folderEnd + 1);
  std::string temp;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temp = folder + temporaryName();
    const auto wideTemp = widePath(temp);
    if (!wideTemp) return false;
    file = ::CreateFileW(wideTemp->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS &&
        ::GetLastError() != ERROR_ALREADY_EXISTS) {
      return false;
    }
  }
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = writeAll(file, bytes.data(), bytes.size());
  const bool closed = closeFile(file);
  if (written && closed && renameOver(temp, path)) return true;
  ::DeleteFileW(widePath(temp)->c_str());
  return false;
}

bool WindowsPlatform::writeAll(FileHandle file, const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool WindowsPlatform::closeFile(FileHandle file) {
  // NTFS may keep a renamed file's data unwritten: it goes to the disk before the rename.
  const bool flushed = ::FlushFileBuffers(file) != 0;
  return ::CloseHandle(file) != 0 && flushed;
}

bool WindowsPlatform::renameOver(const std::string& from, const std::string& to) {
  const auto wideFrom = widePath(from);
  const auto wideTo = widePath(to);
  if (!wideFrom || !wideTo) return false;
  // A directory of the same name is never replaced: MoveFileExW refuses to move a file over one.
  return ::MoveFileExW(wideFrom->c_str(), wideTo->c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

LockResult WindowsPlatform::lockFile(const std::string& path, std::unique_ptr<HeldLock>& lock) {
  const auto wide = widePath(path);
  if (!wide) return LockResult::Failed;
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = ::CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const DWORD writeError = ::GetLastError();
  if (file == INVALID_HANDLE_VALUE) {
    // A lock file that cannot be written (read-only, another user's) is locked for reading.
    file = ::CreateFileW(wide->c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file == INVALID_HANDLE_VALUE) {
    // No lock file, and none can be made: the folder cannot be written, so no data can be lost.
    const bool folderReadOnly =
        ::GetLastError() == ERROR_FILE_NOT_FOUND &&
        (writeError == ERROR_ACCESS_DENIED || writeError == ERROR_WRITE_PROTECT);
    return folderReadOnly ? LockResult::FolderReadOnly : LockResult::Failed;
  }
  OVERLAPPED at{};
  if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    const bool held = ::GetLastError() == ERROR_LOCK_VIOLATION;
    ::CloseHandle(file);
    return held ? LockResult::HeldElsewhere : LockResult::Failed;
  }
  lock = std::make_unique<FileLock>(file);
  return LockResult::Locked;
}

std::vector<std::string> WindowsPlatform::listFolder(const std::string& path) {
  std::vector<std::string> names;
  const auto pattern = widePath(path + "\\*");
  if (!pattern) return names;
  WIN32_FIND_DATAW entry;
  const HANDLE search = ::FindFirstFileW(pattern->c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = toUtf8(entry.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileW(search, &entry));
  ::FindClose(search);
  return names;
}

std::string WindowsPlatform::linkTarget(const std::string&) {
  // A game folder on Windows tells its engine by the files beside Quake2.exe, not by links.
  return {};
}

std::string WindowsPlatform::writePrivateTemporaryFile(const std::string& suffix,
                                                       const std::string& bytes) {
  // The user's own temporary folder; a new name each time, created only if nothing of that name
  // exists (no file, no link).
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return {};
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    char name[96];
    std::snprintf(name, sizeof name, "tavrin-fragstart-%lx-%llx-%x",
                  static_cast<unsigned long>(::GetCurrentProcessId()),
                  static_cast<unsigned long long>(now.QuadPart), counter++);
    const std::string path = toUtf8(folder) + name + suffix;
    const auto wide = widePath(path);
    if (!wide) return {};
    const HANDLE file = ::CreateFileW(wide->c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (::GetLastError() == ERROR_FILE_EXISTS || ::GetLastError() == ERROR_ALREADY_EXISTS) {
        continue;
      }
      return {};
    }
    const bool written = writeAll(file, bytes.data(), bytes.size());
    if (::CloseHandle(file) && written) return path;
    ::DeleteFileW(wide->c_str());
    return {};
  }
  return {};
}

bool WindowsPlatform::isReplaceTemporary(const std::string& name) const {
  const std::string prefix = kReplacePrefix;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::size_t dash = name.find('-', prefix.size());
  return dash != std::string::npos &&
         isHexDigits(name.substr(prefix.size(), dash - prefix.size())) &&
         isHexDigits(name.substr(dash + 1));
}

std::string WindowsPlatform::fileBytesToUtf8(const std::string& bytes) const {
  const auto text = toUtf16(CP_ACP, 0, bytes);
  return text ? toUtf8(*text) : std::string();
}

std::string WindowsPlatform::utf8ToFileBytes(const std::string& text) const {
  // Malformed UTF-8 becomes U+FFFD, which the code page lacks like any other missing character.
  std::wstring wide = toUtf16(CP_UTF8, 0, text).value_or(std::wstring());
  if (isUtf8CodePage()) return toUtf8(wide);
  // One "?" per character: a surrogate pair (a character outside the BMP, which no ANSI code page
  // holds) would otherwise give two.
  std::wstring characters;
  characters.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const wchar_t c = wide[i];
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) ++i;
      characters += L'?';
    } else {
      characters += c;
    }
  }
  // No best fit: "ā" must not quietly become "a", nor a full-width solidus a "/".
  return fromUtf16(CP_ACP, WC_NO_BEST_FIT_CHARS, "?", characters);
}

unsigned WindowsPlatform::consoleCodePage() const {
  return ::GetOEMCP();
}

std::optional<std::string> WindowsPlatform::utf8ToConsoleBytes(const std::string& text) const {
  const auto wide = toUtf16(CP_UTF8, MB_ERR_INVALID_CHARS, text);
  if (!wide) return std::nullopt;
  const UINT page = ::GetOEMCP();
  if (page == CP_UTF8) return text;
  if (wide->empty()) return std::string();
  // A character that the page lacks is not replaced (nor fitted to a look-alike): it is refused.
  const int size = static_cast<int>(wide->size());
  BOOL lacking = FALSE;
  const int narrow = ::WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, wide->data(), size, nullptr,
                                           0, nullptr, &lacking);
  if (narrow <= 0 || lacking) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(narrow), '\0');
  ::WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, wide->data(), size, bytes.data(), narrow,
                        nullptr, nullptr);
  return bytes;
}

bool WindowsPlatform::startProcess(const std::string& executable, const std::string& commandLine) {
  const auto application = widePath(executable);
  const auto command = widePath(commandLine);
  if (!application || !command) return false;
  // CreateProcessW may write into the command line, so it gets a copy of its own.
  std::vector<wchar_t> writable(command->begin(), command->end());
  writable.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(application->c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
    // The user sees only that the game could not be started; why goes to the program's log.
    std::fprintf(stderr, "Tavrin Fragstart: cannot start %s: error %lu\n", executable.c_str(),
                 static_cast<unsigned long>(::GetLastError()));
    return false;
  }
  // Not waited for.
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return true;
}

std::unique_ptr<Platform> makeSystemPlatform() {
  return std::make_unique<WindowsPlatform>();
}

}  // namespace tfp

#endif
