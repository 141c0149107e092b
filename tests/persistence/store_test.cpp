/*
 * Checks that Store, a list of tagged sections holding integers, reals and strings, comes back
 * from its own JSON unchanged. Most tests build a store, pass it through toJson and fromJson and
 * compare the two. The others give fromJson text by hand: what a store could not have written must
 * yield an empty optional and a reason, not a partly filled store.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/Store.h"

namespace qv {
namespace {

TEST(Store, KeepsSectionsAndKeysInWritingOrderAndValuesWithTheirKinds) {
    Store s;
    s.set("b", "z", 1LL);
    s.set("a", "y", 40.0);
    s.set("b", "x", std::string("text"));
    // The key z stays ahead of x although its last write came later, and the section b stays ahead
    // of a.
    s.set("b", "z", 2LL);  // a second write keeps the key's place

    std::optional<Store> back = Store::fromJson(s.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    ASSERT_EQ(back->sections().size(), 2u);
    EXPECT_EQ(back->sections()[0].tag, "b");
    EXPECT_EQ(back->sections()[0].keys[0].first, "z");
    EXPECT_EQ(back->sections()[0].keys[1].first, "x");
    EXPECT_EQ(std::get<long long>(*back->get("b", "z")), 2);
    // A whole real stays a real.
    ASSERT_TRUE(std::holds_alternative<double>(*back->get("a", "y")));
    EXPECT_EQ(std::get<double>(*back->get("a", "y")), 40.0);
    // A missing key in a section that exists and a key in a missing section both answer false.
    EXPECT_FALSE(back->hasKey("a", "z"));
    EXPECT_FALSE(back->hasKey("c", "y"));
}

TEST(Store, RealsAndStringsReadBackExactly) {
    // 0.1 + 0.2 is 0.30000000000000004, which survives only if 17 significant digits are written.
    // 1e15 is whole and must still return as a real.
    const double reals[] = {0.0, -0.0, 172.5, 1e-300, 1.7976931348623157e308, 0.1 + 0.2, -3450.125, 1e15};
    const std::string strings[] = {"",
                                   "line one\nline two\n",
                                   "say \"hi\"",
                                   "back\\slash\ttab",
                                   "caf\xc3\xa9",
                                   std::string("nul\0inside", 10),
                                   "{\"not\": [\"json\"]}"};
    Store s;
    int i = 0;
    for (double d : reals) s.set("reals", "r" + std::to_string(i++), d);
    i = 0;
    for (const std::string& t : strings) s.set("strings", "s" + std::to_string(i++), t);
    // Written as a subtraction because 9223372036854775808 does not fit a long long before the
    // minus is applied.
    s.set("ints", "min", -9223372036854775807LL - 1);
    s.set("ints", "max", 9223372036854775807LL);

    std::optional<Store> back = Store::fromJson(s.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
}

TEST(Store, EmptySectionsSurvive) {
    Store s;
    s.addSection("empty");
    s.set("full", "k", 1LL);
    std::optional<Store> back = Store::fromJson(s.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    EXPECT_TRUE(back->hasSection("empty"));
}

TEST(Store, NonFiniteRealsAreWrittenAsZeroRatherThanSpoilingTheFile) {
    Store s;
    s.set("a", "inf", 1.0 / 0.0);
    std::optional<Store> back = Store::fromJson(s.toJson());
    ASSERT_TRUE(back);
    // JSON has no infinity. The zero must still be a real, as std::get throws on another kind.
    EXPECT_EQ(std::get<double>(*back->get("a", "inf")), 0.0);
}

TEST(Store, RefusesEverythingItCannotHaveWritten) {
    // Nesting this deep could exhaust the stack of a parser that recurses, so it has to be refused
    // before that.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepObjects = [] {
        std::string t;
        for (int i = 0; i < 50000; ++i) t += "{\"a\":";
        t += "1";
        t += std::string(50000, '}');
        return t;
    }();
    // 18446744073709551615 is 2^64 - 1, beyond long long, and 1e999 is beyond double: both are
    // refused rather than rounded or clamped.
    const char* const cases[] = {
        "",
        "   ",
        "not json",
        "{\"a\": {\"k\": 1}",            // truncated
        "{\"a\": {\"k\": 1}} trailing",  // garbage after the object
        "[]",
        "42",
        "\"text\"",
        "{\"a\": 1}",                         // a section that is no object
        "{\"a\": {\"k\": {\"deeper\": 1}}}",  // nested object
        "{\"a\": {\"k\": [1, 2]}}",
        "{\"a\": {\"k\": true}}",
        "{\"a\": {\"k\": null}}",
        "{\"a\": {\"k\": 1, \"k\": 2}}",  // a key twice
        "{\"a\": {}, \"a\": {}}",         // a section twice
        "{\"a\": {\"k\": 18446744073709551615}}",
        "{\"a\": {\"k\": 1e999}}",
        "{\"a\": {\"k\": \"\xff\xfe\"}}",  // not UTF-8
    };
    for (const char* text : cases) {
        std::string why;
        EXPECT_FALSE(Store::fromJson(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    EXPECT_FALSE(Store::fromJson(deep));
    EXPECT_FALSE(Store::fromJson(deepObjects));
}

TEST(Store, RefusesASectionTooLargeToCheckForTwins) {
    auto sectionOf = [](int keys) {
        std::string t = "{\"a\": {";
        // sectionOf(2) gives {"a": {"k0": 1,"k1": 1}}, so the keys all differ and only their
        // number can be the reason for a refusal.
        for (int i = 0; i < keys; ++i) t += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 1";
        return t + "}}";
    };
    // 256 keys are the most a section may have.
    EXPECT_TRUE(Store::fromJson(sectionOf(256)));
    EXPECT_FALSE(Store::fromJson(sectionOf(257)));
    EXPECT_FALSE(Store::fromJson(sectionOf(200000)));
}

TEST(Store, AcceptsAnEmptyObjectAndPlainSpacing) {
    std::optional<Store> empty = Store::fromJson("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->sectionCount(), 0u);
    std::optional<Store> spaced = Store::fromJson(" {\n \"a\" : { \"k\" : -5 , \"r\" : 2.5e1 } }\n");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(std::get<long long>(*spaced->get("a", "k")), -5);
    // The exponent makes 2.5e1 a real even though its value is whole.
    EXPECT_EQ(std::get<double>(*spaced->get("a", "r")), 25.0);
}

}  // namespace
}  // namespace qv
