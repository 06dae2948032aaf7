#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "app/app_export.h"

namespace snoopwick {

// A piece of a sentence: a run of emoji (one picture, such as a person with its variation
// selector) or a run of the text between them.
struct EmojiRun {
    QString text;
    bool emoji = false;

    bool operator==(const EmojiRun&) const = default;
};

// The sentence cut into its runs of emoji and of the rest, in order.
SNOOPWICK_APP_EXPORT std::vector<EmojiRun> emojiRuns(const QString& sentence);

// A sentence with emoji in it for a Text in RichText format: each run of emoji becomes an inline
// picture from the emoji provider (emoji_picture_provider.h) as high as the font's pixel size
// `pixelSize`, and the rest is escaped. Laid out as text, the emoji font would decode its pictures
// at every layout, and the render thread would load that font again for itself and keep it.
// (StyledText would do as well, but it puts a space after every picture, before a full stop too.)
SNOOPWICK_APP_EXPORT QString withEmojiPictures(const QString& sentence, int pixelSize);

// The same for QML: `text: InlineEmoji.styled(sentence, font.pixelSize)`, and the runs of a
// sentence as a model, each a map of `text` and `emoji` (EmojiLine.qml).
class SNOOPWICK_APP_EXPORT InlineEmoji : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString styled(const QString& sentence, int pixelSize) const {
        return withEmojiPictures(sentence, pixelSize);
    }
    Q_INVOKABLE QVariantList runs(const QString& sentence) const;
};

}  // namespace snoopwick
