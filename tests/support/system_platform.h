// The platform of the system the tests are built for, under one name, with the handle type of its
// safe-replace steps.
#pragma once

#ifdef _WIN32
#include "platform/windows_platform.h"
#else
#include "platform/posix_platform.h"
#endif

namespace tfp::testing {

#ifdef _WIN32
using SystemPlatform = WindowsPlatform;
using FileHandle = WindowsPlatform::FileHandle;
#else
using SystemPlatform = PosixPlatform;
using FileHandle = int;  // a file descriptor
#endif

}  // namespace tfp::testing
