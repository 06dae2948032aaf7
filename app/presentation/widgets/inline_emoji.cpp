/*
 * Splits a sentence into alternating runs of emoji and other text, then renders those runs as rich
 * text or as a list of maps for QML; both forms rest on the same split.
 */
#include "widgets/inline_emoji.h"

#include <QUrl>
#include <QVariantMap>

#include "support/text.h"

namespace snoopwick {

std::vector<EmojiRun> emojiRuns(const QString& sentence) {
    // Whole code points, since many emoji take two UTF-16 units that must not be tested or cut
    // apart.
    const std::u32string codePoints = sentence.toStdU32String();
    std::vector<EmojiRun> runs;
    std::size_t i = 0;
    while (i < codePoints.size()) {
        const bool emoji = text::isEmojiPart(codePoints[i]);
        // The first comparison is with itself, so each run holds at least one code point and the
        // outer loop advances.
        std::size_t end = i;
        while (end < codePoints.size() && text::isEmojiPart(codePoints[end]) == emoji) ++end;
        runs.push_back({QString::fromStdU32String(codePoints.substr(i, end - i)), emoji});
        i = end;
    }
    return runs;
}

QString withEmojiPictures(const QString& sentence, int pixelSize) {
    QString styled;
    for (const EmojiRun& run : emojiRuns(sentence)) {
        if (run.emoji) {
            // Only the height: the Text takes the picture's width from the picture itself.
            styled += QStringLiteral("<img src=\"image://emoji/%1\" height=\"%2\" align=\"middle\">")
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(run.text)))
                          .arg(pixelSize);
        } else {
            // Unescaped, a "<" in the sentence would be read as markup.
            styled += run.text.toHtmlEscaped();
        }
    }
    return styled;
}

QVariantList InlineEmoji::runs(const QString& sentence) const {
    QVariantList model;
    for (const EmojiRun& run : emojiRuns(sentence))
        model.append(QVariantMap{{QStringLiteral("text"), run.text},
                                 {QStringLiteral("emoji"), run.emoji}});
    return model;
}

}  // namespace snoopwick
