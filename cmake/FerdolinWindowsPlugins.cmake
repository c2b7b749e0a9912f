# SPDX-License-Identifier: MPL-2.0
# The Qt plugins that the Windows programs link, each named here instead of left to a default.
# A static Qt registers a plugin only when the program links it, and which plugins a build links
# by itself depends on who packaged the Qt: upstream's links every default plugin of a module,
# Debian's none since qt6-base 6.6 (it turns QT_SKIP_AUTO_PLUGIN_INCLUSION on), and a Ferdolin.exe
# without the "windows" platform cannot open a window. So the plugin packages are always read
# (the switch is set off before find_package(Qt6)), and every Windows target links no default
# plugin but those named below.
if(NOT WIN32)
  return()
endif()
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

# ferdolin_windows_plugins(TARGETS KEYS): the plugins that Ferdolin.exe uses, as Qt names their
# targets, and for each the TYPE=KEY that tests/shipped/qt_plugins.py looks for in the exe: the
# "windows" platform, and the style that draws the native controls, whose plugin Qt 6.7 renamed
# (it keeps the "windowsvista" key). Call it after find_package(Qt6).
function(ferdolin_windows_plugins targets keys)
  if(Qt6Widgets_VERSION VERSION_LESS 6.7)
    set(style QWindowsVistaStylePlugin)
  else()
    set(style QModernWindowsStylePlugin)
  endif()
  set(${targets} QWindowsIntegrationPlugin ${style} PARENT_SCOPE)
  set(${keys} platforms=windows styles=windowsvista PARENT_SCOPE)
endfunction()

# ferdolin_link_windows_plugins(TARGET [PLUGIN...]): TARGET links the plugins of Ferdolin.exe and
# the extra PLUGINs (Qt's target names), and no other.
function(ferdolin_link_windows_plugins target)
  ferdolin_windows_plugins(plugins keys)
  list(APPEND plugins ${ARGN})
  list(TRANSFORM plugins PREPEND Qt6::)
  foreach(plugin IN LISTS plugins)
    if(NOT TARGET ${plugin})
      message(FATAL_ERROR "The Windows build links ${plugin}, which this Qt does not have")
    endif()
  endforeach()
  qt_import_plugins(${target} NO_DEFAULT INCLUDE ${plugins})
endfunction()
