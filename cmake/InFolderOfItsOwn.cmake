# cmake -P InFolderOfItsOwn.cmake PROGRAM ARGUMENTS...
# Runs the program with TOVIK_DATA_DIR set to a new folder of its own, and removes the folder
# afterwards, so that a test neither finds what an earlier run left nor leaves anything behind.
# "@FOLDER@" in an argument stands for that folder. Fails when the program does.
set(command)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 3 ${last})
    list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()

set(temporary "$ENV{TMPDIR}")
if(temporary STREQUAL "")
    set(temporary /tmp)
endif()
string(RANDOM LENGTH 12 suffix)
set(folder "${temporary}/tovik-test-${suffix}")
file(MAKE_DIRECTORY "${folder}/data")
list(TRANSFORM command REPLACE "@FOLDER@" "${folder}")
set(ENV{TOVIK_DATA_DIR} "${folder}/data")

execute_process(COMMAND ${command} RESULT_VARIABLE status)
file(REMOVE_RECURSE "${folder}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}")
endif()
