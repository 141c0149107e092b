/*
 * Follows a candidate from the recruitment window into the team, either as a volunteer or through
 * a salary negotiation. The fixture gives the first candidate, Adrian, fixed figures, and the
 * tests then work the windows by widget id and read the result from the person and the main
 * screen. A negotiation allows three offers: the first is compared with the plain ask and later
 * ones with an ask raised by a random percentage. Closing after an acceptance hires the person,
 * closing after the third refusal keeps him away for a while, and cancelling leaves no trace.
 */
#include <gtest/gtest.h>

#include "game/DialogWindow.h"
#include "team/FindMembers.h"
#include "team/SalaryNegotiation.h"
#include "team/team_fixture.h"

namespace qv {
namespace {

using win::FindMembers;
using win::SalaryNegotiation;

const std::string kRefusedPosition =
    "Thank you very much for offering me the position. However, I have decided that this is not the right "
    "project for me at this time.";

// Holds the steps the tests share. Person 1 is Adrian throughout, and the amounts expected below
// derive from the figures set here.
class Recruitment : public testing::TeamFixture {
  protected:
    Recruitment() {
        // Adrian, the first candidate, is the one the recruitment window opens on.
        People& a = person(1);
        // An average of 1440 makes the lowest offer 1040, and the ask of 1500 lies above the
        // average, so paying the average isn't enough.
        a.salaryAvgPerMonth = 1440;
        a.salaryAskPerMonth = 1500;
        a.joinOpenSource = false;
    }

    // Members, Add, then Hire on the first candidate.
    void hireAdrian() {
        screen->showPlayerInfo();
        press("add");
        ASSERT_EQ(topName(), "FindMembers");
        ASSERT_EQ(text("name"), "Adrian");
        press("hire");
    }
    // Looks up the top window at each call, so it can be used only while the negotiation is open.
    SalaryNegotiation& negotiation() { return topWindow<SalaryNegotiation>(); }
    // Puts the slider where the offer becomes `amount`.
    void offer(double amount) {
        // The slider counts from the lowest offer, not from zero: with a minimum of 1040, an offer
        // of 1500 is position 460. The minimum rises after a refusal, so it is read anew each
        // time, and an amount below it can't be reached.
        slide("amount", amount - negotiation().minimumOffer.toDouble());
        press("offer");
    }
};

// The cases enclose the point where the deduction changes: 1440 loses 400 and gives 1040, while
// 1500 already loses 1000 and gives 500. A dearer candidate can therefore have the lower minimum.
TEST(MinimumOffer, StartsAThousandBelowTheAverageOrFourHundredForCheapCandidates) {
    const std::pair<int, int> cases[] = {{1440, 1040}, {1600, 600}, {1500, 500}, {1280, 880}, {3040, 2040}};
    for (auto [average, minimum] : cases) {
        EXPECT_EQ(SalaryNegotiation::minimumOfferFor(average), minimum) << average;
    }
}

TEST_F(Recruitment, ListsOnlyTheCandidatesAndBrowsesRoundBothEnds) {
    // One of the 23 candidates becomes a member, which leaves 22. The array holds people's
    // indexes, so with 3 gone its third entry is 4.
    join(3, 0);
    screen->showFindMembers();
    FindMembers& w = topWindow<FindMembers>();
    ASSERT_EQ(w.candidateArray.size(), 22u);
    EXPECT_EQ(w.candidateArray.front(), 1);
    EXPECT_EQ(w.candidateArray[2], 4);  // Arnold is a member now
    EXPECT_EQ(text("salary"), "$1,440 per month");
    EXPECT_EQ(text("programming"), std::to_string(person(1).skill.programming) + " XP");
    EXPECT_FALSE(visible("volunteer_note"));
    // Adrian was set up as no volunteer, so joining for free is closed to him while hiring stays
    // open.
    EXPECT_FALSE(enabled("join_free"));
    EXPECT_TRUE(enabled("hire"));

    // Going back from the first candidate wraps to the last. The first "next" then returns to
    // Adrian and the second reaches Andre.
    press("prev");
    EXPECT_EQ(text("name"), "Tedi");
    press("next");
    press("next");
    EXPECT_EQ(text("name"), "Andre");
    EXPECT_TRUE(screen->pauseGame);
}

TEST_F(Recruitment, AVolunteerJoinsFreeEvenWhileRefusingPaidWork) {
    People& a = person(1);
    a.joinOpenSource = true;
    // A delay above zero makes him turn down paid positions, but joining for free must not look at
    // it.
    a.noJoinDelay = 2;
    screen->showFindMembers();
    EXPECT_TRUE(visible("volunteer_note"));
    press("join_free");

    EXPECT_TRUE(a.unlocked);
    EXPECT_EQ(a.salaryReal, 0);
    // A volunteer's zero is stored as a whole number, whereas a negotiated salary is stored as a
    // real one even when it has no fraction.
    EXPECT_TRUE(a.salaryReal.isWhole());
    EXPECT_TRUE(a.isFirstMonth);
    EXPECT_EQ(a.joinSince, game.global.currentDate());
    ASSERT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(text("text"), "Thank you for letting me join the team. I'll do my best!");
    EXPECT_EQ(text("name"), "Adrian");
    EXPECT_EQ(screenText("members_count"), "2");
    // The screen's pointer must be cleared along with the window, or it would still refer to one
    // that has closed.
    EXPECT_EQ(screen->findMembers, nullptr);
}

TEST_F(Recruitment, WithNobodyLeftTheWindowSaysSoAndOffersNoAction) {
    // All 23 candidates become members, so the list is empty when the window opens.
    for (int i = 1; i <= 23; ++i) join(i, 0);
    screen->showFindMembers();
    EXPECT_TRUE(visible("empty_text"));
    EXPECT_FALSE(visible("hire"));
    EXPECT_FALSE(visible("join_free"));
    EXPECT_FALSE(visible("next"));
    press("cancel");
    EXPECT_EQ(game.scene.hasPopups(), false);
    EXPECT_FALSE(screen->pauseGame);
}

TEST_F(Recruitment, NegotiationOpensOnTheMinimumOffer) {
    hireAdrian();
    ASSERT_EQ(topName(), "SalaryNegotiation");
    EXPECT_EQ(text("offer_salary"), "$1,040 per month");
    EXPECT_EQ(text("salary"), "$1,440 per month");
    EXPECT_EQ(text("reply"), "");
    EXPECT_TRUE(visible("offer"));
    EXPECT_TRUE(visible("cancel"));
    EXPECT_FALSE(visible("close"));
    // Moving the slider alone updates the shown offer, 1040 + 250 = 1290, without making it.
    slide("amount", 250);
    EXPECT_EQ(text("offer_salary"), "$1,290 per month");
}

TEST_F(Recruitment, AnOfferEqualToTheAskIsAcceptedAndJoinsOnClose) {
    hireAdrian();
    // The first offer meets the plain ask of 1500, so this shows that an equal amount is enough.
    offer(1500);
    EXPECT_EQ(text("reply"), "\"I am very happy with the offer. I can\u2019t wait to get started!\"");
    EXPECT_TRUE(negotiation().isAccept);
    EXPECT_TRUE(visible("close"));
    EXPECT_FALSE(visible("offer"));
    EXPECT_FALSE(visible("cancel"));
    press("close");

    const People& a = person(1);
    EXPECT_TRUE(a.unlocked);
    EXPECT_EQ(a.salaryReal, 1500);
    EXPECT_TRUE(a.salaryReal.isReal());
    // The agreed pay goes into salaryReal only, and the figures it was negotiated from stay as
    // they were.
    EXPECT_EQ(a.salaryAvgPerMonth, 1440);
    EXPECT_EQ(a.salaryAskPerMonth, 1500);
    EXPECT_TRUE(a.isFirstMonth);
    EXPECT_FALSE(game.scene.hasPopups());  // no message follows
    EXPECT_FALSE(screen->pauseGame);
    EXPECT_EQ(screenText("members_count"), "2");
}

TEST_F(Recruitment, TheAskRisesFromTheSecondOfferWithAFreshDraw) {
    hireAdrian();
    // Above the 1040 minimum but below the ask of 1500, so it is refused and becomes the new
    // minimum.
    offer(1400);
    EXPECT_EQ(
        text("reply"),
        "\"Thank you so much for the offer. Given my experience and track record, I feel I am worth more "
        "than that.\"");
    EXPECT_EQ(random.asked.size(), 0u);  // the first offer faces the plain ask
    // Further offers start from the refused one.
    EXPECT_EQ(negotiation().minimumOffer, 1400);
    EXPECT_EQ(text("offer_salary"), "$1,400 per month");

    // The pushed value is what the next draw returns. At 1530 the ask is just one dollar above the
    // offer that follows.
    random.push(2);  // 1500 + 2 % = 1530
    offer(1529);
    EXPECT_EQ(random.countAsked(0, 2), 1);
    EXPECT_EQ(
        text("reply"),
        "\"Thank you so much for the opportunity. I wish you could increase the offer a little bit more.\"");

    random.push(1);  // the third rise is drawn afresh: 1500 + 1 % = 1515
    // The same 1529 that was just refused now passes, because the rise is taken from 1500 again.
    // Added to the earlier 1530, one percent would have made about 1545 and a refusal. The draw
    // now ranges from 0 to 5 instead of 0 to 2.
    offer(1529);
    EXPECT_EQ(random.countAsked(0, 5), 1);
    EXPECT_TRUE(negotiation().isAccept);
    press("close");
    EXPECT_EQ(person(1).salaryReal, 1529);
}

TEST_F(Recruitment, RepeatingARefusedOfferUsesUpAnAttempt) {
    hireAdrian();
    offer(1200);
    // The refused 1200 is now the minimum, so pressing again without touching the slider repeats
    // it. It stays below even the unraised ask of 1500, so the random rise can't change the
    // outcome.
    press("offer");
    EXPECT_EQ(negotiation().numTry, 2);
    EXPECT_FALSE(negotiation().isAccept);
}

TEST_F(Recruitment, ThreeRefusalsAndCloseKeepHimAwayForThreeMonthEnds) {
    hireAdrian();
    // The slider is never moved, so all three offers are the minimum of 1040.
    for (int i = 0; i < 3; ++i) press("offer");
    EXPECT_EQ(text("reply"),
              "\"Again thank you so much for the offer. Sadly, I\u2019ll have to decline, since the salary "
              "isn\u2019t a fit with my track record.\"");
    EXPECT_TRUE(visible("close"));
    EXPECT_FALSE(visible("offer"));
    EXPECT_EQ(person(1).noJoinDelay, 0);  // nothing happens before Close
    press("close");
    EXPECT_EQ(person(1).noJoinDelay, 3);
    EXPECT_FALSE(person(1).unlocked);
    EXPECT_FALSE(game.scene.hasPopups());

    for (int monthEnd = 1; monthEnd <= 3; ++monthEnd) {
        // Calls the step behind the Hire button with the person's index, which spares opening the
        // recruitment window each time.
        screen->findMembers_Hire_button_pressed_handler(1);
        if (monthEnd < 3) {
            ASSERT_EQ(topName(), "DialogWindow") << monthEnd;
            EXPECT_EQ(text("text"), kRefusedPosition);
            EXPECT_EQ(text("name"), "Adrian");
            press("ok");
        }
        // Stands for one month end and takes one off the delay of 3, so after the third call the
        // negotiation opens again.
        screen->updatePeopleStat();
    }
    screen->findMembers_Hire_button_pressed_handler(1);
    EXPECT_EQ(topName(), "SalaryNegotiation");
}

TEST_F(Recruitment, CancelLeavesThePersonFreeToBeHiredAtOnce) {
    hireAdrian();
    // One refused offer comes first, to show that a refusal followed by Cancel sets no delay.
    offer(1200);
    press("cancel");
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);
    const People& a = person(1);
    EXPECT_EQ(a.noJoinDelay, 0);
    EXPECT_FALSE(a.unlocked);
    EXPECT_EQ(a.salaryReal, 0);

    hireAdrian();
    ASSERT_EQ(topName(), "SalaryNegotiation");
    // The new negotiation starts from 1040 again and not from the 1200 refused in the cancelled
    // one.
    EXPECT_EQ(text("offer_salary"), "$1,040 per month");
}

TEST_F(Recruitment, AVolunteerMayStillBeHiredWithASalary) {
    person(1).joinOpenSource = true;
    hireAdrian();
    // More than the ask of 1500, and the salary becomes the offered amount rather than the ask.
    offer(1600);
    press("close");
    EXPECT_EQ(person(1).salaryReal, 1600);
}

}  // namespace
}  // namespace qv
