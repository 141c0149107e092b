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

namespace {

// The high and low halves of a 64 x 64 bit product, without relying on a 128-bit type.
struct Wide {
    std::uint64_t high, low;
};

Wide multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLo = a & 0xffffffffu, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xffffffffu, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xffffffffu)};
}

}  // namespace

std::int64_t boundedDraw(std::mt19937_64& engine, std::int64_t lo, std::int64_t hi) {
    if (hi <= lo) return lo;
    // Multiply-and-shift with rejection of the biased low products: the very draws the desktop
    // build made through libstdc++'s uniform_int_distribution, so every seeded game, scenario
    // and saved expectation stays the same on every standard library.
    const std::uint64_t range = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    if (range == 0) {  // the whole 64-bit range: one engine step, as it is
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + engine());
    }
    Wide product = multiply(engine(), range);
    if (product.low < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (product.low < threshold) product = multiply(engine(), range);
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + product.high);
}

int EngineRandom::random(int lo, int hi) {
    return static_cast<int>(boundedDraw(engine_, lo, hi));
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
