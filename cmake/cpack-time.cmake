# CPack's project configuration for the Windows zip: one time for all that
# CPack makes, so that two builds of one commit give the same bytes. It is
# SOURCE_DATE_EPOCH where that is set, else the time of the source's last
# commit, else 1980-01-01, the earliest a zip holds. The strip of nezok.exe
# writes it as the program's time stamp, and CPack as the zip members' times,
# in UTC (a zip's times are local times, which the builder's time zone would
# change).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_NEZOK_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR time STREQUAL "")
    set(time 315532800)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${time})
endif()
set(ENV{TZ} UTC0)
