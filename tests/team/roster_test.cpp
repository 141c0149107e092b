/*
 * Drives the roster window and the dismissal of a member in a running game where Ana, the player,
 * is person 0. The window tests first put people, dates and projects into the game, then open the
 * window through the screen, press controls and read back both the shown text and the changed game
 * state. The pay still owed has its own table test, which needs no window. The dismissal fixture
 * repeats that table's first case, so the $517.50 in its dialogs can be checked against the table.
 */
#include <gtest/gtest.h>

#include "team/FindMembers.h"
#include "team/PlayerInfo.h"
#include "team/team_fixture.h"

namespace qv {
namespace {

using win::PlayerInfo;

// 3450 a month is 172.5 a working day.
constexpr double kSalary = 3450;

class Roster : public testing::TeamFixture {
  protected:
    // Tests that add people do so before this call, so the window opens on the finished list.
    PlayerInfo& open() {
        screen->showPlayerInfo();
        return topWindow<PlayerInfo>();
    }
};

TEST_F(Roster, SevenMembersMakeTwoPagesAndNextWrapsBack) {
    // Ana and the six who join make seven people. With six slots to a page, the person with index
    // 6 lands alone on the second page.
    for (int i = 1; i <= 6; ++i) join(i, 0);
    open();
    EXPECT_TRUE(visible("next"));
    for (int s = 1; s <= 6; ++s) EXPECT_TRUE(visible("slot" + std::to_string(s))) << s;
    EXPECT_EQ(text("slot2"), "Adrian\n(idle)");
    EXPECT_TRUE(visible("leader_marker"));

    // Both pages use the same slot ids, so slot1 now shows Davis, and the five slots left without
    // a person must be hidden rather than keep the first page's faces.
    press("next");
    EXPECT_EQ(text("slot1"), "Davis\n(idle)");
    for (int s = 2; s <= 6; ++s) EXPECT_FALSE(visible("slot" + std::to_string(s))) << s;
    EXPECT_FALSE(visible("leader_marker"));
    EXPECT_EQ(top()->find("slot1")->image, "images/members/DavisHead.png");

    press("next");
    EXPECT_EQ(topWindow<PlayerInfo>().currentPage, 0);
    EXPECT_EQ(top()->find("slot1")->image, "images/ZuboHead.png");
    EXPECT_TRUE(visible("leader_marker"));
    // Paging leaves the details where they were.
    EXPECT_EQ(text("name"), "Ana\n(Project Leader)");
}

TEST_F(Roster, SixMembersFitOnOnePage) {
    // Ana and five members fill the six slots exactly, the largest team that needs no second page.
    for (int i = 1; i <= 5; ++i) join(i, 0);
    open();
    EXPECT_FALSE(visible("next"));
    EXPECT_EQ(topWindow<PlayerInfo>().lastPage, 0);
}

TEST_F(Roster, DetailsOfTheSelectedPerson) {
    // This reference points into the game's own list of people, so changes made through it are
    // what the window reads.
    People& a = join(1, Number::real(1529.5));
    a.workload = Number::real(37.5);
    open();
    EXPECT_EQ(text("name"), "Ana\n(Project Leader)");
    EXPECT_EQ(top()->find("portrait")->image, "images/Zubo.png");
    EXPECT_EQ(text("salary"), "$0 per month (volunteer)");
    EXPECT_FALSE(visible("fire"));  // never for the player

    press("slot2");
    EXPECT_EQ(text("name"), "Adrian");
    EXPECT_EQ(top()->find("portrait")->image, "images/members/Adrian.png");
    EXPECT_EQ(text("workload"), "37.5%/100% (Slightly busy)");
    EXPECT_EQ(text("salary"), "$1,529.50 per month");
    EXPECT_EQ(text("join_date"), "March 20, 2026");
    EXPECT_EQ(text("design"), std::to_string(a.skill.design) + " XP");
    EXPECT_FALSE(visible("fire"));  // busy

    // The workload is changed behind the window's back, so the test selects Ana and then Adrian
    // again to have his details worked out anew.
    a.workload = 0;
    press("slot1");
    press("slot2");
    EXPECT_TRUE(visible("fire"));
}

TEST_F(Roster, CurrentWorkListsProjectsFirstInListOrder) {
    join(2, 0);
    // The order here decides the order of the lines. Person 2 is on the first and third projects,
    // so those two come out in that order, and the research follows although its workload is the
    // largest.
    project.activeProjectArray = {project.themesProjectInfo, project.notepadProjectInfo,
                                  project.dockPanelProjectInfo};
    // The pair holds the index of the person and the workload given to this project.
    project.themesProjectInfo->devData.projectMember = proj::ProjectMember{2, Number::real(30)};
    project.notepadProjectInfo->devData.projectMember = proj::ProjectMember{0, Number::real(50)};
    project.dockPanelProjectInfo->devData.projectMember = proj::ProjectMember{2, Number::real(12.5)};
    research.activeResearchArray = {research.gtk4AppSpec};
    research.gtk4AppSpec->devData.projectMember = proj::ProjectMember{2, Number::real(40)};

    PlayerInfo& w = open();
    EXPECT_EQ(w.currentWorkText(2),
              "Develop Modern Themes (workload: 30%)\nDevelop Modern Dock Panel (workload: 12.5%)\n"
              "Linux Application Development Research (workload: 40%)\n");
    EXPECT_EQ(w.currentWorkText(0), "Develop Lite Text Editor (workload: 50%)\n");
    // Person 5 never joined in this test, but the text is looked up by index and still carries the
    // name.
    EXPECT_EQ(w.currentWorkText(5), "Budi is not working on any project or research at this time.");
}

TEST_F(Roster, AddLeadsStraightToRecruitment) {
    open();
    press("add");
    EXPECT_EQ(topName(), "FindMembers");
    // The roster has closed and its pointer is cleared, yet the game must stay paused because the
    // next window is already open.
    EXPECT_TRUE(screen->pauseGame);
    EXPECT_EQ(screen->playerInfo, nullptr);
}

// Dates are day, month, year. The weekday belongs to today, counts from 0 for Sunday and is
// written into the game as given, so a new case must supply the one that matches its date.
struct PayCase {
    const char* what;
    DateData today;
    int dayOfWeek;
    DateData joined;
    double salary;
    double owed;
};

// Today itself is not paid. 4 June 2026 is a Thursday, so the 1st to the 3rd count: 3 x 172.5 =
// 517.5. From Wednesday the 10th to Wednesday the 17th, the weekend drops out and five days
// remain: 862.5. On the 1st only the day before counts: Tuesday 30 June gives 172.5, Sunday 31 May
// gives 0.
TEST_F(Roster, RemainingPayCountsTheWorkingDaysBeforeToday) {
    const PayCase cases[] = {
        {"three working days since the 1st", {4, 6, 2026}, 4, {10, 5, 2026}, kSalary, 517.5},
        {"ten working days", {15, 6, 2026}, 1, {10, 5, 2026}, kSalary, 1725},
        {"joined on the 10th, dismissed on the 17th", {17, 6, 2026}, 3, {10, 6, 2026}, kSalary, 862.5},
        {"the 1st after a weekday month end", {1, 7, 2026}, 3, {10, 5, 2026}, kSalary, 172.5},
        {"the 1st after a Sunday month end", {1, 6, 2026}, 1, {10, 5, 2026}, kSalary, 0},
        {"on the join day", {4, 6, 2026}, 4, {4, 6, 2026}, kSalary, 0},
        {"same day and month a year later", {4, 6, 2027}, 5, {4, 6, 2026}, kSalary, 690},
        {"a volunteer", {17, 6, 2026}, 3, {10, 5, 2026}, 0, 0},
        // Between two days the calendar can read June 31; that is the 1st of July.
        {"one past the month's end", {31, 6, 2026}, 3, {10, 5, 2026}, kSalary, 172.5},
    };
    People& a = join(1, 0);
    for (const PayCase& c : cases) {
        today(c.today.day, c.today.month, c.today.year, c.dayOfWeek);
        // One person serves for all cases, so the join date and salary are both overwritten each
        // round.
        a.joinSince = c.joined;
        a.salaryReal = c.salary == 0 ? Number(0) : Number::real(c.salary);
        EXPECT_EQ(game.global.remainingPayment(1), Number::real(c.owed)) << c.what;
    }
}

class Dismissal : public Roster {
  protected:
    // Leaves every test of this fixture with the confirmation open and unanswered. The date, the
    // join date and the salary are those of the first pay case, so 517.5 is owed out of a cash of
    // 1000.
    Dismissal() {
        today(4, 6, 2026, 4);
        People& a = join(1, Number::real(kSalary));
        a.joinSince = DateData{10, 5, 2026};
        a.joinOpenSource = true;
        project.cash = 1000;
        game.finance.initData();
        open();
        press("slot2");
        press("fire");
    }
};

TEST_F(Dismissal, FireAsksWithThePayStillOwed) {
    EXPECT_EQ(person(1).noJoinDelay, 6);  // set before any answer
    // The person keeps only the whole part of 517.5, while the message shows the cents.
    EXPECT_EQ(person(1).remainingSalary, 517);
    ASSERT_EQ(topName(), "ConfirmDialogWindow");
    EXPECT_EQ(
        text("message"),
        "Are you sure you want to fire Adrian?\n\nYou still have to pay his remaining salary for amount "
        "$517.50.");
    EXPECT_EQ(top()->find("ok")->text, "Fire");
    EXPECT_TRUE(screen->pauseGame);
}

TEST_F(Dismissal, ConfirmingPaysBooksAndTurnsHimBackIntoACandidate) {
    press("ok");
    const People& a = person(1);
    // The payment uses the exact amount, not the stored 517: 1000 - 517.5 = 482.5. The books and
    // the status bar must agree with it.
    EXPECT_EQ(project.cash, Number::real(482.5));
    EXPECT_EQ(game.finance.currentFinanceData.salariesExpense, Number::real(517.5));
    EXPECT_EQ(game.finance.currentFinanceData.endBalance, Number::real(482.5));
    EXPECT_EQ(screenText("cash"), "Cash: $482.50");
    EXPECT_EQ(a.remainingSalary, 0);
    EXPECT_FALSE(a.unlocked);
    EXPECT_FALSE(a.joinOpenSource);
    EXPECT_EQ(a.salaryReal, kSalary);  // kept as it was
    EXPECT_EQ(screenText("members_count"), "1");
    ASSERT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(text("text"), "I see..... Wishing you all the best with the project.");
    EXPECT_EQ(text("name"), "Adrian");
    press("ok");

    // Listed again at once, no longer a volunteer, and refusing paid work.
    screen->showFindMembers();
    EXPECT_EQ(text("name"), "Adrian");
    EXPECT_FALSE(enabled("join_free"));
    // He answers with a dialog instead of opening a negotiation, which is why the negotiation
    // pointer stays null.
    press("hire");
    EXPECT_EQ(topName(), "DialogWindow");
    EXPECT_EQ(screen->salaryNegotiation, nullptr);
}

// Asking already changed the person, and cancelling does not undo it: the delay and the noted
// salary stay. Only the money and the membership are untouched.
TEST_F(Dismissal, CancellingKeepsTheMemberButNotHisWelcome) {
    press("cancel");
    const People& a = person(1);
    EXPECT_TRUE(a.unlocked);
    EXPECT_EQ(a.noJoinDelay, 6);
    EXPECT_EQ(a.remainingSalary, 517);
    EXPECT_EQ(project.cash, 1000);
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_FALSE(screen->pauseGame);
}

// The confirmation appears even when nothing is owed, and confirming it must leave the cash and
// the salary expense at zero.
TEST_F(Roster, DismissingAVolunteerMovesNoMoney) {
    join(1, 0);
    game.finance.initData();
    open();
    press("slot2");
    EXPECT_EQ(text("salary"), "$0 per month (volunteer)");
    press("fire");
    EXPECT_EQ(
        text("message"),
        "Are you sure you want to fire Adrian?\n\nYou still have to pay his remaining salary for amount $0.");
    press("ok");
    EXPECT_TRUE(project.cash.identical(0));
    EXPECT_EQ(game.finance.currentFinanceData.salariesExpense, 0);
    EXPECT_FALSE(person(1).unlocked);
}

}  // namespace
}  // namespace qv
