# cmake -DCOMPILER=<c++> -DSOURCE=<indexmixups.cpp> -DINCLUDES=<folders> -DMIXUPS=<count>
#       -P indexmixups.cmake
# The file compiles as it stands; each of its mix-ups of the catalogues' row numbers does not,
# and the compiler's complaint is about the index types, not about anything else.
foreach(folder IN LISTS INCLUDES)
    list(APPEND include_flags -I${folder})
endforeach()

function(compile mixup result message)
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${include_flags}
                            -DMIXUP=${mixup} ${SOURCE}
                    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
    set(${result} ${status} PARENT_SCOPE)
    set(${message} "${errors}" PARENT_SCOPE)
endfunction()

compile(0 status errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "indexmixups.cpp does not compile as it stands:\n${errors}")
endif()
foreach(mixup RANGE 1 ${MIXUPS})
    compile(${mixup} status errors)
    if(status EQUAL 0)
        message(FATAL_ERROR "mix-up ${mixup} of indexmixups.cpp compiled")
    endif()
    if(NOT errors MATCHES "(Sign|Deity|Planet)Index")
        message(FATAL_ERROR "mix-up ${mixup} failed for another reason:\n${errors}")
    endif()
    message(STATUS "mix-up ${mixup} refused")
endforeach()
