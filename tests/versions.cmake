# The test version.same_everywhere: the program's version, as project() in
# CMakeLists.txt gives it, is the one that debian/changelog's newest entry
# and nezok.1's title line state, and every file name of a package that
# README.md and CONTRIBUTING.md show (nezok_X.Y.Z_..., nezok-X.Y.Z-win32...)
# holds it. Fails with a line for each place that says another.
#
#   cmake -DVERSION=<version> -DSOURCE_DIR=<clone> -P tests/versions.cmake
if(NOT DEFINED VERSION OR NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DVERSION=<version> -DSOURCE_DIR=<clone> -P versions.cmake")
endif()
set(wrong "")  # a line for each place and what it says, once each

# Notes `shown` for `place`, once, where the version it says, `said`, is
# not VERSION.
function(expect place said shown)
  if(NOT said STREQUAL VERSION)
    string(FIND "${wrong}\n" "\n  ${place}: ${shown}\n" seen)
    if(seen EQUAL -1)
      set(wrong "${wrong}\n  ${place}: ${shown}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# The newest entry is the changelog's first line: "nezok (<version>) ...".
# Its upstream part: no epoch ("1:"), no Debian revision ("-1").
file(STRINGS ${SOURCE_DIR}/debian/changelog first LIMIT_COUNT 1)
if(first MATCHES "^nezok \\(([^)]*)\\)")
  string(REGEX REPLACE "^[0-9]+:" "" debian ${CMAKE_MATCH_1})
  string(REGEX REPLACE "-[^-]*$" "" debian ${debian})
  expect(debian/changelog "${debian}" "${debian}")
else()
  string(APPEND wrong "\n  debian/changelog: no \"nezok (<version>)\" on its first line")
endif()

# The manual page's title line: .TH NEZOK 1 <date> "nezok <version>" ...
file(STRINGS ${SOURCE_DIR}/nezok.1 title REGEX "^\\.TH ")
if(title MATCHES "\"nezok ([^\"]*)\"")
  expect(nezok.1 "${CMAKE_MATCH_1}" "${CMAKE_MATCH_1}")
else()
  string(APPEND wrong "\n  nezok.1: no \"nezok <version>\" on its .TH line")
endif()

# The packages' file names in the guides.
foreach(guide README.md CONTRIBUTING.md)
  file(STRINGS ${SOURCE_DIR}/${guide} lines REGEX "nezok[-_][0-9]+\\.[0-9]+")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "nezok[-_][0-9]+\\.[0-9]+[.0-9]*[0-9]" names "${line}")
    foreach(name IN LISTS names)
      string(REGEX REPLACE "^nezok[-_]" "" named ${name})
      expect(${guide} "${named}" "${name}")
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "CMakeLists.txt gives the version ${VERSION}; these say another:${wrong}")
endif()
message(STATUS "The version ${VERSION} everywhere")
