/*
 * Slices share the owner, so the buffer lives as long as its last holder.
 */
#include "support/shared_bytes.h"

#include <algorithm>

namespace snoopwick {

SharedBytes::SharedBytes(std::string bytes) {
    auto owned = std::make_shared<const std::string>(std::move(bytes));
    // Taken after the move, which can relocate a short string's bytes.
    data_ = owned->data();
    size_ = owned->size();
    owner_ = std::move(owned);
}

SharedBytes SharedBytes::slice(std::size_t offset, std::size_t length) const {
    // Clamped first, so the subtraction below cannot wrap.
    offset = std::min(offset, size_);
    return SharedBytes(owner_, data_ + offset, std::min(length, size_ - offset));
}

}  // namespace snoopwick
