# CPack's post-build script for the Windows zip: writes each zip again from
# the folder CPack packed, its members in sorted order, where CPack takes
# them in the order the file system lists them, which another file system
# would change. The times are those that cmake/cpack-time.cmake set.
get_filename_component(packed ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
# The zip's one folder, CPACK_TEMPORARY_DIRECTORY, and its files, as CPack
# packed them: no entry of a folder of its own.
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
