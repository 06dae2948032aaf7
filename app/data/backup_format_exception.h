#pragma once

#include <stdexcept>
#include <string>

namespace snoopwick {

// A file offered as a backup that is not one of ours; the message is the sentence shown to the
// grown-up.
class BackupFormatException : public std::runtime_error {
public:
    explicit BackupFormatException(
        const std::string& message = "This file is not a Snoopwick backup.")
        : std::runtime_error(message) {}
};

}  // namespace snoopwick
