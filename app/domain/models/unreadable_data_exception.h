#pragma once

#include <stdexcept>

namespace snoopwick {

// A progress or settings text that the game wrote but can no longer read (a number member that
// holds a text, say). Callers keep the text aside instead of dropping it.
class UnreadableDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace snoopwick
