# cmake -DCLANG_FORMAT=<clang-format> -DSOURCE=<source tree> -P checkformat.cmake
# Every C++ file of the tree is as clang-format lays it out with the tree's .clang-format;
# 'make format' puts a file right. The files are git's list where there is one (what a
# build folder inside the tree generates is not ours to format), else every C++ file outside
# the build folders. The configured headers (*.h.in) are templates, with @names@ that are
# not C++ yet: they are left as they are.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed: 'scripts/install-deps.sh test' installs it")
endif()
find_program(GIT git)
set(files "")
if(GIT AND EXISTS ${SOURCE}/.git)
    execute_process(COMMAND ${GIT} -C ${SOURCE} ls-files -- *.cpp *.h
                    OUTPUT_VARIABLE listed RESULT_VARIABLE status)
    if(status EQUAL 0)
        string(STRIP "${listed}" listed)
        string(REPLACE "\n" ";" files "${listed}")
    endif()
endif()
if(NOT files)
    file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*.cpp ${SOURCE}/*.h)
    list(FILTER files EXCLUDE REGEX "^build[^/]*/")
endif()
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ files found in ${SOURCE}")
endif()
# One run over all of them: each place out of format is told as "<file>:<line>:<col>: error".
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE told)
string(REGEX MATCHALL "[^\n]*:[0-9]+:[0-9]+: error:" places "${told}")
set(outOfFormat "")
foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error:$" "" file "${place}")
    list(APPEND outOfFormat ${file})
endforeach()
list(REMOVE_DUPLICATES outOfFormat)
if(NOT status EQUAL 0 AND NOT outOfFormat)
    message(FATAL_ERROR "clang-format failed:\n${told}")
endif()
if(outOfFormat)
    list(JOIN outOfFormat "\n  " lines)
    message(FATAL_ERROR "out of format ('make format' lays them out):\n  ${lines}")
endif()
message(STATUS "${count} C++ files, all in format")
