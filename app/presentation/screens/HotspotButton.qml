import QtQuick
import QtQuick.Templates as T
import Snoopwick

// One spot of the scene to search: a round button that shows 🔍 until it is searched and ✔
// after; the bonus sparkle is fainter and flat. Every spot stays tappable once searched.
T.AbstractButton {
    id: spot

    property bool bonus: false
    property bool searched: false
    property real diameter: Theme.touchTarget

    width: diameter
    height: diameter
    Accessible.role: Accessible.Button
    Accessible.name: text

    // Under the background, which a control puts at z -1.
    SoftShadow {
        z: -2
        anchors.fill: parent
        visible: !spot.bonus
        radius: width / 2
    }

    background: Rectangle {
        radius: width / 2
        color: spot.searched ? Theme.spotSearched : spot.bonus ? Theme.spotBonus : Theme.spotOpen
        border.width: spot.bonus ? Theme.cardBorder : Theme.markedBorder
        border.color: spot.searched ? Theme.white : spot.bonus ? Theme.spotBonusRing : Theme.gold

        Behavior on color {
            ColorAnimation { duration: Theme.faceChangeMs }
        }

        FocusRing {
            shown: spot.visualFocus
            controlRadius: width / 2
        }
    }

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: spot.searched
            text: "✔"
            font.pixelSize: 0.45 * spot.diameter
            font.bold: true
            color: Theme.white
            Accessible.ignored: true
        }
        EmojiText {
            anchors.centerIn: parent
            visible: !spot.searched
            text: spot.bonus ? "✨" : "🔍"
            size: 0.45 * spot.diameter
        }
    }
}
