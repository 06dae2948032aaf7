pragma Singleton
import QtQml

// The Material Icons glyphs that the game uses (drawn with Theme.iconFamily).
QtObject {
    readonly property string search: "\ue8b6"
    readonly property string volumeUp: "\ue050"
    readonly property string star: "\ue838"
    readonly property string starBorder: "\ue83a"
    readonly property string lock: "\ue897"
    readonly property string arrowBack: "\ue5c4"
}
