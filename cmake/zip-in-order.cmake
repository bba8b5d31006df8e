# CPack's post-build script for the Windows zip: writes each zip again from
# the folder CPack packed, with cmake/write-zip.py, so that its bytes depend
# on nothing but the members: in sorted order (CPack takes the order in which
# the file system lists them), with the time that cmake/cpack-time.cmake set,
# and with no owner or group (CPack's zip, like `cmake -E tar`, records the
# builder's uid and gid, and CMake has no option to set them).
get_filename_component(packed ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
# The zip's one folder, CPACK_TEMPORARY_DIRECTORY, and its files, as CPack
# packed them: no entry of a folder of its own.
file(GLOB_RECURSE members LIST_DIRECTORIES false RELATIVE ${packed} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT members)
find_program(NEZOK_PYTHON NAMES python3 python)
if(NOT NEZOK_PYTHON)
  message(FATAL_ERROR "The Windows zip is written by Python 3, which was not found (Debian: apt-get install python3)")
endif()
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE ${zip})
  execute_process(COMMAND ${NEZOK_PYTHON} ${CPACK_NEZOK_SOURCE_DIR}/cmake/write-zip.py ${zip} ${packed}
    $ENV{SOURCE_DATE_EPOCH} ${members} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The zip ${zip} could not be written again")
  endif()
endforeach()
