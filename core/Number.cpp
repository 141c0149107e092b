/*
 * Conversions and division for a number that is either whole or real; the kind picks the path, so
 * whole values are never routed through a double here.
 */
#include "core/Number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qv {

long long Number::toLong() const {
    if (!real_) return whole_;
    if (!std::isfinite(value_)) return 0;
    // Just under 2^63, about 9.22e18: casting a double outside the long long range is undefined,
    // so such values saturate instead.
    constexpr double lim = 9.2e18;
    if (value_ >= lim) return std::numeric_limits<long long>::max();
    if (value_ <= -lim) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value_);
}

std::string shortestReal(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    if (v == 0) return "0";
    // %g would write a whole 100 as 1e+02 at the first precision that reads back.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[64];
    // 17 significant digits identify any double, so the last try reads back at the latest; 0.1
    // already stops at precision 1.
    for (int prec = 1; prec <= 17; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

std::string Number::toString() const {
    if (!real_) return std::to_string(whole_);
    if (std::isfinite(value_) && value_ == std::trunc(value_) && std::fabs(value_) < 1e15) {
        return std::to_string(static_cast<long long>(value_));
    }
    return shortestReal(value_);
}

static bool bothWhole(Number a, Number b) {
    return a.isWhole() && b.isWhole();
}

Number operator/(Number a, Number b) {
    if (bothWhole(a, b)) {
        if (b.toLong() == 0) return Number(0);
        return Number(a.toLong() / b.toLong());
    }
    // One real operand is enough: 7 / 2.0 gives 3.5, where 7 / 2 gives 3.
    return Number(a.toDouble() / b.toDouble());
}

}  // namespace qv
