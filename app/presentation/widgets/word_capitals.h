#pragma once

#include <QString>

namespace snoopwick {

// The text with the first letter of every word in capitals ("sam o'neil" -> "Sam O'neil"), the
// rest unchanged. Words are separated by white space. The length in UTF-16 units never changes,
// so a text field can apply it while the child types without moving the cursor.
QString capitalizeWords(const QString& text);

}  // namespace snoopwick
