/*
 * Checks how a Number carries its whole or real kind through arithmetic and how it prints. Two
 * comparisons matter here: identical wants the same kind and value, while == wants the same value,
 * so 3 equals 3.0 without being identical to it.
 */
#include <gtest/gtest.h>

#include "core/Number.h"

namespace qv {
namespace {

TEST(Number, KindFollowsOperands) {
    EXPECT_TRUE((Number(7) / Number(2)).identical(Number(3)));
    EXPECT_TRUE((Number(-7) / Number(2)).identical(Number(-3)));  // toward zero
    EXPECT_TRUE((Number(7) / Number(2.0)).identical(Number(3.5)));
    // One real operand makes the whole chain real: 3450.0 / 160 is 21.5625, and times 8 that is
    // 172.5.
    EXPECT_TRUE((Number(3450.0) / 160 * 8).identical(Number(172.5)));
    EXPECT_TRUE((Number(2) * Number(1.5)).identical(Number(3.0)));
    EXPECT_TRUE((Number(40) + Number(0)).isWhole());
    EXPECT_TRUE((Number(40.0) - Number(40)).isReal());
    // Whole division by zero gives a whole 0 instead of trapping.
    EXPECT_TRUE((Number(5) / Number(0)).identical(Number(0)));
    EXPECT_EQ(Number(3), Number(3.0));
    EXPECT_FALSE(Number(3).identical(Number(3.0)));
    EXPECT_LT(Number(2), Number(2.5));
    EXPECT_EQ(Number(-2.7).toInt(), -2);
}

// The text is the shortest that reads back as the same double, so 0.1 + 0.2 needs all its digits
// while 3.0 needs no point.
TEST(Number, ShortestText) {
    struct Case {
        Number n;
        const char* text;
    } cases[] = {{Number(1725), "1725"},
                 {Number(172.5), "172.5"},
                 {Number(3.0), "3"},
                 {Number(-0.1), "-0.1"},
                 {Number(0.1 + 0.2), "0.30000000000000004"},
                 {Number(-10000), "-10000"},
                 {Number(1e20), "1e+20"}};
    for (const Case& c : cases) EXPECT_EQ(c.n.toString(), c.text);
    EXPECT_EQ(shortestReal(2.5), "2.5");
    EXPECT_EQ(shortestReal(100.0), "100");
    EXPECT_EQ(shortestReal(1500.0), "1500");
}

}  // namespace
}  // namespace qv
