#pragma once
// Marks the application module's classes that code outside the module uses: the Qt tests link
// the module as a library. On Windows a class's data (its staticMetaObject, read by QSignalSpy,
// qobject_cast and Q_ENUM lookups) is reachable across a DLL only when the user's side declares it
// imported; exporting every function (WINDOWS_EXPORT_ALL_SYMBOLS) does not cover data. MinGW
// imports data on its own, MSVC does not. Elsewhere the macros are empty or default visibility.

#include <QtCore/qglobal.h>

// CMake defines snoopwick_app_EXPORTS while it builds the module itself.
#if defined(snoopwick_app_EXPORTS)
#define SNOOPWICK_APP_EXPORT Q_DECL_EXPORT
#else
#define SNOOPWICK_APP_EXPORT Q_DECL_IMPORT
#endif
