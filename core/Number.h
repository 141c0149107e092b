#pragma once
// A game "number": whole in most games, real once a slider value or a factor like 1.5 touches it.
// The kind is kept because some rules divide differently per kind and the save file must give
// every value back as it was.

#include <cstdint>
#include <string>

namespace qv {

class Number {
  public:
    constexpr Number() = default;
    constexpr Number(int v) : whole_(v) {}
    constexpr Number(long long v) : whole_(v) {}
    constexpr Number(double v) : real_(true), value_(v) {}

    static constexpr Number whole(long long v) { return Number(v); }
    static constexpr Number real(double v) { return Number(v); }

    constexpr bool isReal() const { return real_; }
    constexpr bool isWhole() const { return !real_; }
    constexpr double toDouble() const { return real_ ? value_ : static_cast<double>(whole_); }
    // Truncates toward zero, as the game's whole-number rules do.
    long long toLong() const;
    int toInt() const { return static_cast<int>(toLong()); }

    // Shortest text that reads back to the same value; a real with a whole value has no point.
    std::string toString() const;

    Number operator-() const { return real_ ? Number(-value_) : Number(-whole_); }
    // Inline: donations add to cash a thousand times a day.
    friend Number operator+(Number a, Number b) {
        return a.bothWhole(b) ? Number(a.whole_ + b.whole_) : Number(a.toDouble() + b.toDouble());
    }
    friend Number operator-(Number a, Number b) {
        return a.bothWhole(b) ? Number(a.whole_ - b.whole_) : Number(a.toDouble() - b.toDouble());
    }
    friend Number operator*(Number a, Number b) {
        return a.bothWhole(b) ? Number(a.whole_ * b.whole_) : Number(a.toDouble() * b.toDouble());
    }
    // Whole / whole truncates toward zero; anything real divides really. Division by a whole 0
    // gives 0 rather than a crash.
    friend Number operator/(Number a, Number b);
    Number& operator+=(Number o) { return *this = *this + o; }
    Number& operator-=(Number o) { return *this = *this - o; }
    Number& operator*=(Number o) { return *this = *this * o; }
    Number& operator/=(Number o) { return *this = *this / o; }

    friend bool operator==(Number a, Number b) { return a.toDouble() == b.toDouble(); }
    friend auto operator<=>(Number a, Number b) { return a.toDouble() <=> b.toDouble(); }

    // Same value and same kind: what a save round trip must preserve.
    bool identical(Number o) const {
        return real_ == o.real_ && (real_ ? value_ == o.value_ : whole_ == o.whole_);
    }

  private:
    constexpr bool bothWhole(Number o) const { return !real_ && !o.real_; }
    bool real_ = false;
    long long whole_ = 0;
    double value_ = 0.0;
};

// Shortest round-trip text of a double (no std::to_chars for reals on every target).
std::string shortestReal(double v);

}  // namespace qv
