# 'make install': CMake's own install step, and a record of what it put in place for
# 'make uninstall'.
#   cmake -D BUILD_DIR=<build folder> -D CMAKE_INSTALL_PREFIX=<prefix> -D RECORD=<file> -P install.cmake
#
# CMake's install_manifest.txt cannot serve as that record: every install rewrites it, the
# staged ones that 'make package' and 'make test' run below /usr included, and uninstalling
# from it would then take a Debian package's files. The record is only ever written here, for
# an install into the real file system; a staged install (DESTDIR set) leaves it alone.

foreach(var BUILD_DIR CMAKE_INSTALL_PREFIX RECORD)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "install.cmake needs -D ${var}=...")
    endif()
    # Relative to the folder make runs in, which is where this script runs.
    cmake_path(ABSOLUTE_PATH ${var} NORMALIZE)
endforeach()

# Fills CMAKE_INSTALL_MANIFEST_FILES with the files this run installed, each with DESTDIR in front.
include(${BUILD_DIR}/cmake_install.cmake)

if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()

# Installs into several prefixes add up: uninstall takes them all away.
set(files ${CMAKE_INSTALL_MANIFEST_FILES})
if(EXISTS ${RECORD})
    file(STRINGS ${RECORD} earlier)
    list(APPEND files ${earlier})
endif()
list(REMOVE_DUPLICATES files)
list(SORT files)
list(JOIN files "\n" content)
file(WRITE ${RECORD} "${content}\n")
