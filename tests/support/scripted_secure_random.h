#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>

#include "platform/secure_random.h"

namespace snoopwick::testing {

// Hands out the words the test queued, in order; running out is a test error.
class ScriptedSecureRandom : public SecureRandom {
public:
    void queue(std::uint32_t word) { words_.push_back(word); }
    std::size_t left() const { return words_.size(); }

    std::uint32_t nextUint32() override {
        if (words_.empty()) throw std::logic_error("ScriptedSecureRandom ran out of words");
        const std::uint32_t word = words_.front();
        words_.pop_front();
        return word;
    }

private:
    std::deque<std::uint32_t> words_;
};

}  // namespace snoopwick::testing
