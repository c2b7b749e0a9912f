# SPDX-License-Identifier: MPL-2.0
# Run by cpack once the packages are written: mode 0644 for every member of each .deb.
# Run by cpack after it has written the packages (CPACK_POST_BUILD_SCRIPTS): the same bytes
# whatever the umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND ${CPACK_FERDOLIN_PYTHON} -B ${CPACK_FERDOLIN_AR_MEMBER_MODES} ${package}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
