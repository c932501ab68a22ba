# Prints one of the project's lists, space-separated, for the shell scripts:
#   cmake -DLIST=QUELLIX_LANGUAGES -P tools/print-list.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/QuellixLists.cmake)
list(JOIN ${LIST} " " items)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${items}")
