import QtQuick
import Snoopwick

// A turning ring that says "working on it"; it turns while it is shown.
Icon {
    id: ring

    glyph: Icons.refresh
    Accessible.ignored: false
    Accessible.role: Accessible.Animation
    Accessible.name: "Working"

    RotationAnimator on rotation {
        running: ring.visible
        from: 0
        to: 360
        duration: Theme.spinnerTurnMs
        loops: Animation.Infinite
    }
}
