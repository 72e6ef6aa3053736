# Checks the Windows program as it ships:
# - it imports only DLLs that every Windows has (no C++ runtime, no toolkit beside the .exe);
# - it holds its manifest (common controls 6, per-monitor DPI v2, asInvoker), version, icon and
#   every window image at 100 % and 200 %;
# - stripped, it is under 2 MB.
# cmake -DPROGRAM= -DOBJDUMP= -DSTRIP= -DWINDRES= -DIMAGES_DIR= -DWORK_DIR=
#       -P check_windows_program.cmake
cmake_minimum_required(VERSION 3.16)
foreach(var PROGRAM OBJDUMP STRIP WINDRES IMAGES_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

# The DLLs Windows itself ships, in every version the manifest names:
#   KERNEL32, USER32, GDI32, ADVAPI32   the base system, windows, drawing, registry
#   COMCTL32, UXTHEME                   common controls (version 6 through the manifest), themes
#   SHELL32, SHLWAPI, COMDLG32          ShellExecuteW, path helpers, common dialogs
#   OLE32, OLEAUT32                     COM, which the imaging component needs
#   WINDOWSCODECS                       the imaging component: PNG decoding
#   MSIMG32                             AlphaBlend
#   OLEACC                              Active Accessibility, which screen readers read
#   msvcrt, api-ms-win-crt-*            the C runtime that mingw-w64 links against (the system's
#                                       msvcrt, or the Universal CRT part of Windows 10 and on)
set(allowed KERNEL32 USER32 GDI32 ADVAPI32 COMCTL32 UXTHEME SHELL32 SHLWAPI COMDLG32 OLE32
            OLEAUT32 WINDOWSCODECS MSIMG32 OLEACC MSVCRT)

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE dump RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p cannot read ${PROGRAM}")
endif()

# Imports.
string(REGEX MATCHALL "DLL Name: [^\n]+" import_lines "${dump}")
set(imports "")
foreach(line IN LISTS import_lines)
  string(REGEX REPLACE "DLL Name: *" "" dll "${line}")
  string(STRIP "${dll}" dll)
  list(APPEND imports "${dll}")
  string(TOUPPER "${dll}" upper)
  string(REGEX REPLACE "\\.DLL$" "" upper "${upper}")
  if(NOT upper IN_LIST allowed AND NOT upper MATCHES "^API-MS-WIN-CRT-")
    fail("imports ${dll}, which is not one of Windows' own DLLs")
  endif()
endforeach()
if(NOT imports MATCHES "(^|;)KERNEL32\\.dll(;|$)" OR NOT imports MATCHES "(^|;)USER32\\.dll(;|$)")
  fail("no KERNEL32 and USER32 among the imports [${imports}]: a window program has both")
endif()

# The resource directory: type/name pairs. A type entry is indented by three spaces, a name
# entry under it by five.
set(resources "")
set(type "")
string(REPLACE "\n" ";" dump_lines "${dump}")
set(in_resources FALSE)
foreach(line IN LISTS dump_lines)
  if(line MATCHES "Resource Directory section")
    set(in_resources TRUE)
  elseif(in_resources AND line MATCHES "^[0-9a-f]+   Entry: ID: 0x([0-9a-f]+)")
    math(EXPR type "0x${CMAKE_MATCH_1}")
  elseif(in_resources AND line MATCHES "^[0-9a-f]+     Entry: ID: 0x([0-9a-f]+)")
    math(EXPR id "0x${CMAKE_MATCH_1}")
    list(APPEND resources "${type}/${id}")
  elseif(in_resources AND line MATCHES "^[0-9a-f]+     Entry: name: .*\\]: ([^,]+),")
    list(APPEND resources "${type}/${CMAKE_MATCH_1}")
  endif()
endforeach()
# 24 manifest, 14 icon group, 16 version, 10 raw data (the images).
foreach(expected 24/1 14/1 16/1)
  if(NOT expected IN_LIST resources)
    fail("no resource ${expected} (type/id) among [${resources}]")
  endif()
endforeach()
file(GLOB svgs "${IMAGES_DIR}/*.svg")
if(NOT svgs)
  fail("no images in ${IMAGES_DIR}")
endif()
foreach(svg IN LISTS svgs)
  get_filename_component(stem "${svg}" NAME_WE)
  string(TOUPPER "${stem}" name)
  foreach(scale 100 200)
    if(NOT "10/${name}_${scale}" IN_LIST resources)
      fail("no image resource ${name}_${scale}")
    endif()
  endforeach()
endforeach()

# What the manifest, version and icon say, read back by windres.
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${WINDRES}" -J coff -O rc -i "${PROGRAM}" -o "${WORK_DIR}/resources.rc"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  fail("${WINDRES} cannot read the resources back")
else()
  file(READ "${WORK_DIR}/resources.rc" rc)
  foreach(needle
      "name=\"\"Microsoft.Windows.Common-Controls\"\" version=\"\"6.0.0.0\"\""
      ">PerMonitorV2"
      ">true/pm<"
      "level=\"\"asInvoker\"\""
      "VALUE \"OriginalFilename\", \"Tavrin Fragstart Pro.exe\""
      "VALUE \"ProductName\", \"Tavrin Fragstart Pro\""
      "VALUE \"ProductVersion\", \"3.20\""
      # The icon group: 16, 24, 32, 48 and 256 (written as 0) pixels.
      "\"\\020\\020\\000\\000\"" "\"\\030\\030\\000\\000\"" "\"\\040\\040\\000\\000\""
      "\"\\060\\060\\000\\000\"" "\"\\000\\000\\000\\000\"")
    string(FIND "${rc}" "${needle}" at)
    if(at LESS 0)
      fail("the resources lack ${needle}")
    endif()
  endforeach()
endif()

# Size, stripped as the release archive ships it.
execute_process(COMMAND "${STRIP}" --strip-all -o "${WORK_DIR}/stripped.exe" "${PROGRAM}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  fail("${STRIP} failed")
else()
  file(SIZE "${WORK_DIR}/stripped.exe" size)
  if(size GREATER_EQUAL 2097152)
    fail("stripped, the program has ${size} bytes: 2 MB or more")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${PROGRAM}:\n${failures}")
endif()
message(STATUS "imports: ${imports}; stripped size: ${size} bytes")
