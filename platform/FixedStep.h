#pragma once
// The game updates 60 times a second whatever the frame rate: real time is banked and spent in
// whole ticks.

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
        while (banked_ >= tickSeconds && ticks < maxCatchUp_) {
            banked_ -= tickSeconds;
            ++ticks;
        }
        if (banked_ >= tickSeconds) banked_ = 0;
        return ticks;
    }

  private:
    double banked_ = 0;
    int maxCatchUp_;
};

}  // namespace qv::platform
