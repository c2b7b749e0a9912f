# SPDX-License-Identifier: MPL-2.0
# One QtTest program per unit of behaviour, each registered with CTest and run headless.

# A Windows build runs its tests under Wine, in a prefix of its own inside the build folder.
if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${PROJECT_SOURCE_DIR}/tools/windows/wine-test.sh ${CMAKE_BINARY_DIR}/wineprefix)
endif()

# UNDER_WINE_WITH: a command (and its arguments) that runs the test program under Wine itself,
# instead of the emulator.
function(ferdolin_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;UNDER_WINE_WITH" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  if(WIN32)
    # The program's own plugins, and the platform the tests run on.
    ferdolin_link_windows_plugins(${name} QOffscreenIntegrationPlugin)
  endif()
  if(ARG_UNDER_WINE_WITH AND CMAKE_CROSSCOMPILING_EMULATOR)
    add_test(NAME ${name}
      COMMAND ${ARG_UNDER_WINE_WITH} $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 120)
endfunction()
