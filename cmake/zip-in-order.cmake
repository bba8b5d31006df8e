# CPack's post-build script for the Windows zip: writes each zip again from
# the folder CPack packed, its members in sorted order and all of one time,
# so that two builds of one commit give the same bytes. (CPack takes the
# members in the order the file system lists them, and their times from the
# files.) The time is SOURCE_DATE_EPOCH where it is set, else that of the
# source's last commit, else 1980-01-01, the earliest a zip holds.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(time $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CPACK_NEZOK_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR time STREQUAL "")
    set(time 315532800)
  endif()
endif()
set(ENV{SOURCE_DATE_EPOCH} ${time})
# The zip's one folder, CPACK_TEMPORARY_DIRECTORY, and its files, as CPack
# packed them: no entry of a folder of its own.
get_filename_component(packed ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
file(GLOB_RECURSE members LIST_DIRECTORIES false RELATIVE ${packed} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT members)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE ${zip})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${members}
    WORKING_DIRECTORY ${packed} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The zip ${zip} could not be written again")
  endif()
endforeach()
