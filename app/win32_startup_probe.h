// The start-up probe of the Windows benchmarks, shared by the program and the benchmark's bare
// windows: when the environment variable TFP_STARTUP_PROBE names a file (a Windows path), a
// program appends the line "painted" to it once its window and the window's controls have been
// painted for the first time, and then ends.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace tfp::win32 {

// The file the probe reports to; empty when the variable is not set.
inline std::wstring startupProbePath() {
  const DWORD size = ::GetEnvironmentVariableW(L"TFP_STARTUP_PROBE", nullptr, 0);
  if (size == 0) return {};
  std::wstring path(size, L'\0');
  path.resize(::GetEnvironmentVariableW(L"TFP_STARTUP_PROBE", path.data(), size));
  return path;
}

inline void reportPainted(const std::wstring& path) {
  const HANDLE file = ::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  static constexpr char kLine[] = "painted\n";
  DWORD written = 0;
  ::WriteFile(file, kLine, sizeof kLine - 1, &written, nullptr);
  ::CloseHandle(file);
}

}  // namespace tfp::win32
