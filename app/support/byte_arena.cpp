/*
 * Allocates one aligned block up front and hands out consecutive pieces by moving an offset. The
 * block lives until the arena and the last piece shared from it are gone.
 */
#include "support/byte_arena.h"

#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace snoopwick {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::shared_ptr<char[]> allocateBlock(std::size_t size) {
    constexpr std::align_val_t alignment{kHugePage};
    auto* block = static_cast<char*>(::operator new[](size, alignment));
#if defined(__linux__)
    // Only a hint: without transparent huge pages the block is ordinary memory.
    if (size >= kHugePage) madvise(block, size & ~(kHugePage - 1), MADV_HUGEPAGE);
#endif
    // Memory from the aligned new must go back through the delete that takes the same alignment.
    return std::shared_ptr<char[]>(block, [](char* p) { ::operator delete[](p, alignment); });
}

}  // namespace

ByteArena::ByteArena(std::size_t capacity)
    : block_(capacity > 0 ? allocateBlock(capacity) : nullptr), capacity_(capacity) {}

char* ByteArena::take(std::size_t size) {
    if (size > room()) throw std::length_error("ByteArena::take beyond its capacity");
    char* start = block_.get() + used_;
    used_ += size;
    return start;
}

void ByteArena::giveBackFrom(const char* end) {
    // `end` must lie within the latest piece; an earlier pointer would make the next take()
    // overwrite bytes already in use.
    used_ = static_cast<std::size_t>(end - block_.get());
}

}  // namespace snoopwick
