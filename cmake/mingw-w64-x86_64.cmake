# SPDX-License-Identifier: MPL-2.0
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model).
# Qt 6 needs the posix thread model, so the compilers are the "-posix" ones. Libraries and packages
# come only from the target's own roots (the MinGW runtime here; Qt and SQLite add theirs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(ferdolin_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ferdolin_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ferdolin_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${ferdolin_mingw_triplet}-windres)

# GCC's interprocedural register allocation lets a caller keep values in scratch registers that
# its own copy of an inline or template function leaves alone. On this target the linker keeps
# whichever object's copy of such a function comes first, and another copy may use those
# registers: QRandomGenerator's Mersenne Twister lost its output pointer that way once the
# program instantiated std::mt19937 too. Qt and Ferdolin are both compiled without it.
set(CMAKE_C_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_CXX_FLAGS_INIT -fno-ipa-ra)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ferdolin_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
