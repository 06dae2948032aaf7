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
    readonly property string home: "\ue88a"
    readonly property string check: "\ue5ca"
    readonly property string arrowForward: "\ue5c8"
    readonly property string arrowUpward: "\ue5d8"
    readonly property string arrowDownward: "\ue5db"
    readonly property string lightbulb: "\ue0f0"
    readonly property string touchApp: "\ue913"
    readonly property string checkCircle: "\ue86c"
    readonly property string cancel: "\ue5c9"
    readonly property string close: "\ue5cd"
    readonly property string backspace: "\ue14a"
    readonly property string inventory: "\ue1a1"
}
