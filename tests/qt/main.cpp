#include <QGuiApplication>

#include <gtest/gtest.h>

// Qt classes need an application object on the main thread; tests pump its events as needed.
// Without a display they draw offscreen (also when CTest lists the tests).
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
