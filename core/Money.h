#pragma once
// Money and counts as every window shows them: thousands separators, and cents only when an
// amount has any, never a binary tail ("$834,965", "$982.80", "-$1,245.65").

#include <string>

#include "core/Number.h"

namespace qv {

// A dollar amount rounded to the cent.
std::string moneyText(Number amount);
// The whole digits of a number's text grouped by threes: "1234.5" reads "1,234.5", "1000K"
// reads "1,000K". Anything after the first non-digit is kept as it is.
std::string groupThousands(const std::string& numberText);

}  // namespace qv
