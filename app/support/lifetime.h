#pragma once

#include <memory>
#include <utility>

namespace snoopwick {

// The lifetime of an owner whose work answers later (a screen that waits for a dialog, a file or
// a worker): callbacks made with guard() do nothing once the owner is gone. Use on one thread.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // `callback`, wrapped so that it runs only while this lifetime lasts.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr<const bool>(alive_),
                callback = std::move(callback)](auto&&... arguments) mutable {
            if (alive.expired()) return;
            callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    bool lasting() const { return static_cast<bool>(alive_); }
    // Ends the lifetime before the owner is destroyed (a screen that has closed).
    void end() { alive_.reset(); }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace snoopwick
