#pragma once

#include <cstdint>

namespace snoopwick {

// The platform's cryptographically secure random source.
class SecureRandom {
public:
    virtual ~SecureRandom() = default;
    // 32 uniformly random bits.
    virtual std::uint32_t nextUint32() = 0;
};

}  // namespace snoopwick
