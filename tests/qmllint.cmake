# qmllint over every QML file of the game's module (the snoopwick_app_qmllint target that
# qt_add_qml_module makes). Any warning fails, and the failure names the files and how to run the
# check by hand.
#   cmake -DBUILD_DIR=<build folder> [-DCONFIG=<configuration>] -P tests/qmllint.cmake
# CONFIG names the configuration that a multi-config build (Visual Studio) builds.
set(config_arguments "")
if(CONFIG)
    set(config_arguments --config ${CONFIG})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} ${config_arguments} --target snoopwick_app_qmllint
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE result)

# qmllint writes "Warning: /path/File.qml:12:5: what is wrong" ("C:/path/File.qml" on Windows),
# and "Info: ..." for what it merely mentions; both count.
string(REGEX MATCHALL "(Warning|Info): ([A-Za-z]:)?[^\n:]+\\.qml" findings "${output}")
if(result EQUAL 0 AND NOT findings)
    return()
endif()

set(files "")
foreach(finding IN LISTS findings)
    string(REGEX REPLACE "^[A-Za-z]+: " "" file "${finding}")
    list(APPEND files "${file}")
endforeach()
list(REMOVE_DUPLICATES files)
list(JOIN files "\n  " file_lines)
message("${output}")
message(FATAL_ERROR
    "qmllint found problems in:\n  ${file_lines}\n"
    "Run it by hand with\n"
    "  cmake --build ${BUILD_DIR} ${config_arguments} --target snoopwick_app_qmllint\n"
    "Each line above says file:line:column and what to change. Our own types in Q_PROPERTYs and "
    "base classes must carry the namespace (see app/presentation/app/view_model.h).")
