#include "widgets/kept_picture_files.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QThreadPool>
#include <system_error>

namespace snoopwick {

namespace {

// A file holds a header (this tag, the width and the height) and then the picture's pixels as
// they lie in memory: reading it needs no decoder, whose plug-ins alone would cost the start more
// than making a few pictures.
constexpr quint32 kTag = 0x536e4570;  // "SnEp"
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qint64 kHeaderBytes = 3 * sizeof(quint32);

QString pathText(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

QImage readPicture(const std::filesystem::path& file) {
    QFile in(pathText(file));
    if (!in.open(QIODevice::ReadOnly)) return {};
    QDataStream header(&in);
    quint32 tag = 0, width = 0, height = 0;
    header >> tag >> width >> height;
    if (tag != kTag || width == 0 || height == 0 || width > KeptPictureFiles::kLargestSide ||
        height > KeptPictureFiles::kLargestSide)
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), kFormat);
    const qint64 bytes = picture.sizeInBytes();
    if (in.size() != kHeaderBytes + bytes) return {};
    if (in.read(reinterpret_cast<char*>(picture.bits()), bytes) != bytes) return {};
    return picture;
}

void writePicture(const std::filesystem::path& file, const QImage& source) {
    const QImage picture = source.convertToFormat(kFormat);
    QSaveFile out(pathText(file));
    if (!out.open(QIODevice::WriteOnly)) return;
    QDataStream header(&out);
    header << kTag << quint32(picture.width()) << quint32(picture.height());
    const auto bytes = picture.sizeInBytes();
    if (out.write(reinterpret_cast<const char*>(picture.constBits()), bytes) == bytes) out.commit();
}

// Removes every folder in `folder` but `kept`; what cannot be removed now is tried again with the
// next revision.
void removeOtherRevisions(const std::filesystem::path& folder, const std::filesystem::path& kept) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path() != kept) std::filesystem::remove_all(entry.path(), error);
    }
}

bool holdsAtLeast(const std::filesystem::path& folder, std::uintmax_t bytes) {
    std::error_code error;
    std::uintmax_t found = 0;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code sizeError;  // a file that went meanwhile counts as empty
        const std::uintmax_t size = entry->file_size(sizeError);
        if (!sizeError) found += size;
        if (found >= bytes) return true;
    }
    return false;
}

}  // namespace

KeptPictureFiles::KeptPictureFiles(std::filesystem::path folder, const QString& revision,
                                   std::uintmax_t mostBytes)
    : folder_(std::move(folder)),
      revisionFolder_(folder_ / revision.toStdU16String()),
      mostBytes_(mostBytes) {}

QImage KeptPictureFiles::read(const QString& key) const {
    return readPicture(fileFor(key));
}

void KeptPictureFiles::keep(const QString& key, const QImage& picture) const {
    if (picture.isNull() || picture.width() > kLargestSide || picture.height() > kLargestSide)
        return;
    QThreadPool::globalInstance()->start([folder = folder_, revisionFolder = revisionFolder_,
                                          file = fileFor(key), picture, most = mostBytes_] {
        std::error_code error;
        if (!std::filesystem::exists(revisionFolder, error)) {
            removeOtherRevisions(folder, revisionFolder);
            std::filesystem::create_directories(revisionFolder, error);
        }
        if (!holdsAtLeast(revisionFolder, most)) writePicture(file, picture);
    });
}

// A key's hash makes a file name that every file system takes, whatever the key holds.
std::filesystem::path KeptPictureFiles::fileFor(const QString& key) const {
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
    return revisionFolder_ / (hash.toHex().toStdString() + ".pixels");
}

}  // namespace snoopwick
