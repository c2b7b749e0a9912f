# The Windows installer, made with Debian's makensis: "cmake --build <dir> --target installer"
# writes ferdolin-<version>-win64-setup.exe into the build folder.
find_program(MAKENSIS makensis REQUIRED)

set(INSTALLER_FILE ${CMAKE_BINARY_DIR}/ferdolin-${PROJECT_VERSION}-win64-setup.exe)
set(INSTALLER_ICON ${PROJECT_SOURCE_DIR}/resources/icons/ferdolin.ico)
set(INSTALLER_MAKER_NAME "${FERDOLIN_MAKER_NAME}")
string(REPLACE "\"" "$\\\"" INSTALLER_MAKER_NAME "${INSTALLER_MAKER_NAME}") # NSIS escapes quotes
set(NOTICE_MAKER_NAME "${FERDOLIN_MAKER_NAME}")
set(NOTICES_FILE ${CMAKE_CURRENT_BINARY_DIR}/notices.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/notices.txt.in ${NOTICES_FILE} @ONLY)
set(nsi_file ${CMAKE_CURRENT_BINARY_DIR}/ferdolin.nsi)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ferdolin.nsi.in ${nsi_file} @ONLY)

# The licence texts beside the program: ours, and those of everything linked into it, taken
# from the Debian packages that the build used.
set(licenses_dir ${CMAKE_CURRENT_BINARY_DIR}/licenses)
set(common_licenses /usr/share/common-licenses)
set(package_docs /usr/share/doc)
set(license_copies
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
list(REMOVE_ITEM license_inputs ${CMAKE_CURRENT_BINARY_DIR}/copyright)

add_custom_command(OUTPUT ${INSTALLER_FILE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${licenses_dir}
  ${license_commands}
  COMMAND ${MAKENSIS} -V2 -DFERDOLIN_EXE=$<TARGET_FILE:Ferdolin> -DLICENSES_DIR=${licenses_dir}
          ${nsi_file}
  DEPENDS Ferdolin ${nsi_file} ${NOTICES_FILE} ${CMAKE_CURRENT_BINARY_DIR}/copyright
          ${license_inputs}
  BYPRODUCTS ${license_outputs}
  COMMENT "Making the Windows installer")
add_custom_target(installer DEPENDS ${INSTALLER_FILE})
