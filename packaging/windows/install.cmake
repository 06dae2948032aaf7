# The installed layout on Windows, which the installer (snoopwick.iss) packs as it is:
#   snoopwick.exe, the plug-ins and Qt's libraries and plug-ins side by side;
#   data/ with the application module, the assets and the fonts (what the engine's project
#   names, see engine/project.cpp).
#
#   cmake --preset windows-msvc
#   cmake --build --preset windows-msvc
#   cmake --install build-windows --config Release --prefix stage
#   iscc /DStageDir=..\..\stage packaging\windows\snoopwick.iss
install(TARGETS snoopwick snoopwick_audio_playback snoopwick_text_to_speech snoopwick_open_in_browser
    RUNTIME DESTINATION .)
install(TARGETS snoopwick_app RUNTIME DESTINATION data)
# The assets and fonts that snoopwick_data gathered beside the program in the build.
install(DIRECTORY ${SNOOPWICK_RUNTIME_DIR}/data/assets ${SNOOPWICK_RUNTIME_DIR}/data/fonts
    DESTINATION data)

# Qt's libraries, its platform, multimedia, speech and image plug-ins, and the QML modules that
# the game's screens import. The application module and the plug-ins load Qt, not the program
# alone, so all of them are named; everything lands beside the program.
install(CODE "
    execute_process(
        COMMAND \"$<TARGET_FILE:Qt6::windeployqt>\"
            --dir \"\${CMAKE_INSTALL_PREFIX}\"
            --qmldir \"${PROJECT_SOURCE_DIR}/app/presentation\"
            --no-translations --no-compiler-runtime
            \"\${CMAKE_INSTALL_PREFIX}/snoopwick.exe\"
            \"\${CMAKE_INSTALL_PREFIX}/snoopwick_audio_playback.dll\"
            \"\${CMAKE_INSTALL_PREFIX}/snoopwick_text_to_speech.dll\"
            \"\${CMAKE_INSTALL_PREFIX}/snoopwick_open_in_browser.dll\"
            \"\${CMAKE_INSTALL_PREFIX}/data/snoopwick_app.dll\"
        COMMAND_ERROR_IS_FATAL ANY)
")
# Every other library that the installed files load (vcpkg's, which windeployqt leaves out), from
# vcpkg's bin folder of the configuration being installed, or Qt's own bin folder elsewhere.
set(library_dirs "$<TARGET_FILE_DIR:Qt6::Core>")
if(VCPKG_INSTALLED_DIR AND VCPKG_TARGET_TRIPLET)
    set(vcpkg_root ${VCPKG_INSTALLED_DIR}/${VCPKG_TARGET_TRIPLET})
    list(PREPEND library_dirs "$<IF:$<CONFIG:Debug>,${vcpkg_root}/debug/bin,${vcpkg_root}/bin>")
endif()
install(CODE "
    set(PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(LIBRARY_DIRS \"${library_dirs}\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/copy_runtime_libraries.cmake\")
")
# The Visual C++ runtime, installed with the program rather than assumed on the machine.
set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
include(InstallRequiredSystemLibraries)
