#pragma once
// The game updates 60 times a second whatever the frame rate: real time is banked and spent in
// whole ticks.

#include <algorithm>

namespace qv::platform {

class FixedStep {
  public:
    static constexpr double tickSeconds = 1.0 / 60.0;

    // After a stall (a dragged window, a debugger) at most maxCatchUp ticks run at once; the rest
    // of the backlog is dropped instead of freezing the game while it catches up.
    explicit FixedStep(int maxCatchUp = 8) : maxCatchUp_(maxCatchUp) {}

    // Banks the seconds since the last frame; answers how many ticks to run now.
    int advance(double seconds) {
        if (seconds > 0) banked_ += seconds;
        int ticks = 0;
        // A tick due within a nanosecond is due: sleeping exactly until the next tick must not
        // leave it a rounding error short.
        while (banked_ >= tickSeconds - slack && ticks < maxCatchUp_) {
            banked_ = std::max(0.0, banked_ - tickSeconds);
            ++ticks;
        }
        if (banked_ >= tickSeconds) banked_ = 0;
        return ticks;
    }
    // Seconds of real time until the next tick is due.
    double untilNextTick() const { return banked_ < tickSeconds - slack ? tickSeconds - banked_ : 0; }

  private:
    static constexpr double slack = 1e-9;
    double banked_ = 0;
    int maxCatchUp_;
};

}  // namespace qv::platform
