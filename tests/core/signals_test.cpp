/*
 * Tests the signals that connect the parts of the game, and the random sources. A Subscription
 * keeps its handler connected for as long as it lives, and a SubscriptionSet ties several to one
 * owner. The harder cases change the list of subscribers while an announcement is going through
 * it. The random tests cover seeded, clock-seeded and scripted draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/Signals.h"

namespace qv {
namespace {

TEST(Signals, DeliversInSubscriptionOrderWithArguments) {
    Signals s;
    std::vector<std::string> log;
    // The returned Subscription has to be kept in a variable, since dropping it would end the
    // subscription before the announcement.
    Subscription a = s.confirmDialogWindow_OK_button_pressed_signal.subscribe(
        [&](int kind, int who) { log.push_back("a" + std::to_string(kind) + std::to_string(who)); });
    Subscription b = s.confirmDialogWindow_OK_button_pressed_signal.subscribe(
        [&](int kind, int who) { log.push_back("b" + std::to_string(kind) + std::to_string(who)); });
    s.confirmDialogWindow_OK_button_pressed_signal.announce(1, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a15", "b15"}));
}

TEST(Signals, SubscriptionsEndWithTheirOwner) {
    Signals s;
    int calls = 0;
    {
        auto owner = std::make_unique<SubscriptionSet>();
        owner->add(s.backToWelcomeScreen_signal.subscribe([&] { ++calls; }));
        s.backToWelcomeScreen_signal.announce();
    }
    s.backToWelcomeScreen_signal.announce();
    EXPECT_EQ(calls, 1);
    // The ended subscription is really taken off the list, not just passed over.
    EXPECT_EQ(s.backToWelcomeScreen_signal.subscriberCount(), 0u);
}

TEST(Signals, HandlerMayEndSubscriptionsWhileAnnouncing) {
    // The title screen's handler destroys the main screen, whose subscriptions go with it.
    Signals s;
    auto mainScreen = std::make_unique<SubscriptionSet>();
    int later = 0;
    // Subscribed first, so it runs first and ends the second subscription before its turn; the
    // announcement must then skip that handler.
    Subscription title = s.backToWelcomeScreen_signal.subscribe([&] { mainScreen.reset(); });
    mainScreen->add(s.backToWelcomeScreen_signal.subscribe([&] { ++later; }));
    s.backToWelcomeScreen_signal.announce();
    EXPECT_EQ(later, 0);
    // Kept outside the handler so that the new subscription outlives the call that makes it. The
    // count staying at 0 then shows that it was held back, not that it had ended.
    Subscription added;
    Subscription adder =
        s.getNewUser_signal.subscribe([&] { added = s.getNewUser_signal.subscribe([&] { ++later; }); });
    s.getNewUser_signal.announce();  // the new subscriber waits for the next announcement
    EXPECT_EQ(later, 0);
}

TEST(Random, SeededIsReproducibleAndScriptedForces) {
    EngineRandom a(7), b(7);
    for (int i = 0; i < 50; ++i) {
        // With a given seed, randomize must not bring in the clock, or the two engines would drift
        // apart.
        a.randomize();
        b.randomize();
        int x = a.random(-500, 499);
        EXPECT_EQ(x, b.random(-500, 499));
        EXPECT_GE(x, -500);
        EXPECT_LE(x, 499);
    }
    ScriptedRandom s;
    s.pushAll(105, 0, 5000);
    EXPECT_EQ(s.random(0, 200), 105);
    EXPECT_EQ(s.random(0, 10), 0);
    EXPECT_EQ(s.random(0, 10), 10);  // clamped to the asked range
    // The three scripted values are used up by now, and a range of one number leaves one answer.
    EXPECT_EQ(s.random(3, 3), 3);
}

TEST(Random, ClockReseedsInOneInstantDiffer) {
    EngineRandom r;
    std::vector<int> first, second;
    r.randomize();
    for (int i = 0; i < 8; ++i) first.push_back(r.random(0, 1000000));
    // Both reseeds can fall on the same clock reading, so the clock alone is not enough to make
    // the two runs of numbers differ.
    r.randomize();
    for (int i = 0; i < 8; ++i) second.push_back(r.random(0, 1000000));
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace qv
