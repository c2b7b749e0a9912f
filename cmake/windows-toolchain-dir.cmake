# SPDX-License-Identifier: MPL-2.0
# Names the folder of the Windows toolchain's cache: one per Qt version, that of the host's Qt.
# The cross-built Qt is the version of this machine's qt6-base-dev, because the build runs the
# host's moc, rcc and uic, so each Qt series (6.4 on Debian 12, 6.8 on Debian 13) has a cache of
# its own. The path is fixed (Qt's qt.toolchain.cmake records it); cmake/windows-toolchain.cmake
# includes this file, and tools/lib/build-dir.sh runs it as a script (cmake -P), which prints it.
execute_process(
  COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
  OUTPUT_VARIABLE _ferdolin_host_qt
  RESULT_VARIABLE _ferdolin_status
  ERROR_QUIET)
if(NOT _ferdolin_status EQUAL 0 OR NOT _ferdolin_host_qt MATCHES "^([0-9]+:)?([0-9]+\\.[0-9]+)\\.")
  message(FATAL_ERROR "The Windows toolchain follows the host's Qt, but qt6-base-dev is not installed")
endif()
set(FERDOLIN_WINDOWS_QT_SERIES ${CMAKE_MATCH_2})
set(FERDOLIN_WINDOWS_TOOLCHAIN_DIR /var/cache/ferdolin/mingw-qt-${FERDOLIN_WINDOWS_QT_SERIES})

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${FERDOLIN_WINDOWS_TOOLCHAIN_DIR})
endif()
