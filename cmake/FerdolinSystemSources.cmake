# SPDX-License-Identifier: MPL-2.0
# ferdolin_system_sources: the _windows.cpp or _posix.cpp file of a name, by system.
# What differs by operating system follows one rule in every folder: <name>.h declares it,
# <name>_windows.cpp serves Windows and <name>_posix.cpp every other system.
# ferdolin_system_sources(target name...) adds the file for the system being built for. It
# stops the configure step when any of the three files is missing, so a native build already
# catches a Windows side that was renamed or forgotten.
function(ferdolin_system_sources target)
  foreach(name IN LISTS ARGN)
    foreach(file ${name}.h ${name}_posix.cpp ${name}_windows.cpp)
      if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
        message(FATAL_ERROR "${name} differs by system but has no ${file}")
      endif()
    endforeach()
    if(WIN32)
      target_sources(${target} PRIVATE ${name}_windows.cpp)
    else()
      target_sources(${target} PRIVATE ${name}_posix.cpp)
    endif()
  endforeach()
endfunction()
