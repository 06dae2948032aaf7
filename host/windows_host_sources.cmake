# The sources of the Windows program, shared by its real build (host/CMakeLists.txt) and the
# MinGW build that tests it under Wine (tests/windows). The plug-in registration
# (plugin_registrant.cpp) is shared with the Linux program and built as a library of its own.
set(SNOOPWICK_WINDOWS_HOST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/windows_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/windows_console.cpp
    ${CMAKE_CURRENT_LIST_DIR}/win32_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/engine_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/command_line_arguments.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/snoopwick.rc)
set(SNOOPWICK_WINDOWS_HOST_LIBRARIES dwmapi ole32 shell32 user32 advapi32)
# The wide (UTF-16) forms of the Windows API throughout.
set(SNOOPWICK_WINDOWS_HOST_DEFINITIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
