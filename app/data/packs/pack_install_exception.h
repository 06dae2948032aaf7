#pragma once

#include <exception>
#include <string>

namespace snoopwick {

// An install that the installer refused or could not do safely; the message is a finished
// sentence for the grown-up, shown as it is.
class PackInstallException : public std::exception {
public:
    explicit PackInstallException(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace snoopwick
