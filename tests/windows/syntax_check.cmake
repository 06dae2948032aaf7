# Compiles every source of the game (core, Qt side, host, tests) with MinGW g++ -fsyntax-only
# against the Windows headers, with the flags that the build here gives each file, so that code
# the Windows headers refuse (a macro such as min, ERROR or interface, a missing declaration, a
# POSIX call outside its guard) fails here rather than on the machine that ships the game.
#   cmake -DBUILD_DIR=<build folder> -DSOURCE_DIR=<sources> -DMINGW_CXX=<g++> -P syntax_check.cmake
#
# The libraries' own headers (Qt, nlohmann/json, OpenSSL, libzip, ICU, libwebp, GoogleTest) are
# taken from this system, as the build here uses them; the C and C++ runtime headers are MinGW's.
# Each batch of sources becomes one edge of a Ninja file with its dependencies, so a second run
# checks only what changed, and Ninja runs the batches in parallel.
cmake_minimum_required(VERSION 3.25)
foreach(variable BUILD_DIR SOURCE_DIR MINGW_CXX)
    if(NOT ${variable})
        message(FATAL_ERROR "Pass -D${variable}=...")
    endif()
endforeach()

set(work ${BUILD_DIR}/tests/windows/syntax_check)
file(MAKE_DIRECTORY ${work}/include ${work}/stamps)

# The libraries' headers sit in /usr/include beside glibc's, which must not shadow MinGW's: only
# the libraries' own folders and files are made visible, through links in one folder.
set(library_headers nlohmann gtest gmock unicode webp zip.h zipconf.h zlib.h zconf.h)
foreach(name IN LISTS library_headers)
    if(EXISTS /usr/include/${name})
        file(CREATE_LINK /usr/include/${name} ${work}/include/${name} SYMBOLIC)
    endif()
endforeach()
# OpenSSL keeps its configuration headers in the architecture's folder.
file(MAKE_DIRECTORY ${work}/include/openssl)
file(GLOB openssl_headers /usr/include/openssl/*.h /usr/include/*-linux-gnu/openssl/*.h)
foreach(header IN LISTS openssl_headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${work}/include/openssl/${name} SYMBOLIC)
endforeach()

# Sources that only the Windows build compiles, checked with the flags of a sibling in the same
# target, and those that it never compiles.
include(${SOURCE_DIR}/host/windows_host_sources.cmake)
set(windows_only ${SOURCE_DIR}/engine/monitor_dpi_windows.cpp)
set(sibling_of_${SOURCE_DIR}/engine/monitor_dpi_windows.cpp ${SOURCE_DIR}/engine/engine.cpp)
list(TRANSFORM SNOOPWICK_WINDOWS_HOST_DEFINITIONS PREPEND -D OUTPUT_VARIABLE host_definitions)
list(JOIN host_definitions " " host_definitions)
foreach(source IN LISTS SNOOPWICK_WINDOWS_HOST_SOURCES)
    if(source MATCHES "/(windows|win32|engine_window)[a-z_]*\\.cpp$")
        list(APPEND windows_only ${source})
        set(sibling_of_${source} ${SOURCE_DIR}/host/main_linux.cpp)
        set(extra_flags_of_${source} "${host_definitions}")
    endif()
endforeach()
set(not_on_windows "/host/main_linux\\.cpp$|/flite_[a-z_]+\\.cpp$|^${SOURCE_DIR}/(bench|tests/fuzz)/")

function(ninja_escape text out)
    string(REPLACE "$" "$$" text "${text}")
    string(REPLACE ":" "$:" text "${text}")
    string(REPLACE " " "$ " text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The build's command for a file, made MinGW's: no output, no position-independent code, debug
# information or sanitizers, Qt's Windows platform definitions rather than Linux's.
function(windows_flags command out)
    separate_arguments(arguments UNIX_COMMAND "${command}")
    list(POP_FRONT arguments)  # the compiler
    list(POP_BACK arguments)   # the source file
    set(flags "")
    set(skip_next FALSE)
    foreach(argument IN LISTS arguments)
        if(skip_next)
            set(skip_next FALSE)
        elseif(argument MATCHES "^-(o|MF|MT|MQ)$")
            set(skip_next TRUE)
        elseif(argument MATCHES "^(-c|-MD|-MMD|-fPIC|-g|-O.*|-f(no-)?sanitize.*)$")
        else()
            string(REGEX REPLACE "/mkspecs/linux-g\\+\\+$" "/mkspecs/win32-g++" argument "${argument}")
            # Back to the shell's quoting (-DDIR="/path" keeps its quotes) and Ninja's ($ is $$).
            if(argument MATCHES "[\"' ()\\\\]")
                string(REPLACE "'" "'\\''" argument "${argument}")
                set(argument "'${argument}'")
            endif()
            string(REPLACE "$" "$$" argument "${argument}")
            list(APPEND flags "${argument}")
        endif()
    endforeach()
    list(APPEND flags -isystem ${work}/include)
    list(JOIN flags " " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

file(READ ${BUILD_DIR}/compile_commands.json database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")
set(files "")
foreach(index RANGE ${last})
    string(JSON file GET "${database}" ${index} file)
    string(JSON command_of_${file} GET "${database}" ${index} command)
    if(file MATCHES "^${SOURCE_DIR}/" AND NOT file MATCHES "^${BUILD_DIR}/|${not_on_windows}")
        list(APPEND files ${file})
    endif()
endforeach()
foreach(file IN LISTS windows_only)
    set(sibling ${sibling_of_${file}})
    string(REPLACE "${sibling}" "${extra_flags_of_${file}} ${file}" command_of_${file}
        "${command_of_${sibling}}")
    list(APPEND files ${file})
endforeach()

# Sources with the same flags are checked in batches (syntax_check_batch.sh), which read the
# headers they share once: a whole check takes about a tenth of checking each source alone. A
# batch hides a header that one source forgets to include when another includes it first; the
# build here compiles each source alone and finds that, except in code that only Windows
# compiles, so the sources with such code are checked alone.
set(batch_size 12)
set(ninja "rule check\n  command = bash ${CMAKE_CURRENT_LIST_DIR}/syntax_check_batch.sh $out ${MINGW_CXX} $flags $in\n  depfile = $out.d\n  deps = gcc\n  description = MinGW syntax check of $sources\n\n")
list(LENGTH files checked)
set(flag_sets "")
foreach(file IN LISTS files)
    windows_flags("${command_of_${file}}" flags)
    file(STRINGS ${file} windows_code REGEX "_WIN32|Q_OS_WIN|windows\\.h|win32_window\\.h")
    if(windows_code OR file IN_LIST windows_only)
        string(MD5 set_id "${file}")
    else()
        string(MD5 set_id "${flags}")
    endif()
    list(APPEND flag_sets ${set_id})
    list(APPEND files_of_${set_id} ${file})
    set(flags_of_${set_id} "${flags}")
endforeach()
# Each set's flags, in the shell's quoting, in a file of their own that the batches read.
file(MAKE_DIRECTORY ${work}/flags)
list(REMOVE_DUPLICATES flag_sets)
foreach(set_id IN LISTS flag_sets)
    file(CONFIGURE OUTPUT ${work}/flags/${set_id} CONTENT "${flags_of_${set_id}}" @ONLY)
    set(batch "")
    set(first 0)
    list(LENGTH files_of_${set_id} count)
    foreach(file IN LISTS files_of_${set_id})
        ninja_escape("${file}" escaped_file)
        list(APPEND batch "${escaped_file}")
        math(EXPR count "${count} - 1")
        list(LENGTH batch size)
        if(size EQUAL batch_size OR count EQUAL 0)
            list(GET files_of_${set_id} ${first} first_file)
            file(RELATIVE_PATH first_file ${SOURCE_DIR} ${first_file})
            string(REPLACE "/" "__" stamp "${first_file}")
            list(JOIN batch " " inputs)
            string(APPEND ninja "build stamps/${stamp}+${size}.ok: check ${inputs} | flags/${set_id}\n"
                "  flags = flags/${set_id}\n  sources = ${first_file} and ${size} in all\n")
            math(EXPR first "${first} + ${size}")
            set(batch "")
        endif()
    endforeach()
endforeach()
file(WRITE ${work}/build.ninja.new "${ninja}")
file(COPY_FILE ${work}/build.ninja.new ${work}/build.ninja ONLY_IF_DIFFERENT)

find_program(NINJA ninja REQUIRED)
execute_process(COMMAND ${NINJA} -C ${work} -k 0 ${NINJA_ARGUMENTS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The Windows headers refuse some sources: see the errors above.")
endif()
message("${checked} sources compile against the Windows headers.")
