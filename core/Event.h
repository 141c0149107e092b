#pragma once
// A typed event with synchronous delivery in subscription order. A subscription is a handle:
// when its owner drops it, the handler is never called again.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace qv {

// Ends the subscription when destroyed (or on reset()).
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            alive_ = std::move(o.alive_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }

  private:
    std::shared_ptr<bool> alive_;
};

// Keeps a set of subscriptions that end together with their owner.
class SubscriptionSet {
  public:
    void add(Subscription s) { subs_.push_back(std::move(s)); }
    void clear() { subs_.clear(); }
    std::size_t size() const { return subs_.size(); }

  private:
    std::vector<Subscription> subs_;
};

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription subscribe(Handler h) {
        auto alive = std::make_shared<bool>(true);
        slots_.push_back(std::make_unique<Slot>(Slot{alive, std::move(h)}));
        return Subscription(alive);
    }

    // Handlers subscribed while announcing are called from the next announcement on; handlers
    // whose subscription ends meanwhile are skipped.
    void announce(Args... args) {
        const std::size_t n = slots_.size();
        ++depth_;
        // Each slot lives on its own, so a handler that subscribes more (and grows the list)
        // never moves the one running; ended slots are only removed once no announcement runs.
        for (std::size_t i = 0; i < n; ++i) {
            Slot& s = *slots_[i];
            if (*s.alive) {
                s.handler(args...);
            } else {
                stale_ = true;
            }
        }
        --depth_;
        if (depth_ == 0 && stale_) {
            stale_ = false;
            std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return !*s->alive; });
        }
    }

    std::size_t subscriberCount() const {
        return static_cast<std::size_t>(std::count_if(
            slots_.begin(), slots_.end(), [](const std::unique_ptr<Slot>& s) { return *s->alive; }));
    }

  private:
    struct Slot {
        std::shared_ptr<bool> alive;
        Handler handler;
    };
    std::vector<std::unique_ptr<Slot>> slots_;
    int depth_ = 0;
    bool stale_ = false;
};

}  // namespace qv
