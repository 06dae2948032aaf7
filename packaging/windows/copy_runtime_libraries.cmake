# Runs at install time, after windeployqt: copies beside the program every library that the
# installed programs and libraries (ours, Qt's and its plug-ins, the QML modules) load and that
# lies in one of LIBRARY_DIRS (vcpkg's bin folder, Qt's), so that the game starts on a PC that has
# none of them. windeployqt copies Qt's own libraries but not all of vcpkg's (pcre2, zstd,
# harfbuzz, freetype, bz2, brotli, libzip, OpenSSL, ICU, libwebp, zlib, FFmpeg's).
#   PREFIX        the installed folder
#   LIBRARY_DIRS  the folders to take libraries from, as a list
# Windows' own libraries (System32) and the Visual C++ runtime (InstallRequiredSystemLibraries
# installs it) are left out.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE executables LIST_DIRECTORIES false "${PREFIX}/*.exe")
file(GLOB_RECURSE libraries LIST_DIRECTORIES false "${PREFIX}/*.dll")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${executables}
    LIBRARIES ${libraries}
    # The installed folder first: a library that windeployqt placed there is the one to load.
    DIRECTORIES "${PREFIX}" ${LIBRARY_DIRS}
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    CONFLICTING_DEPENDENCIES_PREFIX conflicting
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-" "^(msvcp|vcruntime|concrt|vccorlib)[0-9_]*\\.dll$"
    POST_EXCLUDE_REGEXES "[/\\\\][Ww]indows[/\\\\]")

cmake_path(CONVERT "${PREFIX}" TO_CMAKE_PATH_LIST prefix NORMALIZE)
set(copied "")
foreach(library IN LISTS resolved)
    cmake_path(CONVERT "${library}" TO_CMAKE_PATH_LIST library NORMALIZE)
    cmake_path(IS_PREFIX prefix "${library}" NORMALIZE already_installed)
    if(NOT already_installed)
        file(INSTALL "${library}" DESTINATION "${PREFIX}")
        list(APPEND copied "${library}")
    endif()
endforeach()
list(LENGTH copied count)
message(STATUS "Copied ${count} libraries that the game loads beside the program")

foreach(name IN LISTS conflicting_FILENAMES)
    message(WARNING "${name} was found in more than one place: ${conflicting_${name}}")
endforeach()
if(unresolved)
    # Windows resolves some names only on the player's PC (system libraries loaded on demand); a
    # name listed here that is not one of those would stop the game there.
    list(JOIN unresolved "\n  " names)
    message(WARNING "Libraries that the game loads and that were not found:\n  ${names}")
endif()
