import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Snoopwick

// "Investigation Packs", reached from the parent area: the packs on this device with the install
// log, adding a pack from a file, and the maker's catalogue. The catalogue tab is made when it is
// first shown; once made, every tab keeps its state while the screen is open.
Rectangle {
    id: screen

    readonly property AppNavigation navigation: T.StackView.view as AppNavigation

    color: Theme.pageBackground

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Investigation Packs"
        showsBack: true
        onBackClicked: screen.navigation.closePage()
    }

    AppTabBar {
        id: tabs

        property bool discoverShown: false

        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        onCurrentIndexChanged: if (currentIndex === 2) discoverShown = true

        AppTabButton {
            objectName: "packs-tab-mine"
            text: "My Packs"
        }
        AppTabButton {
            objectName: "packs-tab-add"
            text: "Add Pack"
        }
        AppTabButton {
            objectName: "packs-tab-discover"
            text: "Discover"
        }
    }

    StackLayout {
        anchors.top: tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: tabs.currentIndex

        MyPacksTab {}
        AddPackTab {}
        Loader {
            active: tabs.discoverShown
            sourceComponent: DiscoverTab {}
        }
    }
}
