# SPDX-License-Identifier: MPL-2.0
# Building Ferdolin.exe on Linux over the static Qt and SQLite of tools/windows/toolchain.sh.
# The compilers are those of mingw-w64-x86_64.cmake. Qt's own toolchain file sets up the host
# tools (moc, rcc, uic from the host's Qt 6) and the search roots.
include(${CMAKE_CURRENT_LIST_DIR}/windows-toolchain-dir.cmake)
if(NOT EXISTS ${FERDOLIN_WINDOWS_TOOLCHAIN_DIR}/recipe)
  message(FATAL_ERROR "No Windows toolchain in ${FERDOLIN_WINDOWS_TOOLCHAIN_DIR}: "
                      "run tools/windows/toolchain.sh first")
endif()

set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${FERDOLIN_WINDOWS_TOOLCHAIN_DIR}/qt/lib/cmake/Qt6/qt.toolchain.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${FERDOLIN_WINDOWS_TOOLCHAIN_DIR}/sqlite)

# Qt's static runtime covers only its own targets; with -static the program imports no MinGW
# DLL (libgcc_s, libstdc++, winpthread) and is one self-contained .exe. -s leaves out the
# symbols, which would double its size.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")
