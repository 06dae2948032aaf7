#pragma once

#include <functional>
#include <map>
#include <memory>

namespace snoopwick {

// Tells watchers that a value was replaced. A Subscription stops its listener when destroyed,
// even if the notifier is gone by then.
class Notifier {
public:
    using Listener = std::function<void()>;

    class Subscription {
    public:
        Subscription() = default;
        Subscription(std::weak_ptr<std::map<int, Listener>> listeners, int id)
            : listeners_(std::move(listeners)), id_(id) {}
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                cancel();
                listeners_ = std::move(other.listeners_);
                id_ = other.id_;
                other.listeners_.reset();
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { cancel(); }

        void cancel() {
            if (auto listeners = listeners_.lock()) listeners->erase(id_);
            listeners_.reset();
        }

    private:
        std::weak_ptr<std::map<int, Listener>> listeners_;
        int id_ = 0;
    };

    [[nodiscard]] Subscription listen(Listener listener) {
        const int id = nextId_++;
        listeners_->emplace(id, std::move(listener));
        return Subscription(listeners_, id);
    }

    void notify() const {
        // Copy first: a listener may subscribe or cancel while being told.
        const auto snapshot = *listeners_;
        for (const auto& [id, listener] : snapshot) {
            if (listeners_->count(id)) listener();
        }
    }

private:
    std::shared_ptr<std::map<int, Listener>> listeners_ = std::make_shared<std::map<int, Listener>>();
    int nextId_ = 1;
};

}  // namespace snoopwick
