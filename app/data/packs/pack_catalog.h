#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace snoopwick {

// One pack of the maker's catalogue. A value.
struct PackListing {
    std::string packId;
    std::string title;
    std::string description;  // one sentence for grown-ups
    int caseCount = 0;
    std::string ageRange;
    std::optional<long long> sizeBytes;
};

// A catalogue or download failure, as one finished sentence for the grown-up.
class ContentApiException : public std::exception {
public:
    explicit ContentApiException(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The maker's catalogue of further packs. This version has the catalogue built in and no
// download service yet; the base address is kept for when there is one.
class ContentApiClient {
public:
    explicit ContentApiClient(std::string baseAddress = {})
        : baseAddress_(std::move(baseAddress)) {}

    std::vector<PackListing> catalog() const;
    // Always throws ContentApiException in this version.
    std::string download(const std::string& packId) const;

private:
    std::string baseAddress_;
};

}  // namespace snoopwick
