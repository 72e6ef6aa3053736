# Cross-builds for 64-bit Windows with mingw-w64 (Debian: g++-mingw-w64-x86-64-posix) and runs
# what it builds under wine. The -posix compilers have std::thread and std::mutex, which
# GoogleTest needs; the -win32 ones do not.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TFP_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TFP_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TFP_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TFP_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TFP_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe each: no libstdc++, libgcc or winpthread DLLs to find at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian installs wine64 outside PATH.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# zlib too goes into the .exe (Debian's libz-mingw-w64-dev has both libz.a and zlib1.dll).
set(ZLIB_USE_STATIC_LIBS ON)
