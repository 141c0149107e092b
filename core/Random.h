#pragma once
// The one random source of a game. Many rules reseed from the clock before drawing; a seeded
// source keeps its stream instead so a run with --seed is reproducible, and a scripted source
// lets a test force a given draw.

#include <cstdint>
#include <deque>
#include <random>

namespace qv {

// A uniformly random whole number in [lo, hi] (lo when hi <= lo) from the engine; the same on
// every standard library.
std::int64_t boundedDraw(std::mt19937_64& engine, std::int64_t lo, std::int64_t hi);

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Reseed from the clock.
    virtual void randomize() = 0;
    // A uniformly random whole number in [lo, hi]; lo when hi < lo.
    virtual int random(int lo, int hi) = 0;
};

// The desktop's source: reseeds from the clock, mixed with a counter so two reseeds in the same
// instant never repeat the same draws. With a fixed seed, randomize() keeps the stream going.
class EngineRandom : public RandomSource {
  public:
    EngineRandom();                             // clock-seeded
    explicit EngineRandom(std::uint64_t seed);  // reproducible
    void randomize() override;
    int random(int lo, int hi) override;

  private:
    bool fixed_ = false;
    std::uint64_t reseeds_ = 0;
    std::mt19937_64 engine_;
};

// Forced draws for tests: queued values are handed out first (clamped to the asked range),
// then the fallback stream takes over.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
    void push(int value) { queue_.push_back(value); }
    template <typename... T>
    void pushAll(T... values) {
        (push(values), ...);
    }
    std::size_t pending() const { return queue_.size(); }
    void randomize() override {}
    int random(int lo, int hi) override;

  private:
    std::deque<int> queue_;
    EngineRandom fallback_;
};

}  // namespace qv
