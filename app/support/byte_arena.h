#pragma once

#include <cstddef>
#include <memory>

#include "support/shared_bytes.h"

namespace snoopwick {

// One block of memory that many byte strings are written into one after another, each shared by
// keeping the whole block alive. Memory is asked of the system once, in huge pages where the
// system offers them, rather than once per string: touching fresh memory page by page is what
// costs most when many megabytes are written once (each 4 KiB page faults on first touch).
class ByteArena {
public:
    explicit ByteArena(std::size_t capacity);

    std::size_t room() const { return capacity_ - used_; }

    // The next `size` bytes of the block, to be written; at most room().
    char* take(std::size_t size);
    // Gives back what the latest take() did not use, from `end` on.
    void giveBackFrom(const char* end);
    // `size` bytes at `data`, which lie in this block, shared with it.
    SharedBytes share(const char* data, std::size_t size) const { return {block_, data, size}; }

private:
    std::shared_ptr<char[]> block_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

}  // namespace snoopwick
