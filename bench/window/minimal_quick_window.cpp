// The yardstick for start-up: the smallest Qt Quick program, a 1280 × 800 window with one
// coloured rectangle in QML.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 1280; height: 800; visible: true; title: "Minimal"
            Rectangle { anchors.fill: parent; anchors.margins: 100; color: "navy" }
        })");
    return QGuiApplication::exec();
}
