import QtQuick
import Snoopwick

// The first-run welcome: logo, title, and a card that asks for an optional nickname. Laid out in
// plain columns: the first screen of all need not wait for the layouts module to load.
FocusScope {
    id: screen

    // Whose finishWelcome is the screen's onStart.
    property RootGateViewModel rootGate

    Rectangle {
        anchors.fill: parent
        color: Theme.navy
    }

    WelcomeViewModel {
        id: welcome
        rootGate: screen.rootGate
    }

    function start() {
        welcome.start(nickname.text)
    }

    ScrollPage {
        anchors.fill: parent
        contentHeight: Math.max(height, content.implicitHeight + 2 * Theme.spacingXxl)

        Column {
            id: content

            width: Math.min(Theme.welcomeWidth, screen.width - 2 * Theme.spacingXl)
            x: (screen.width - width) / 2
            y: Math.max(Theme.spacingXxl, (parent.height - implicitHeight) / 2)
            spacing: Theme.spacingL

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.logoSize
                height: Theme.logoSize

                Image {
                    anchors.fill: parent
                    source: welcome.logoSource
                    sourceSize.width: Theme.logoSize
                    sourceSize.height: Theme.logoSize
                    Accessible.ignored: true
                }

                // Rounds the logo's corners: a navy frame whose inner edge is the rounded
                // square, the same navy as the screen behind it.
                Rectangle {
                    readonly property real frame: Theme.spacingXl
                    anchors.centerIn: parent
                    width: parent.width + 2 * frame
                    height: parent.height + 2 * frame
                    radius: Theme.radiusLogo + frame
                    color: "transparent"
                    border.width: frame
                    border.color: Theme.navy
                }
            }

            Heading {
                width: parent.width
                text: "Snoopwick"
                font: Theme.displaySmall
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
            }

            Text {
                width: parent.width
                text: "Solve silly mysteries. Earn your detective badge."
                // The card stands a little further below than the column's spacing.
                bottomPadding: Theme.spacingS
                font: Theme.titleMedium
                color: Theme.gold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            AppCard {
                width: parent.width
                // Leads the keyboard focus to the nickname field when the screen shows.
                focus: true

                Column {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: Theme.spacingM

                    Text {
                        width: parent.width
                        text: "What should we call you, detective?"
                        font: Theme.titleMedium
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }

                    AppTextField {
                        id: nickname
                        objectName: "nickname"

                        width: parent.width
                        focus: true
                        placeholderText: "Nickname (you can skip this)"
                        maximumLength: welcome.nicknameLimit
                        Accessible.name: placeholderText
                        onTextEdited: {
                            const shown = welcome.nicknameAsTyped(text)
                            if (shown !== text) {
                                const cursor = cursorPosition
                                text = shown
                                cursorPosition = cursor
                            }
                        }
                        onAccepted: screen.start()
                    }

                    Text {
                        width: parent.width
                        text: "Your nickname stays on this device."
                        font: Theme.bodySmall
                        color: Theme.slate
                        wrapMode: Text.Wrap
                    }

                    KidButton {
                        objectName: "welcome-start"
                        width: parent.width
                        text: "Start detective training!"
                        iconGlyph: Icons.search
                        color: Theme.coral
                        pressAction: screen.start
                    }
                }
            }
        }
    }
}
