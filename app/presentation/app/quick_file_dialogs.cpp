/*
 * Opens a QML file dialog and reports its outcome through one callback. Both choose methods pass
 * their properties to show(), which creates the dialog and attaches a FileDialogAnswer; that
 * object turns accepted or rejected into a path or nullopt. The callback runs later, once the
 * dialog ends, or within the call itself when the dialog cannot be made.
 */
#include "app/quick_file_dialogs.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>

namespace snoopwick {
namespace {

// FileDialog.fileMode's values.
constexpr int kOpenFile = 0;
constexpr int kSaveFile = 2;

const QUrl kDialogUrl(QStringLiteral("qrc:/Snoopwick/app/PlatformFileDialog.qml"));

}  // namespace

// Hears how one dialog ended and passes the chosen file on, once; the dialog then goes.
class FileDialogAnswer : public QObject {
    Q_OBJECT

public:
    // Being the dialog's child, the answer is deleted with it, so the dialog_ reference stays
    // valid.
    FileDialogAnswer(QObject& dialog, FileDialogs::Chosen done)
        : QObject(&dialog), dialog_(dialog), done_(std::move(done)) {}

public slots:
    void accepted() { finish(dialog_.property("selectedFile").toUrl()); }
    void rejected() { finish(QUrl()); }

private:
    void finish(const QUrl& file) {
        if (!done_) return;
        const FileDialogs::Chosen done = std::move(done_);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
        // check above to stop a second answer.
        done_ = nullptr;
        // Deferred, because this runs inside a signal of the dialog, which also owns this object.
        dialog_.deleteLater();
        // The empty URL from rejected() is not a local file, so cancelling gives nullopt, as does
        // a file that is not local.
        if (file.isLocalFile()) {
            done(FileDialogs::Path(file.toLocalFile().toStdU16String()));
        } else {
            done(std::nullopt);
        }
    }

    QObject& dialog_;
    FileDialogs::Chosen done_;
};

QuickFileDialogs::QuickFileDialogs(QQmlEngine& engine, QQuickWindow& window, QString startFolder)
    : engine_(engine),
      window_(window),
      startFolder_(startFolder.isEmpty()
                       ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                       : std::move(startFolder)) {}

void QuickFileDialogs::chooseFileToOpen(const FileType& type, Chosen done) {
    show({{QStringLiteral("fileMode"), kOpenFile}}, type, std::move(done));
}

void QuickFileDialogs::chooseFileToSave(const std::string& suggestedName, const FileType& type,
                                        Chosen done) {
    const QString file = QDir(startFolder_).filePath(QString::fromStdString(suggestedName));
    show({{QStringLiteral("fileMode"), kSaveFile},
          {QStringLiteral("selectedFile"), QUrl::fromLocalFile(file)}},
         type, std::move(done));
}

void QuickFileDialogs::show(QVariantMap properties, const FileType& type, Chosen done) {
    const QString extension = QString::fromStdString(type.extension);
    properties.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(startFolder_));
    // A description of "Picture" with the extension "png" becomes "Picture (*.png)".
    properties.insert(QStringLiteral("nameFilters"),
                      QStringList{QString::fromStdString(type.description) +
                                  QStringLiteral(" (*.") + extension + QStringLiteral(")")});
    properties.insert(QStringLiteral("defaultSuffix"), extension);
    properties.insert(QStringLiteral("parentWindow"), QVariant::fromValue<QWindow*>(&window_));

    // Kept after the first use, so later dialogs reuse the loaded component.
    if (!component_) component_ = std::make_unique<QQmlComponent>(&engine_, kDialogUrl);
    QObject* dialog = component_->createWithInitialProperties(properties);
    if (!dialog) {
        qWarning("The file dialog could not be made: %s", qPrintable(component_->errorString()));
        done(std::nullopt);
        return;
    }
    // Gone with the window if the game closes while it shows.
    dialog->setParent(&window_);
    auto* answer = new FileDialogAnswer(*dialog, std::move(done));
    // The dialog's type is defined in QML, with no C++ class here to name, so its signals are
    // connected by text and open is invoked by name.
    QObject::connect(dialog, SIGNAL(accepted()), answer, SLOT(accepted()));
    QObject::connect(dialog, SIGNAL(rejected()), answer, SLOT(rejected()));
    QMetaObject::invokeMethod(dialog, "open");
}

}  // namespace snoopwick

#include "quick_file_dialogs.moc"
