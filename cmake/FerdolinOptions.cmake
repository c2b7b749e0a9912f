# SPDX-License-Identifier: MPL-2.0
# Every setting a builder may give with -D, but the hardening switch.
# cmake/FerdolinHardening.cmake declares that one; the "Build settings" table of docs/building.md
# lists them all.

# The maker's details on the about page, in the package metadata and in the Windows version
# record. The defaults name the project and use example addresses and a fictional number.
set(FERDOLIN_MAKER_NAME "Ferdolin-projekt" CACHE STRING "Maker's name on the about page")
set(FERDOLIN_MAKER_ADDRESS "0000 Példafalva, Minta utca 1." CACHE STRING "Maker's postal address")
set(FERDOLIN_MAKER_PHONE "+36 00 000 0000" CACHE STRING "Maker's telephone number")
set(FERDOLIN_MAKER_EMAIL "ferdolin@example.org" CACHE STRING "Maker's e-mail address")
set(FERDOLIN_MAKER_WEB1 "https://example.org/ferdolin" CACHE STRING "Maker's main web address")
set(FERDOLIN_MAKER_WEB2 "https://www.example.org/" CACHE STRING "Maker's second web address")
set(FERDOLIN_MAKER_WEB3 "https://ferdolin.example.org/" CACHE STRING "Maker's third web address")
set(FERDOLIN_MAKER_STORE_PAGE "https://example.org/google-play/ferdolin" CACHE STRING
    "Maker's developer page in the Google Play store")
set(FERDOLIN_MAKER_CLOSING_LINE "Egyedi szoftverfejlesztést is vállalunk – keressen bizalommal!"
    CACHE STRING "Closing line of the about page")

set(FERDOLIN_LEXICON_DB "" CACHE FILEPATH
    "Embed this lexicon database as it is, instead of building one from lexicon.tsv")

# A cross build (Windows) runs the lexicon builder of a native build; the windows preset names
# the one its companion preset, windows-host, builds.
set(FERDOLIN_HOST_BUILD_LEXICON "" CACHE FILEPATH "The build machine's build_lexicon")

option(FERDOLIN_FUZZ "Build the libFuzzer targets (clang only)" OFF)
# How long each fuzzer runs as a test.
set(FERDOLIN_FUZZ_SECONDS 60 CACHE STRING "Seconds each libFuzzer target runs as a test")

# The id the desktop file, the metainfo and the program share.
set(FERDOLIN_APP_ID org.example.ferdolin)

# Our own builds (the presets of CMakePresets.json) turn it on; a packager's build keeps going
# when a newer compiler brings a new warning.
option(FERDOLIN_WARNINGS_AS_ERRORS "Stop the build at the first compiler warning" OFF)

# The tests, the packaging checks and the benchmarks; off builds the program alone.
option(BUILD_TESTING "Build the tests and the benchmarks" ON)
