pragma Singleton
import QtQml

// The Material Icons glyphs that the game uses (drawn with Theme.iconFamily).
QtObject {
    readonly property string search: "\ue8b6"
    readonly property string volumeUp: "\ue050"
    readonly property string star: "\ue838"
    readonly property string starBorder: "\ue83a"
    readonly property string lock: "\ue897"
    readonly property string refresh: "\ue5d5"
    readonly property string trophy: "\uea23"
    readonly property string dice: "\ueb40"
    readonly property string lockClock: "\uef57"
    readonly property string favourite: "\ue87d"
    readonly property string favouriteBorder: "\ue87e"
    readonly property string arrowBack: "\ue5c4"
    readonly property string check: "\ue5ca"
    readonly property string checkCircle: "\ue86c"
    readonly property string info: "\ue88e"
    readonly property string libraryBooks: "\ue02f"
    readonly property string save: "\ue161"
    readonly property string restore: "\ue8b3"
    readonly property string bin: "\ue872"
    readonly property string policy: "\uea17"
    readonly property string supportAgent: "\uf0e2"
    readonly property string upload: "\uf09b"
    readonly property string download: "\uf090"
}
