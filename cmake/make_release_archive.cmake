# Packs the Windows release archive: the stripped program and readme.txt at the archive's top,
# and beside it ARCHIVE.sha256 in the format sha256sum reads.
# cmake -DPROGRAM= -DREADME= -DSTRIP= -DZIP= -DSTAGE= -DARCHIVE= -P make_release_archive.cmake
cmake_minimum_required(VERSION 3.16)
foreach(var PROGRAM README STRIP ZIP STAGE ARCHIVE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

get_filename_component(program_name "${PROGRAM}" NAME)
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
execute_process(COMMAND "${STRIP}" --strip-all -o "${STAGE}/${program_name}" "${PROGRAM}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${STRIP} failed on ${PROGRAM}")
endif()
configure_file("${README}" "${STAGE}/readme.txt" COPYONLY)

get_filename_component(archive_dir "${ARCHIVE}" DIRECTORY)
get_filename_component(archive_name "${ARCHIVE}" NAME)
file(MAKE_DIRECTORY "${archive_dir}")
file(REMOVE "${ARCHIVE}" "${ARCHIVE}.sha256")
# -X: no Unix owners or extra times, -D: no directory entries; just the two files.
execute_process(COMMAND "${ZIP}" -q -X -D "${ARCHIVE}" "${program_name}" readme.txt
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${ZIP} failed making ${ARCHIVE}")
endif()
file(SHA256 "${ARCHIVE}" hash)
file(WRITE "${ARCHIVE}.sha256" "${hash}  ${archive_name}\n")
