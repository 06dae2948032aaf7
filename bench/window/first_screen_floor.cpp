// The least that a first screen of the welcome screen's look can cost: the bare window of
// minimal_quick_window with the game's three font files added, plus one of each kind of drawing
// that the welcome screen needs: a picture, a line of text in the game's font and a rounded card
// with a border. On software GL every new kind of drawing brings shaders that the first frame
// compiles, so a screen that draws all three kinds cannot start faster than this window.
// The picture is made in memory: the floor leaves out decoding it.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickImageProvider>

namespace {

// A 400 × 400 picture (the logo's stored size) of two colours, asked for at the size shown.
class MadePictureProvider : public QQuickImageProvider {
public:
    MadePictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize& requestedSize) override {
        QImage picture(400, 400, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor("#F2B134"));
        QPainter(&picture).fillRect(100, 100, 200, 200, QColor("#1B2A6B"));
        *size = picture.size();
        return requestedSize.isValid()
                   ? picture.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : picture;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    for (const char* file : {"Andika-Regular.ttf", "Andika-Bold.ttf", "MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral(SNOOPWICK_FONTS_DIR "/") + file);
    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("made"), new MadePictureProvider);
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 1280; height: 800; visible: true; title: "Floor"
            Rectangle { anchors.fill: parent; anchors.margins: 100; color: "navy" }
            Image {
                x: 540; y: 60; width: 200; height: 200
                source: "image://made/logo"; sourceSize.width: 200; sourceSize.height: 200
            }
            Text {
                x: 400; y: 300; text: "Snoopwick"
                font.family: "Andika"; font.pixelSize: 36; font.bold: true; color: "white"
            }
            Rectangle {
                x: 380; y: 440; width: 520; height: 260; radius: 16
                color: "ivory"; border.width: 2; border.color: "tan"
            }
        })");
    return QGuiApplication::exec();
}
