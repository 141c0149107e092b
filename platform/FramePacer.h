#pragma once
// Decides when the desktop draws: only when something the player sees may have changed, and never
// faster than 60 frames a second by the clock, whatever the renderer says about vertical sync.
// Between frames the loop sleeps in the event queue until the next tick is due.

#include <algorithm>
#include <cstdint>

namespace qv::platform {

class FramePacer {
  public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    // Input, a resize or an uncovered window: draw `frames` frames (the toolkit shows a hover or
    // a held button one frame after the event that caused it).
    void invalidate(int frames = 2) { pending_ = std::max(pending_, frames); }
    // The fingerprint of what the scene shows after the last tick; a new one asks for a frame.
    void lookIs(std::uint64_t look) {
        if (look == look_ && known_) return;
        look_ = look;
        known_ = true;
        pending_ = std::max(pending_, 1);
    }
    // Keeps frames coming at most every `seconds` while something animates on its own (a text
    // field's caret).
    void keepAlive(double seconds, double now) {
        if (now - lastFrame_ >= seconds) pending_ = std::max(pending_, 1);
    }

    bool wantsFrame() const { return pending_ > 0; }
    // Within a nanosecond counts as on time, so sleeping exactly the wait asked for is enough.
    bool mayDrawAt(double now) const { return pending_ > 0 && now - lastFrame_ >= frameSeconds - 1e-9; }
    void drew(double now) {
        lastFrame_ = now;
        if (pending_ > 0) --pending_;
    }

    // How long the loop may sleep: until the next tick, or sooner when a frame is waiting for its
    // turn.
    double waitSeconds(double now, double untilNextTick) const {
        double wait = untilNextTick;
        if (pending_ > 0) wait = std::min(wait, lastFrame_ + frameSeconds - now);
        return std::max(0.0, wait);
    }

  private:
    std::uint64_t look_ = 0;
    bool known_ = false;
    int pending_ = 1;  // the first frame
    double lastFrame_ = -1e9;
};

}  // namespace qv::platform
