#pragma once

#include <exception>
#include <optional>
#include <string>

#include "data/packs/pack_rejection.h"

namespace snoopwick {

// A pack archive refused for one reason. The detail (a file name, the failing rule) is for the
// install log only; screens show the reason's message.
class PackValidationException : public std::exception {
public:
    PackValidationException(PackRejection reason, std::optional<std::string> detail = std::nullopt)
        : reason_(reason), detail_(std::move(detail)) {
        printed_ = "PackValidationException(" + std::string(nameOf(reason_));
        if (detail_) printed_ += ": " + *detail_;
        printed_ += ")";
    }

    PackRejection reason() const { return reason_; }
    const std::optional<std::string>& detail() const { return detail_; }
    std::string message() const { return std::string(messageOf(reason_)); }
    // "PackValidationException(missingFile: checksums.json)"
    const char* what() const noexcept override { return printed_.c_str(); }

private:
    PackRejection reason_;
    std::optional<std::string> detail_;
    std::string printed_;
};

}  // namespace snoopwick
