/*
 * Checks two text formatters by table: moneyText turns a Number into dollars, and groupThousands
 * puts commas into digits that are already text. Rows are compared with EXPECT_EQ, so one wrong
 * row does not hide the others.
 */
#include <gtest/gtest.h>

#include "core/Money.h"

namespace qv {
namespace {

// Text is rounded to the cent before the sign and cents are chosen: 982.8000000000001 reads
// $982.80, and -0.001 rounds to nothing and loses its minus.
TEST(Money, ShowsCentsOnlyWhenThereAreAnyAndGroupsThousands) {
    const struct {
        Number amount;
        const char* text;
    } cases[] = {
        {0, "$0"},
        {834965, "$834,965"},
        {Number::real(982.8000000000001), "$982.80"},
        {Number::real(-1245.6499999999999), "-$1,245.65"},
        {Number::real(172.5), "$172.50"},
        {Number::real(0.05), "$0.05"},
        {Number::real(-0.001), "$0"},
        {Number::real(1999.0), "$1,999"},
        {1000000, "$1,000,000"},
        {-10001, "-$10,001"},
        {999, "$999"},
    };
    for (const auto& c : cases) EXPECT_EQ(moneyText(c.amount), c.text) << c.amount.toString();
}

// Commas go into the digits before the point; a sign, a fraction or a trailing K passes through,
// and empty text stays empty.
TEST(Money, GroupsTheWholeDigitsOfACount) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"0", "0"},
                 {"999", "999"},
                 {"1000", "1,000"},
                 {"1000K", "1,000K"},
                 {"560.75K", "560.75K"},
                 {"1234.5", "1,234.5"},
                 {"-1234567", "-1,234,567"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(groupThousands(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qv
