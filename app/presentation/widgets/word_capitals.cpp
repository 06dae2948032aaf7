#include "widgets/word_capitals.h"

namespace snoopwick {

QString capitalizeWords(const QString& text) {
    QString result = text;
    bool atWordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar character = result.at(i);
        if (character.isSpace()) {
            atWordStart = true;
            continue;
        }
        // Only characters of one UTF-16 unit whose capital is one unit too: the length stays.
        if (atWordStart && !character.isSurrogate() && character.isLower()) {
            const char32_t capital = QChar::toTitleCase(character.unicode());
            if (capital <= 0xFFFF) result[i] = QChar(static_cast<char16_t>(capital));
        }
        atWordStart = false;
    }
    return result;
}

}  // namespace snoopwick
