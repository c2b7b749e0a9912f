# SPDX-License-Identifier: MPL-2.0
# The hardening Debian's own packages get, for every target of the build.
# These are dpkg-buildflags' with hardening=+all. The sanitizer and fuzzer presets turn them off:
# their instrumentation checks the same things more closely, and _FORTIFY_SOURCE would hide calls
# from it.
#   Linux: position-independent executables, the stack protector and stack-clash protection,
#   control-flow protection, fortified libc calls, and a read-only relocation table bound at
#   start-up (full RELRO, BINDNOW). Calls are fortified at level 3, one above Debian 12's: GCC 12
#   and glibc 2.36 then also check the calls whose sizes are known only at run time, which are
#   most of ours.
#   Windows: the MinGW linker's defaults already mark the program for ASLR with high entropy and
#   as NX compatible, and keep its relocations; the test windows_programs_hardened holds
#   Ferdolin.exe and ferdolin-launcher.exe to them, and windows_installer_hardened holds the
#   installer, which makensis links from its own stub, to the two marks.

option(FERDOLIN_HARDENING "Build with the compiler's and linker's hardening options" ON)
if(NOT FERDOLIN_HARDENING OR MSVC OR WIN32)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
  add_compile_options(-fcf-protection)
endif()
# glibc fortifies only optimised code, and warns otherwise: a Debug build goes without.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=3>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
