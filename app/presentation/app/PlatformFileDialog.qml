import QtQuick.Dialogs

// The platform's own file dialog (native on Windows; Qt's own dialog where the platform has
// none), made and answered by QuickFileDialogs.
FileDialog {}
