# SPDX-License-Identifier: MPL-2.0
# The build's targets for the Windows installer and the portable archive.
# The installer is made with Debian's makensis. "cmake --build <dir> --target installer" writes
# ferdolin-<version>-win64-setup.exe and ferdolin-<version>-win64-portable.zip into the build
# folder (with the tests, also an installer for the elevation checks, and the test that checks all
# three under Wine).
find_program(MAKENSIS makensis REQUIRED)

set(INSTALLER_FILE ${CMAKE_BINARY_DIR}/ferdolin-${PROJECT_VERSION}-win64-setup.exe)
set(FERDOLIN_INSTALLER_FILE ${INSTALLER_FILE} CACHE INTERNAL "The Windows installer the build makes")
set(portable_file ${CMAKE_BINARY_DIR}/ferdolin-${PROJECT_VERSION}-win64-portable.zip)

# The Start-menu shortcut starts the program through this launcher (see its source).
configure_file(${CMAKE_CURRENT_LIST_DIR}/launcher/ferdolin-launcher.rc.in
  ${CMAKE_CURRENT_BINARY_DIR}/ferdolin-launcher.rc @ONLY)
add_executable(ferdolin-launcher WIN32 ${CMAKE_CURRENT_LIST_DIR}/launcher/ferdolin-launcher.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/ferdolin-launcher.rc)
target_link_libraries(ferdolin-launcher PRIVATE shell32 ole32 uuid)

set(INSTALLER_ICON ${PROJECT_SOURCE_DIR}/resources/icons/ferdolin.ico)
set(INSTALLER_MAKER_NAME "${FERDOLIN_MAKER_NAME}")
string(REPLACE "\"" "$\\\"" INSTALLER_MAKER_NAME "${INSTALLER_MAKER_NAME}") # NSIS escapes quotes
set(NOTICE_MAKER_NAME "${FERDOLIN_MAKER_NAME}")
set(NOTICES_FILE ${CMAKE_CURRENT_BINARY_DIR}/notices.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/notices.txt.in ${NOTICES_FILE} @ONLY)
set(nsi_file ${CMAKE_CURRENT_BINARY_DIR}/ferdolin.nsi)
set(INSTALLER_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/ferdolin.nsi.in ${nsi_file} @ONLY)

# The licence texts beside the program: the notices that list them, ours, and those of
# everything linked into it, taken from the Debian packages that the build used.
set(licenses_dir ${CMAKE_CURRENT_BINARY_DIR}/licenses)
set(common_licenses /usr/share/common-licenses)
set(package_docs /usr/share/doc)
set(license_copies
  "${NOTICES_FILE}=notices.txt"
  "${PROJECT_SOURCE_DIR}/LICENSE=LICENSE.txt"
  "${CMAKE_CURRENT_BINARY_DIR}/copyright=copyright.txt"
  "${common_licenses}/LGPL-2.1=LGPL-2.1.txt"
  "${common_licenses}/LGPL-3=LGPL-3.txt"
  "${common_licenses}/GPL-3=GPL-3.txt"
  "${common_licenses}/GPL-2=GPL-2.txt"
  "${package_docs}/fonts-wine/copyright=fonts-wine.txt"
  "${package_docs}/qt6-base-dev/copyright=qt6-base.txt"
  "${package_docs}/libsqlite3-0/copyright=sqlite3.txt"
  "${package_docs}/mingw-w64-common/copyright=mingw-w64.txt"
  "${package_docs}/gcc-mingw-w64-base/copyright=gcc-runtime.txt")
set(license_commands)
set(license_outputs)
set(license_inputs)
foreach(copy IN LISTS license_copies)
  string(REPLACE "=" ";" copy "${copy}")
  list(GET copy 0 from)
  list(GET copy 1 to)
  list(APPEND license_commands COMMAND ${CMAKE_COMMAND} -E copy ${from} ${licenses_dir}/${to})
  list(APPEND license_outputs ${licenses_dir}/${to})
  list(APPEND license_inputs ${from})
endforeach()
list(REMOVE_ITEM license_inputs ${CMAKE_CURRENT_BINARY_DIR}/copyright ${NOTICES_FILE})

add_custom_command(OUTPUT ${license_outputs}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${licenses_dir}
  ${license_commands}
  DEPENDS ${NOTICES_FILE} ${CMAKE_CURRENT_BINARY_DIR}/copyright ${license_inputs}
  COMMENT "Gathering the licence notices")

# makensis_command(VARIABLE OUTPUT_FILE [DEFINES...]): sets VARIABLE to the command that makes
# an installer.
function(makensis_command variable output)
  set(defines ${ARGN})
  list(TRANSFORM defines PREPEND -D)
  set(${variable} ${MAKENSIS} -V2 -DFERDOLIN_EXE=$<TARGET_FILE:Ferdolin>
    -DLAUNCHER_EXE=$<TARGET_FILE:ferdolin-launcher> -DLICENSES_DIR=${licenses_dir}
    -DOUTPUT_FILE=${output} ${defines} ${nsi_file} PARENT_SCOPE)
endfunction()
set(installer_inputs Ferdolin ferdolin-launcher ${nsi_file} ${CMAKE_CURRENT_LIST_DIR}/install_mode.nsh
  ${license_outputs})

makensis_command(make_installer ${INSTALLER_FILE})
add_custom_command(OUTPUT ${INSTALLER_FILE} COMMAND ${make_installer} DEPENDS ${installer_inputs}
  COMMENT "Making the Windows installer")
set(packages ${INSTALLER_FILE})

# Under Wine every program runs elevated, so the installer never starts itself elevated there.
# This build of it, for the installer checks only, takes itself for not elevated unless it was
# started so, which lets the checks follow that path too.
if(BUILD_TESTING)
  set(elevation_check_file ${CMAKE_BINARY_DIR}/ferdolin-elevation-check-setup.exe)
  makensis_command(make_elevation_check ${elevation_check_file}
    ONLY_THE_COPY_STARTED_ELEVATED_IS_ELEVATED)
  add_custom_command(OUTPUT ${elevation_check_file} COMMAND ${make_elevation_check}
    DEPENDS ${installer_inputs} COMMENT "Making the installer for the elevation checks")
  list(APPEND packages ${elevation_check_file})
endif()

# For users who cannot install anything: the program and the notices, to unpack into a
# writable folder and start from there. The program runs without its launcher, in the folder
# it is started in, like any program.
find_program(PYTHON3 python3 REQUIRED)
add_custom_command(OUTPUT ${portable_file}
  COMMAND ${PYTHON3} -B ${CMAKE_CURRENT_LIST_DIR}/portable_archive.py ${portable_file}
          $<TARGET_FILE:Ferdolin> ${licenses_dir}
  DEPENDS Ferdolin ${license_outputs} ${CMAKE_CURRENT_LIST_DIR}/portable_archive.py
  COMMENT "Making the portable archive")

add_custom_target(installer DEPENDS ${packages} ${portable_file})

# The installer checks under Wine, in a prefix of their own, on the packages this build made (an
# older version's may lie beside them). A host command, which CTest's Wine emulator leaves alone:
# it wraps only programs built for Windows. ctest does not build: the "installer" target must be
# built first, as tools/windows/build.sh does.
if(BUILD_TESTING)
  add_test(NAME windows_installer
    COMMAND ${PROJECT_SOURCE_DIR}/tools/windows/check-installer.sh
      --installer ${INSTALLER_FILE} --elevation-check-installer ${elevation_check_file}
      --portable ${portable_file} --program $<TARGET_FILE:Ferdolin> --version ${PROJECT_VERSION}
      --prefix ${CMAKE_BINARY_DIR}/installer-prefix)
  # About 100 s on an idle machine; it starts the program four times.
  set_tests_properties(windows_installer PROPERTIES TIMEOUT 900)
endif()
