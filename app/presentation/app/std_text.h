#pragma once

#include <QString>
#include <string>

namespace snoopwick {

// The core's UTF-8 text as Qt's: a short name, because the view models' row tables convert
// a field in every column.
inline QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace snoopwick
