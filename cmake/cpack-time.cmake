# CPack's project configuration for the Windows zip: one time for all that
# CPack makes, so that two builds of one commit give the same bytes. It is
# SOURCE_DATE_EPOCH where that is set, else the time of the last commit of
# the source's own git repository (one whose top folder is the source's),
# else 1980-01-01, the earliest a zip holds: a source unpacked from a
# tarball takes no time from a repository it happens to sit in. The strip
# of nezok.exe writes it as the program's time stamp, and
# cmake/zip-in-order.cmake as the zip members' times, in UTC (a zip's DOS
# times are local times, which the builder's time zone would change).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(time 315532800)
  set(from "1980-01-01: git gave no last commit of the source's own repository")
  file(REAL_PATH ${CPACK_NEZOK_SOURCE_DIR} source)
  execute_process(COMMAND git -C ${source} rev-parse --show-toplevel
    OUTPUT_VARIABLE toplevel OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND NOT toplevel STREQUAL "")
    file(REAL_PATH ${toplevel} toplevel)
  endif()
  if(status EQUAL 0 AND toplevel STREQUAL source)
    execute_process(COMMAND git -C ${source} log -1 --format=%ct
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(time ${commit_time})
      set(from "the last commit's")
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${time})
else()
  set(from "SOURCE_DATE_EPOCH")
endif()
message(STATUS "The zip's time: $ENV{SOURCE_DATE_EPOCH}, ${from}")
set(ENV{TZ} UTC0)
