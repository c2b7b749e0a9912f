# SPDX-License-Identifier: MPL-2.0
# Fails when the program, its desktop file and its metainfo disagree on their names.
# The names that tie the program, its desktop file and its metainfo together must agree, or
# desktops show no icon, software centres list no app, or the package advertises an old release.
# The program itself takes the desktop file's name from the same CMake variable (FERDOLIN_APP_ID).
# cmake -DMETAINFO=… -DDESKTOP_FILE=… -DVERSION=… -DEXECUTABLE=… -DLAUNCHER=…
#       -DICON_NAME=…
#       -P check_names_agree.cmake

get_filename_component(desktop_id "${DESKTOP_FILE}" NAME_WLE)
file(READ "${METAINFO}" metainfo)
file(READ "${DESKTOP_FILE}" desktop)

# The first capture group of `pattern` in `text` must equal `expected`.
function(expect what text pattern expected)
  if(NOT text MATCHES "${pattern}")
    message(SEND_ERROR "${what}: not found (looked for ${pattern})")
  elseif(NOT CMAKE_MATCH_1 STREQUAL expected)
    message(SEND_ERROR "${what} is \"${CMAKE_MATCH_1}\", expected \"${expected}\"")
  endif()
endfunction()

expect("newest metainfo release" "${metainfo}" "<release version=\"([^\"]*)\"" "${VERSION}")
expect("metainfo id" "${metainfo}" "<id>([^<]*)</id>" "${desktop_id}")
expect("metainfo launchable" "${metainfo}" "<launchable type=\"desktop-id\">([^<]*)<"
       "${desktop_id}.desktop")
expect("metainfo binary" "${metainfo}" "<binary>([^<]*)<" "${EXECUTABLE}")
expect("desktop file Exec" "${desktop}" "\nExec=([^ \n]*)" "${LAUNCHER}")
expect("desktop file Icon" "${desktop}" "\nIcon=([^\n]*)" "${ICON_NAME}")
