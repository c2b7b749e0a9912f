# SPDX-License-Identifier: MPL-2.0
# The same commit builds to the same bytes, wherever the tree lies and whenever it is built.
#
# The build's clock is the last commit's time, SOURCE_DATE_EPOCH; a builder who sets that
# variable in the environment (a distribution's package build) gives it instead. Every tool that
# writes a time into what we ship reads it:
#   - rcc, the resource tree's file times, and packaging/windows/portable_archive.py, the
#     portable archive's entry times: each custom command of the build runs with it set;
#   - CPack, the .deb's entry and member times (its project config file sets it).
# The compilers write the source and build folders' paths as "." and "build" (debug information,
# __FILE__), and the Windows linker writes no link time into the PE headers.
# FERDOLIN_SOURCE_DATE_EPOCH holds the value for the rest of the build.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(FERDOLIN_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE FERDOLIN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit, a checkout or a reset moves HEAD and writes its log: configure again then.
    if(git_status EQUAL 0 AND EXISTS ${git_dir}/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
  endif()
endif()
if(NOT FERDOLIN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(WARNING "Neither SOURCE_DATE_EPOCH nor a git history gives the build's time: the "
                  "packages will record the time they are made, and two builds will differ")
  set(FERDOLIN_SOURCE_DATE_EPOCH "")
  return()
endif()

set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${FERDOLIN_SOURCE_DATE_EPOCH}")

if(NOT MSVC)
  # The build folder is matched first where it lies inside the source folder.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()

# Directories made for an install or a package have the same modes whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
