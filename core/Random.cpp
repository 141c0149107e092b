#include "core/Random.h"

#include <algorithm>
#include <chrono>

namespace qv {

EngineRandom::EngineRandom() {
    randomize();
}

EngineRandom::EngineRandom(std::uint64_t seed) : fixed_(true), engine_(seed) {}

void EngineRandom::randomize() {
    if (fixed_) return;
    ++reseeds_;
    auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      static_cast<std::uint32_t>(reseeds_), static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seq);
}

int EngineRandom::random(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> dist(lo, hi);
    return dist(engine_);
}

int ScriptedRandom::random(int lo, int hi) {
    if (!queue_.empty()) {
        int v = queue_.front();
        queue_.pop_front();
        return hi < lo ? lo : std::clamp(v, lo, hi);
    }
    return fallback_.random(lo, hi);
}

}  // namespace qv
