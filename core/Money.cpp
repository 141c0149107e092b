/*
 * Builds display text for amounts: moneyText works in whole cents and passes the unsigned dollar
 * digits to groupThousands.
 */
#include "core/Money.h"

#include <cmath>
#include <cstdlib>

namespace qv {

std::string groupThousands(const std::string& numberText) {
    std::size_t start = !numberText.empty() && numberText[0] == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < numberText.size() && numberText[end] >= '0' && numberText[end] <= '9') ++end;
    std::string out = numberText.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        // The count runs from the right end, so 1234567 gets commas before 2 and 5; i > start
        // keeps 123456 from opening with one.
        if (i > start && (end - i) % 3 == 0) out += ',';
        out += numberText[i];
    }
    return out + numberText.substr(end);
}

std::string moneyText(Number amount) {
    // Rounding before the split lets cents carry into dollars: 1.999 becomes 200 cents and reads
    // $2.
    const long long cents = std::llround(amount.toDouble() * 100);
    const long long whole = std::llabs(cents) / 100;
    const long long rest = std::llabs(cents) % 100;
    std::string text = (cents < 0 ? "-$" : "$") + groupThousands(std::to_string(whole));
    if (rest != 0) text += (rest < 10 ? ".0" : ".") + std::to_string(rest);
    return text;
}

}  // namespace qv
