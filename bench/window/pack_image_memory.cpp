// Peak memory of a 1280 × 800 screen showing a 4000 × 2250 WebP scene through PackImage at
// 1280 wide, or the same screen with no picture. Prints the process's peak resident size in KiB
// once the screen has drawn. The scene is written beforehand by a run of its own, so that making
// it does not count.
//
//   pack_image_memory scene <folder>             writes <folder>/scene.webp
//   pack_image_memory with|without <folder>      (under Xvfb, as the game runs)

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QDir>
#include <cstdio>

#include "domain/models/case_pack.h"
#include "platform/std/folder_asset_bundle.h"
#include "widgets/pack_image_view_model.h"
#include "widgets/image_providers.h"

namespace {

long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A busy picture, so that it compresses like a real scene rather than to nothing.
void writeScene(const QString& file) {
    QImage scene(4000, 2250, QImage::Format_RGB32);
    QPainter painter(&scene);
    for (int y = 0; y < scene.height(); y += 50)
        for (int x = 0; x < scene.width(); x += 50)
            painter.fillRect(x, y, 50, 50, QColor::fromHsv((x / 7 + y / 5) % 360, 160, 200));
    painter.end();
    scene.save(file, "WEBP", 80);
}

void pumpFrames(QQuickWindow& window, int frames) {
    int swapped = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++swapped; });
    while (swapped < frames) {
        window.update();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s scene|with|without <folder>\n", argv[0]);
        return 2;
    }
    const QByteArray mode = argv[1];
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    QGuiApplication app(argc, argv);
    if (mode == "scene") {
        writeScene(folder.filePath(QStringLiteral("scene.webp")));
        return 0;
    }
    const bool withPicture = mode == "with";

    auto pack = std::make_shared<snoopwick::CasePack>();
    pack->origin = snoopwick::PackOrigin::installed;
    pack->root = folder.path().toStdString();

    QQuickWindow window;
    window.resize(1280, 800);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    snoopwick::addImageProviders(
        engine, std::make_shared<snoopwick::FolderAssetBundle>(folder.path().toStdString()));
    QQmlComponent component(&engine);
    component.setData("import Snoopwick\nPackImage { width: 1280; height: 720 }", QUrl());
    auto* image = qobject_cast<QQuickItem*>(component.create());
    if (!image) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    image->setParentItem(window.contentItem());
    image->setProperty("pack", QVariant::fromValue(std::shared_ptr<const snoopwick::CasePack>(pack)));
    if (withPicture) image->setProperty("path", QStringLiteral("scene.webp"));
    window.show();

    auto* model = image->findChild<snoopwick::PackImageViewModel*>();
    while (withPicture && model->shownSource().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    pumpFrames(window, 5);
    std::printf("%-7s peak %ld KiB\n", mode.constData(), peakResidentKiB());
    delete image;
}
