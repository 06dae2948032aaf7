import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's tab bar under a top bar: navy, and scrolling sideways when the window is narrower
// than its tabs. The arrow keys move between the tabs.
T.TabBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth)
    implicitHeight: implicitContentHeight

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        highlightMoveDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: Theme.tabScrollMargin
        preferredHighlightEnd: width - Theme.tabScrollMargin
    }

    background: Rectangle {
        color: Theme.navy
    }
}
