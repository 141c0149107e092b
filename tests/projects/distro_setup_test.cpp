/*
 * Drives the window that sets up a new distribution version through its seven pages: desktop and
 * base, application suites, in-house applications, desktop improvement, developer and workload,
 * version number, schedule. Cost and time are worked out on the way to the developer page from
 * what the earlier pages hold, so paging back and forth has to rebuild them. Suite and base
 * choices go into the project data as they are made and outlast Cancel, while Start assigns the
 * developer and puts the record into development. The last tests go through the main screen, which
 * turns away a second window and a busy team.
 */
#include <gtest/gtest.h>

#include "game/DialogWindow.h"
#include "projects/ProjectLinuxDistro.h"
#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace proj;
using testing::MainScreenFixture;
using testing::ServicesFixture;
using win::ProjectLinuxDistro;

// The player at position 0, as player creation leaves it.
void addPlayer(Global& g, Number workload = 0) {
    // Inserting at the front shifts the whole team by one, so call this before join(), whose
    // positions count with the player at 0.
    People p;
    p.name = "Ana";
    p.isPlayer = true;
    p.index = 0;
    p.unlocked = true;
    p.workload = workload;
    g.peopleArray.insert(g.peopleArray.begin(), p);
}

// A second member of the team.
void join(Global& g, int position, Number workload) {
    // Unlocking puts the member on the team. The workload is the percentage already taken by other
    // work, not what is free.
    People& p = g.peopleArray[static_cast<std::size_t>(position)];
    p.unlocked = true;
    p.workload = workload;
}

// Windows are opened as popups on a bare scene, and the helpers act on whichever window currently
// takes input, so a test reads and presses what a player would.
class DistroSetup : public ::testing::Test, public ServicesFixture {
  protected:
    DistroSetup() {
        addPlayer(game.global);
        // One released desktop unless a test asks for two.
        game.gnomeData.releaseData.versionInt = {40};
        // Names the same desktops as versionInt above, in the same order, and adds the custom
        // level of each. Change the two together.
        project.gnomeDesktopArray = {GnomeDesktopData{40, 0}};
    }

    // The window as the opener leaves it: on top of the scene, pressed as a player presses.
    ProjectLinuxDistro& open(int platform = Platform_X64) {
        return *game.scene.addPopup(std::make_unique<ProjectLinuxDistro>(game, platform));
    }
    // If the scene refuses the press, its reason ends up in the failure message. ASSERT leaves
    // this helper only; the test itself goes on, so the first failure reported is the one to look
    // at.
    void press(const std::string& id) {
        std::string why;
        ASSERT_TRUE(game.scene.press(id, &why)) << why;
    }
    void pressTimes(const std::string& id, int n) {
        for (int i = 0; i < n; ++i) press(id);
    }
    // A missing widget gives a marker text instead of a null access, so the comparison fails with
    // the id in its message.
    std::string screenText(const std::string& id) {
        ui::Widget* w = game.scene.inputTarget()->find(id);
        return w ? w->text : "<no " + id + ">";
    }
    // A missing widget counts as not shown, so an EXPECT_FALSE on this needs a correctly spelled
    // id to mean anything.
    bool shown(const std::string& id) {
        ui::Widget* w = game.scene.inputTarget()->find(id);
        return w && w->shown();
    }
    // The history entry makes the next version a later one, with its lower cost and its version
    // floor. The record's own numbers are kept in step with it.
    void release(const ProjectRef& p, int major, int minor) {
        p->projectHistoryArray.push_back(ProjectHistory{p->name, major, minor, "", ""});
        p->majorVersion = major;
        p->minorVersion = minor;
    }
    // Two released desktop versions, the newer one selected when the window opens.
    void twoDesktops() {
        // Call this before open(), because the window takes its selection from these lists as it
        // opens.
        game.gnomeData.releaseData.versionInt = {40, 50};
        project.gnomeDesktopArray = {GnomeDesktopData{40, 0}, GnomeDesktopData{50, 0}};
    }
    mkt::LinuxDistroData& moobuntu() { return *game.linuxDistroData.ubuntuEntry(); }
};

// Pages count from 0, so four presses lead to page 4, the developer. The player does 1000 points a
// day at full workload, so programming, the largest cost, takes 40000 / 1000 = 40 days, and the
// text adds 20 for the upper end.
TEST_F(DistroSetup, FirstVersionCostsAndTimeToComplete) {
    ProjectLinuxDistro& w = open();
    EXPECT_EQ(screenText("ok"), "Next");
    EXPECT_FALSE(game.scene.inputTarget()->get("back").enabled);
    pressTimes("ok", 4);
    ASSERT_EQ(w.currentPage, 4);
    // Refers to the record's own cost, which the window fills in on the way to this page and not
    // first at Start.
    const Cost& c = project.linuxDistroProject->cost;
    EXPECT_EQ(c.programming, 40000);
    EXPECT_EQ(c.design, 25000);
    EXPECT_EQ(c.writing, 15000);
    EXPECT_EQ(c.minSkillProgramming, 1000);
    EXPECT_EQ(w.timeToComplete, 40);
    EXPECT_EQ(screenText("time_to_complete"), "Time to complete: 40 - 60 days");
    EXPECT_EQ(screenText("workload_value"), "100%");
    EXPECT_EQ(screenText("available_workload"), "Available Workload: 100%");
    EXPECT_EQ(screenText("logic"), "Logic: 1000 XP");
    EXPECT_EQ(game.scene.inputTarget()->get("portrait").image, "images/Zubo.png");

    // Half the workload doubles the plan; the schedule counts from it.
    ASSERT_TRUE(game.scene.slide("workload", 50));
    EXPECT_EQ(screenText("time_to_complete"), "Time to complete: 80 - 100 days");
    // Back to full workload, or the dates below would follow from 80 days instead of 40.
    ASSERT_TRUE(game.scene.slide("workload", 100));
    pressTimes("ok", 2);
    EXPECT_EQ(screenText("ok"), "Start");
    EXPECT_EQ(screenText("alpha_date"), "May 8, 2026");  // pre-alpha lasts 50 days, today the first
    // The following phases take 15, 10 and 5 days, which lead from May 8 to May 23, June 2 and
    // June 7.
    EXPECT_EQ(screenText("beta_date"), "May 23, 2026");
    EXPECT_EQ(screenText("rc_date"), "June 2, 2026");
    EXPECT_EQ(screenText("release_date"), "June 7, 2026");
    const mkt::LinuxDistroData& u = moobuntu();
    EXPECT_EQ(screenText("base_note"),
              "*The upcoming version of Moobuntu is going to be released on " +
                  Global::dateToStr(u.nextReleaseDay, u.nextReleaseMonth, u.nextReleaseYear));
}

// The work alone would take 40 days, but the version cannot be finished before its base. The 100
// days until the base is out plus 15 make 115, the longer of the two.
TEST_F(DistroSetup, BaseUnderDevelopmentHoldsTheVersionBackUntilItIsOut) {
    // The fixture's date is March 20, so 100 days lead to June 28: 11 days left in March, then 30,
    // 31 and 28.
    const DateData due = game.global.dateAddData(100);
    moobuntu().nextReleaseDay = due.day;
    moobuntu().nextReleaseMonth = due.month;
    moobuntu().nextReleaseYear = due.year;
    ProjectLinuxDistro& w = open();
    EXPECT_EQ(screenText("base_status").rfind("     Stable version, released on ", 0), 0u);
    // There are two bases to switch between, 0 for the stable one and 1 for the upcoming one. The
    // choice is stored in the project data at once, not at Start.
    press("base_right");
    EXPECT_EQ(project.distroLastBaseVersion, 1);
    EXPECT_EQ(w.baseReleaseDayCount, 100);
    EXPECT_EQ(screenText("base_status"),
              "     Under development, released on June 28, 2026\n     (100 more days)");
    EXPECT_EQ(screenText("base_version"), "Moobuntu 2026.06");
    EXPECT_EQ(w.baseVersionStr, "Moobuntu 2026.06");  // written into the record at Start
    pressTimes("ok", 4);
    EXPECT_EQ(w.timeToComplete, 115);
    EXPECT_EQ(screenText("time_to_complete"), "Time to complete: 115 - 135 days");

    // Either arrow switches back.
    pressTimes("back", 4);
    press("base_left");
    EXPECT_EQ(project.distroLastBaseVersion, 0);
    EXPECT_EQ(w.baseReleaseDayCount, 0);
}

// The date has to be brought into its real month before the days are counted: from January 32 to
// February 11 is 10 days, and from December 32 to January 5 is 4, with the year changing as well.
TEST_F(DistroSetup, DaysToTheBaseReleaseEndEvenOnePastTheMonthsEnd) {
    const struct {
        int day, month, year;  // today, as the calendar holds it between two days
        int dueDay, dueMonth, dueYear;
        int days;
    } cases[] = {
        {20, 3, 2026, 28, 6, 2026, 100},
        {32, 1, 2026, 11, 2, 2026, 10},  // January 32 is February 1
        {32, 12, 2026, 5, 1, 2027, 4},   // across the year
        {31, 3, 2026, 31, 3, 2026, 0},   // due today
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        game.global.currentDay = c.day;
        game.global.currentMonth = c.month;
        game.global.currentYear = c.year;
        moobuntu().nextReleaseDay = c.dueDay;
        moobuntu().nextReleaseMonth = c.dueMonth;
        moobuntu().nextReleaseYear = c.dueYear;
        // Selects the upcoming base beforehand, since the window built next counts the days while
        // it is constructed. It needs no scene, because nothing is pressed.
        project.distroLastBaseVersion = 1;
        ProjectLinuxDistro w(game, Platform_X64);
        EXPECT_EQ(w.baseReleaseDayCount, c.days);
        EXPECT_NE(w.get("base_status").text.find("(" + std::to_string(c.days) + " more days)"),
                  std::string::npos);
    }
}

// A later version's 32000, 20000 and 12000 plus the improvement's 30000, 15000 and 20000 give
// 62000, 35000 and 32000. Programming is the largest and sets the 62 days.
TEST_F(DistroSetup, SecondVersionWithTheDesktopImprovement) {
    release(project.linuxDistroProject, 1, 0);
    ProjectLinuxDistro& w = open();
    pressTimes("ok", 3);
    EXPECT_EQ(screenText("improve"), "Customize G-Desktop Desktop");
    EXPECT_EQ(screenText("improve_level"), "Level 0");
    EXPECT_EQ(screenText("improve_programming"), "Programming: 30000 XP");
    EXPECT_EQ(screenText("improve_design"), "Design: 15000 XP");
    EXPECT_EQ(screenText("improve_writing"), "Writing: 20000 XP");
    ASSERT_TRUE(game.scene.toggle("improve"));
    press("ok");
    const Cost& c = project.linuxDistroProject->cost;
    EXPECT_EQ(c.programming, 62000);
    EXPECT_EQ(c.design, 35000);
    EXPECT_EQ(c.writing, 32000);
    EXPECT_TRUE(w.gnomeDesktopImprove);
    EXPECT_EQ(w.timeToComplete, 62);

    // The tick survives paging back past its page and forward again.
    pressTimes("back", 3);
    // The three steps back led from page 4 to page 1; two forward reach page 3 again, where the
    // box is.
    pressTimes("ok", 2);
    EXPECT_TRUE(w.get("improve").checked);
    press("ok");
    // Still 62000 and not 92000: entering the developer page works the cost out afresh instead of
    // adding to the previous result.
    EXPECT_EQ(c.programming, 62000);

    // Unticked, a later version costs four fifths of the first.
    press("back");
    ASSERT_TRUE(game.scene.toggle("improve"));
    press("ok");
    EXPECT_EQ(c.programming, 32000);
    EXPECT_EQ(c.design, 20000);
    EXPECT_EQ(c.writing, 12000);
    EXPECT_FALSE(w.gnomeDesktopImprove);
}

// At custom level 4 a desktop can't be improved further. A box ticked for desktop 50 must not
// carry over to 40, where the player can neither see nor untick it, so both the cost and the
// started record have to be without the improvement.
TEST_F(DistroSetup, CustomLevelFourHidesTheBoxAndClearsTheFlag) {
    twoDesktops();
    project.gnomeDesktopArray[0].CustomLevel = 4;
    ProjectLinuxDistro& w = open();
    EXPECT_EQ(w.selectedGnomeVersion(), 50);
    pressTimes("ok", 3);
    ASSERT_TRUE(shown("improve"));
    ASSERT_TRUE(game.scene.toggle("improve"));
    press("ok");
    EXPECT_TRUE(w.gnomeDesktopImprove);

    // Back to the first page for the desktop version whose level is used up.
    pressTimes("back", 4);
    press("desktop_version_left");
    EXPECT_EQ(screenText("desktop_version"), "40");
    pressTimes("ok", 3);
    EXPECT_FALSE(shown("improve"));
    EXPECT_EQ(screenText("improve_level"), "Level 4");
    press("ok");
    // The plain cost of a first version; 70000 would mean that the hidden tick still counted.
    EXPECT_EQ(project.linuxDistroProject->cost.programming, 40000);
    pressTimes("ok", 2);
    press("ok");  // Start
    EXPECT_FALSE(project.linuxDistroProject->devData.gnomeDesktopImprove);
    EXPECT_EQ(project.linuxDistroProject->gnomeVer, 40);
}

TEST_F(DistroSetup, DesktopVersionArrowsWrapAndShowOnlyWithAChoice) {
    // Built while one desktop is released, so it has nothing to choose from. It stays outside the
    // scene, which is why it is read through get() and not with the screen helpers.
    ProjectLinuxDistro w1(game, Platform_X64);
    EXPECT_FALSE(w1.get("desktop_version_left").visible);
    EXPECT_EQ(w1.get("desktop_version").text, "40");

    twoDesktops();
    ProjectLinuxDistro& w = open();
    EXPECT_TRUE(shown("desktop_version_left"));
    press("desktop_version_right");  // from the last to the first
    EXPECT_EQ(w.selectedGnomeVersion(), 40);
    press("desktop_version_left");  // from the first to the last
    EXPECT_EQ(w.selectedGnomeVersion(), 50);
}

// A suite adds its own size when switched to popular apps: 1200 for the developer tools, 40 for
// music, 3000 for all five, on top of 1800. The text divides by 1000 and drops trailing zeros, so
// 3000 reads 3 GB and 1840 reads 1.84 GB.
TEST_F(DistroSetup, IsoSizeFollowsThePopularSuites) {
    const struct {
        std::vector<std::string> popular;
        int megabytes;
        const char* shown;
    } cases[] = {
        {{}, 1800, "File ISO size: 1.8 GB"},
        {{"developer_tools"}, 3000, "File ISO size: 3 GB"},
        {{"office", "graphics", "music", "developer_tools", "games"}, 4800, "File ISO size: 4.8 GB"},
        {{"music"}, 1840, "File ISO size: 1.84 GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.megabytes);
        // Reset for each row, because the arrows store their choices even when Cancel follows, and
        // the suites of earlier rows would add to the size.
        project.distroLastAppsData = AppsData{};
        ProjectLinuxDistro& w = open();
        press("ok");
        EXPECT_EQ(screenText("office"), "Simple Apps Only");
        for (const std::string& suite : c.popular) press(suite + "_right");
        EXPECT_EQ(w.totalISO, c.megabytes);
        EXPECT_EQ(screenText("iso_size"), c.shown);
        press("cancel");
    }
    // The last choice was stored as it was made, so Cancel keeps it for next time.
    EXPECT_EQ(project.distroLastAppsData.music, 1);
    ProjectLinuxDistro& w = open();
    EXPECT_EQ(w.totalISO, 1840);
    EXPECT_EQ(w.get("music").text, "Popular Apps");
    press("ok");
    press("music_left");
    EXPECT_EQ(project.distroLastAppsData.music, 0);
}

// The lowest version allowed is one minor step above the latest release. After 2.3, going down
// from 3.0 lands on 2.4, where both left arrows disappear because nothing lower is allowed. Going
// up a major version keeps the minor number, so 2.4 becomes 3.4. Without a release the floor is
// 0.1, not 0.0.
TEST_F(DistroSetup, VersionRule) {
    struct Press {
        const char* button;
        const char* version;
        bool majorLeft, minorLeft;
    };
    const struct {
        int releasedMajor, releasedMinor;  // -1: no release yet
        const char* defaultVersion;
        std::vector<Press> presses;
    } cases[] = {
        {2,
         3,
         "3.0",
         {{"major_left", "2.4", false, false},
          {"minor_right", "2.5", false, true},
          {"minor_left", "2.4", false, false},
          {"major_right", "3.4", true, true}}},
        {-1,
         0,
         "1.0",
         {{"major_left", "0.1", false, false},
          {"minor_right", "0.2", false, true},
          {"major_right", "1.2", true, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultVersion);
        ProjectRef p = project.linuxDistroProject;
        // An empty history stands for no release yet. Clearing it keeps the release of the first
        // case out of the second.
        p->projectHistoryArray.clear();
        if (c.releasedMajor >= 0) release(p, c.releasedMajor, c.releasedMinor);
        open();
        pressTimes("ok", 5);
        EXPECT_EQ(screenText("version"), c.defaultVersion);
        EXPECT_TRUE(shown("major_left"));
        EXPECT_FALSE(shown("minor_left"));
        if (c.releasedMajor >= 0) {
            EXPECT_TRUE(shown("version_note"));
            EXPECT_EQ(screenText("version_note"),
                      "Latest version: 2.3.\nNew version number can't be lower than previous version.");
        } else {
            EXPECT_FALSE(shown("version_note"));
        }
        // The presses build on each other, so a row's expected version depends on the rows before
        // it.
        for (const Press& step : c.presses) {
            SCOPED_TRACE(step.button);
            press(step.button);
            EXPECT_EQ(screenText("version"), step.version);
            EXPECT_EQ(shown("major_left"), step.majorLeft);
            EXPECT_EQ(shown("minor_left"), step.minorLeft);
        }
        press("cancel");
    }
}

// The page tells three states apart: nothing finished, nothing that fits the selected desktop, and
// a list. A component is listed from level 1, with the level as its major version, so level 2
// reads 2.0. One built for a newer desktop fits as well: the store made for 60 is listed for 50.
TEST_F(DistroSetup, InHouseApplicationsPage) {
    twoDesktops();
    // Builds a fresh window for each look, so the text reflects the records as they stand at that
    // moment.
    auto page3 = [&] {
        ProjectLinuxDistro w(game, Platform_X64);
        w.showPage(2);
        return std::make_pair(w.get("inhouse_title").text, w.get("inhouse_list").text);
    };
    auto [title, none] = page3();
    EXPECT_EQ(title, "List of In-house applications that compatible with G-Desktop 50:");
    EXPECT_EQ(none, "No in-house application is finished yet.");

    // The distribution itself, started for the older desktop, counts as not compatible.
    start(project.linuxDistroProject)->gnomeVer = 40;
    EXPECT_EQ(page3().second, "No in-house application is compatible with G-Desktop 50.");

    ProjectRef themes = start(project.themesProjectInfo);
    themes->gnomeVer = 50;
    themes->level = 2;
    ProjectRef dock = start(project.dockPanelProjectInfo);
    dock->gnomeVer = 50;  // started, never released: no line
    ProjectRef store = start(project.appStoreProjectInfo);
    store->gnomeVer = 60;
    store->level = 1;
    EXPECT_EQ(page3().second, "- Modern Themes version: 2.0\n- App Store version: 1.0\n");
}

// Once the other desktop can be chosen, its own version, 2.0, takes the place of the G-Desktop
// number and the version arrows disappear, as there is just one to use. The kind is written into
// the distribution's record as soon as an arrow is pressed, before Start.
TEST_F(DistroSetup, DesktopKindOffersTheModernDesktopOnceReleased) {
    ProjectLinuxDistro& first = open();
    EXPECT_FALSE(shown("desktop_left"));
    EXPECT_EQ(screenText("desktop_kind"), "G-Desktop");
    (void)first;
    press("cancel");

    ProjectRef modern = project.projectDesktopEnvironment;
    modern->devData.isActive = true;
    modern->majorVersion = 2;
    modern->minorVersion = 0;
    open();
    ASSERT_TRUE(shown("desktop_left"));
    press("desktop_right");
    EXPECT_EQ(project.linuxDistroProject->desktopType, Desktop_Custom);
    EXPECT_EQ(screenText("desktop_kind"), "Modern Desktop");
    EXPECT_EQ(screenText("desktop_version"), "2.0");
    EXPECT_FALSE(shown("desktop_version_left"));
    press("desktop_left");
    EXPECT_EQ(project.linuxDistroProject->desktopType, Desktop_Gnome);
    EXPECT_EQ(screenText("desktop_kind"), "G-Desktop");
    EXPECT_EQ(screenText("desktop_version"), "40");
}

// With 95 % taken a person is left out, with 85 % still offered. The list holds positions in the
// people array, not the people. The free 15 % limits both the slider and the pace: 15 % of 1000 is
// 150 a day, so 40000 takes 266 days without the fraction.
TEST_F(DistroSetup, DeveloperPageOffersOnlyWhoCanTakeTheWork) {
    Global& g = game.global;
    g.peopleArray[0].workload = 95;  // too busy to be offered
    join(g, 3, 85);                  // 15 % left
    join(g, 7, 0);
    ProjectLinuxDistro& w = open();
    EXPECT_EQ(w.availablePeopleArray, (std::vector<int>{3, 7}));
    pressTimes("ok", 4);
    EXPECT_EQ(screenText("person_name"), g.peopleArray[3].name);
    EXPECT_EQ(game.scene.inputTarget()->get("portrait").image,
              "images/members/" + g.peopleArray[3].name + ".png");
    EXPECT_EQ(screenText("available_workload"), "Available Workload: 15%");
    EXPECT_EQ(game.scene.inputTarget()->get("workload").max, 15);
    EXPECT_EQ(w.timeToComplete, 266);  // 40000 at 150 a day
    press("person_left");              // from the first to the last
    EXPECT_EQ(screenText("person_name"), g.peopleArray[7].name);
    EXPECT_EQ(w.timeToComplete, 40);
    press("person_right");
    EXPECT_EQ(screenText("person_name"), g.peopleArray[3].name);
}

// Walks the whole window on ARM and checks what Start leaves behind: a filled record, the work
// booked on the member, and the project moved to the front of the active list. Programming costs
// 40000 plus 30000 for the improvement; at 60 % workload that is 70000 / 600, so 116 whole days.
TEST_F(DistroSetup, StartWritesTheRecordAndPutsItIntoDevelopment) {
    Global& g = game.global;
    join(g, 5, Number::real(20.5));
    int oks = 0;
    Subscription sub = game.signals.projectLinuxDistro_OK_button_pressed_signal.subscribe([&] { ++oks; });
    open(Platform_ARM);
    EXPECT_EQ(screenText("platform"), "ARM");
    EXPECT_EQ(screenText("base_name"), "Moobuntu for Strawberry Pi");
    EXPECT_EQ(screenText("base_version_caption"), "     Moobuntu Version:");
    ASSERT_TRUE(game.scene.type("name", "Berry"));
    press("ok");
    // Popular games add 1400 to the basic 1800, which makes the 3200 checked below.
    press("games_right");
    pressTimes("ok", 2);
    ASSERT_TRUE(game.scene.toggle("improve"));
    EXPECT_EQ(screenText("improve"), "Customize xfsea-Destop Desktop");
    pressTimes("ok", 1);
    press("person_right");  // the member at position 5
    ASSERT_TRUE(game.scene.slide("workload", 60));
    pressTimes("ok", 2);
    press("ok");  // Start

    ProjectRef p = project.linuxDistroARMProject;
    const DevData& d = p->devData;
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_EQ(p->name, "Berry for Strawberry Pi");
    EXPECT_EQ(p->majorVersion, 1);
    EXPECT_EQ(p->minorVersion, 0);
    EXPECT_EQ(p->gnomeVer, 40);
    EXPECT_EQ(d.currentPhase, Phase_PreAlpha);
    EXPECT_EQ(d.progress, 0);
    EXPECT_EQ(d.alphaDayCount, 116);  // 70000 at 600 a day
    EXPECT_EQ(d.totalISO, 3200);
    EXPECT_EQ(d.startDate, "March 20, 2026");
    EXPECT_TRUE(d.gnomeDesktopImprove);
    EXPECT_EQ(d.projectMember.peopleIndex, 5);
    EXPECT_TRUE(d.projectMember.workloadAllocated.identical(Number::real(60)));
    // The new share is added to what the member already carries: 20.5 + 60 = 80.5. The half must
    // not be rounded away.
    EXPECT_TRUE(g.peopleArray[5].workload.identical(Number::real(80.5)));
    EXPECT_TRUE(d.isActive);
    ASSERT_FALSE(project.activeProjectArray.empty());
    EXPECT_EQ(project.activeProjectArray.front(), p);
    // Start moves the record from one list to the other; it must not remain in both.
    EXPECT_EQ(std::count(project.projectArray.begin(), project.projectArray.end(), p), 0);

    // A later version runs the same setup on the same record without moving it again.
    start(project.notepadProjectInfo);
    // Imitates a finished version: nobody assigned, the phase handed off and 1.0 in the history.
    // The notepad project started above makes sure that the active list holds more than this one
    // record.
    p->devData.projectMember.peopleIndex = -1;
    p->devData.currentPhase = Phase_HandedOff;
    release(p, 1, 0);
    open(Platform_ARM);
    // The name field leaves out the platform suffix, and Start appends it again. Otherwise the
    // suffix would be repeated with each new version.
    EXPECT_EQ(screenText("name"), "Berry");
    pressTimes("ok", 6);
    press("ok");
    EXPECT_EQ(p->name, "Berry for Strawberry Pi");
    // No version arrow was pressed, so Start takes the default, the next major version after 1.0.
    EXPECT_EQ(p->majorVersion, 2);
    EXPECT_EQ(std::count(project.activeProjectArray.begin(), project.activeProjectArray.end(), p), 1);
    EXPECT_EQ(project.activeProjectArray.front(), p);
}

// March 32 is April 1. Copied straight from the calendar, the record would hold a day that does
// not exist.
TEST_F(DistroSetup, StartRecordsTheRealDayWhenTheCalendarStandsPastTheMonthsEnd) {
    game.global.currentDay = 32;
    game.global.currentMonth = 3;
    open();
    pressTimes("ok", 6);
    press("ok");
    EXPECT_EQ(project.linuxDistroProject->devData.startDate, "April 1, 2026");
}

// After Cancel the record is still inactive, the active list empty and the player's workload 0,
// since booking the work is left to Start.
TEST_F(DistroSetup, CancelKeepsTheChoicesMadeButStartsNothing) {
    int cancels = 0;
    Subscription sub =
        game.signals.projectLinuxDistro_Cancel_button_pressed_signal.subscribe([&] { ++cancels; });
    // The base release decides a released version's daily user growth: opening the window and
    // cancelling must not rewrite it.
    project.linuxDistroProject->devData.baseVersionStr = "Moobuntu 2025.10";
    // Selects the upcoming base, which differs from the one in the record, so a write during
    // opening would show up in the comparison below.
    project.distroLastBaseVersion = 1;
    open();
    press("cancel");
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(game.scene.hasPopups());
    EXPECT_EQ(project.linuxDistroProject->devData.baseVersionStr, "Moobuntu 2025.10");
    EXPECT_FALSE(project.linuxDistroProject->devData.isActive);
    EXPECT_TRUE(project.activeProjectArray.empty());
    EXPECT_EQ(game.global.peopleArray[0].workload, 0);
}

// For what the main screen adds around the window: refusing to open it, keeping track of it, and
// stopping and resuming the clock.
class DistroSetupScreen : public ::testing::Test, public MainScreenFixture {};

// With 90 % taken the player has too little left to be offered as developer, and no one else has
// been added here, so the window would have nobody to choose from.
TEST_F(DistroSetupScreen, BusyTeamGetsTheMessageInsteadOfTheWindow) {
    addPlayer(game.global, 90);
    screen->showProjectLinuxDistro(Platform_X64, false);
    EXPECT_EQ(screen->projectLinuxDistro, nullptr);
    ASSERT_NE(screen->dialogWindow, nullptr);
    EXPECT_EQ(game.scene.inputTarget()->name(), "DialogWindow");
}

// The screen keeps a pointer to the open window and clears it on closing. A second request leaves
// the first window in place, even when it asks for the other platform.
TEST_F(DistroSetupScreen, OpensOnceAndResumesTheClockOnStartOrCancel) {
    addPlayer(game.global);
    screen->isGameStarted = true;
    screen->showProjectLinuxDistro(Platform_ARM, true);
    win::ProjectLinuxDistro* w = screen->projectLinuxDistro;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->linuxProject, project.linuxDistroARMProject);
    EXPECT_TRUE(screen->pauseGame);
    screen->showProjectLinuxDistro(Platform_X64, false);
    EXPECT_EQ(screen->projectLinuxDistro, w);
    // The main screen and one popup; a second setup window would make it three.
    EXPECT_EQ(game.scene.visibleWindows().size(), 2u);

    ASSERT_TRUE(game.scene.press("cancel"));
    EXPECT_EQ(screen->projectLinuxDistro, nullptr);
    EXPECT_FALSE(screen->pauseGame);

    // Read after Cancel, so the later comparison covers one opening and its seven presses, which
    // together may add a single click.
    const int clicks = audio.clicks;
    screen->showProjectLinuxDistro(Platform_X64, false);
    // Six presses turn the pages and the seventh is Start, which works here with the defaults
    // alone.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(game.scene.press("ok"));
    EXPECT_EQ(screen->projectLinuxDistro, nullptr);
    EXPECT_FALSE(screen->pauseGame);
    EXPECT_EQ(audio.clicks, clicks + 1);
    EXPECT_EQ(screen->underDevCount, 1);
}

}  // namespace
}  // namespace qv
