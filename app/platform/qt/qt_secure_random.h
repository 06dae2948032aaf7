#pragma once

#include "platform/secure_random.h"

namespace snoopwick {

// Draws from the operating system's cryptographically safe generator (QRandomGenerator::system).
class QtSecureRandom : public SecureRandom {
public:
    std::uint32_t nextUint32() override;
};

}  // namespace snoopwick
