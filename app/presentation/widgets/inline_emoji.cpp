/*
 * Splits a sentence into runs that are all emoji or all other text, and appends each run to the
 * markup in its own form and in the sentence's order.
 */
#include "widgets/inline_emoji.h"

#include <QUrl>

#include "support/text.h"

namespace snoopwick {

QString withEmojiPictures(const QString& sentence, int pixelSize) {
    // Whole code points, because a character beyond U+FFFF takes two units in a QString and one
    // unit alone could not be classified.
    const std::u32string codePoints = sentence.toStdU32String();
    QString styled;
    std::size_t i = 0;
    while (i < codePoints.size()) {
        const bool emoji = text::isEmojiPart(codePoints[i]);
        // The code point at i matches its own class, so a run holds at least one and the outer
        // loop moves on.
        std::size_t end = i;
        while (end < codePoints.size() && text::isEmojiPart(codePoints[end]) == emoji) ++end;
        const QString run = QString::fromStdU32String(codePoints.substr(i, end - i));
        if (emoji) {
            // Only the height: the Text takes the picture's width from the picture itself.
            styled += QStringLiteral("<img src=\"image://emoji/%1\" height=\"%2\" align=\"middle\">")
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(run)))
                          .arg(pixelSize);
        } else {
            // Escaping keeps a < or & in the sentence from being read as markup.
            styled += run.toHtmlEscaped();
        }
        i = end;
    }
    return styled;
}

}  // namespace snoopwick
