#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace snoopwick {

// Immutable bytes that keep their storage alive: a buffer of their own, or a slice of a larger
// one (a file's bytes inside the archive they came in), so that handing them on copies nothing.
class SharedBytes {
public:
    SharedBytes() = default;
    // Takes over the string's bytes.
    explicit SharedBytes(std::string bytes);
    // `size` bytes at `data`, which `owner` keeps alive.
    SharedBytes(std::shared_ptr<const void> owner, const char* data, std::size_t size)
        : owner_(std::move(owner)), data_(data), size_(size) {}

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }

    // The bytes from `offset` on, at most `length` of them, sharing this storage.
    SharedBytes slice(std::size_t offset, std::size_t length) const;

    friend bool operator==(const SharedBytes& a, std::string_view b) { return a.view() == b; }

private:
    std::shared_ptr<const void> owner_;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace snoopwick
