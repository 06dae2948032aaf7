#pragma once

#include <exception>
#include <string>
#include <utility>

namespace snoopwick {

// The first rule that a case file or a manifest breaks, as a sentence naming the key.
class ContentFormatException : public std::exception {
public:
    explicit ContentFormatException(std::string message)
        : message_(std::move(message)), printed_("ContentFormatException: " + message_) {}

    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return printed_.c_str(); }

private:
    std::string message_;
    std::string printed_;
};

// Stops reading a case file or a manifest at the first rule it breaks.
[[noreturn]] inline void refuseContent(std::string message) {
    throw ContentFormatException(std::move(message));
}

}  // namespace snoopwick
