#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "support/qml_harness.h"

namespace snoopwick {

namespace {

// Every type that the module's qmldir lists as a QML file, singletons excepted.
QStringList qmlTypesOfTheModule() {
    QFile qmldir(QStringLiteral(":/Snoopwick/qmldir"));
    if (!qmldir.open(QIODevice::ReadOnly)) return {};
    QStringList types;
    const QRegularExpression line(QStringLiteral(R"(^(\w+) [\d.]+ \S+\.qml$)"));
    for (const QByteArray& text : qmldir.readAll().split('\n')) {
        const auto match = line.match(QString::fromUtf8(text).trimmed());
        if (match.hasMatch()) types << match.captured(1);
    }
    return types;
}

}  // namespace

TEST(QmlFiles, EveryFileLoadsAndDrawsWithoutAWarning) {
    const QStringList types = qmlTypesOfTheModule();
    ASSERT_GE(types.size(), 20) << "the module's qmldir was not found";
    for (const QString& type : types) {
        testing::QmlHarness harness;
        // Inside an item, so that types that are not items themselves (tool tips) load too.
        // The platform's file dialog is a window of its own, not an item: it has no size here.
        const QString size = type == QStringLiteral("PlatformFileDialog")
                                 ? QString()
                                 : QStringLiteral("width: 1280; height: 800");
        QQuickItem* item = harness.load(
            QStringLiteral("import QtQuick\nimport Snoopwick\nItem { %1 { %2 } }\n")
                .arg(type, size)
                .toUtf8());
        EXPECT_NE(item, nullptr) << type.toStdString();
        EXPECT_TRUE(harness.settle()) << type.toStdString();
        EXPECT_TRUE(harness.warnings().isEmpty())
            << type.toStdString() << ": " << harness.warnings().join('\n').toStdString();
    }
}

}  // namespace snoopwick
