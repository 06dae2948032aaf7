#pragma once

#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThreadPool>
#include <filesystem>

// For tests of pictures kept as files between runs.
namespace snoopwick::testing {

inline std::filesystem::path pathOf(const QTemporaryDir& folder) {
    return std::filesystem::path(folder.path().toStdU16String());
}

// Pictures are kept on a worker thread.
inline void waitUntilKept() {
    QThreadPool::globalInstance()->waitForDone();
}

// The path of the one file in `folder`; empty when it holds none or several.
inline QString onlyFileIn(const QString& folder) {
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return files.size() == 1 ? QDir(folder).filePath(files.first()) : QString();
}

// Paints white the pixels of the one picture of `size` kept in a folder of `folder`, so that a
// picture made anew would show; false when there is no such picture.
inline bool whitenTheOneKeptPicture(const QString& folder, QSize size) {
    const QStringList revisions = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (revisions.size() != 1) return false;
    QFile file(onlyFileIn(QDir(folder).filePath(revisions.first())));
    const qint64 pixelBytes = qint64(size.width()) * size.height() * 4;
    if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() - pixelBytes)) return false;
    return file.write(QByteArray(pixelBytes, '\xff')) == pixelBytes;
}

}  // namespace snoopwick::testing
