/*
 * Checks that bad save files, failed writes and windows still open at closing time leave the
 * player with a usable save. Broken files are mostly edits of one cached rich save, and each is
 * read over a new game that must stay as it was. The failed-save fixture first makes a good save,
 * so a later failure can be judged by whether the old bytes are still there. The window-close
 * tests save with a popup open and look at the result in a second game. The tables hold functions
 * instead of texts, so a file is built only when its test runs.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <functional>
#include <nlohmann/json.hpp>

#include "RichGame.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;
using test::TempDir;
using test::TestGame;

// The rich game is played once, on the first call, and its text is kept for the later ones.
// Callers get a copy, so their changes do not reach the kept text.
std::string savedRichGame() {
    static const std::string text = [] {
        TempDir dir;
        TestGame t(dir.path(), 21);
        test::makeRichGame(t, 40);
        return t.text();
    }();
    return text;
}

// Wraps an edit into a function that does nothing until it is called. Each call parses the kept
// save afresh, so one entry's edit cannot show up in another, and no game is played while the
// table below is being set up before main. The edit is captured by value because the returned
// function outlives the parameter.
std::function<std::string()> edited(std::function<void(Json&)> edit) {
    return [edit] {
        Json file = Json::parse(savedRichGame());
        edit(file);
        return file.dump();
    };
}

struct Hostile {
    // Also becomes the test's name once other characters are replaced, so two entries must not
    // differ in punctuation alone.
    const char* name;
    std::function<std::string()> text;
    SaveFlaw flaw = SaveFlaw::None;  // the kind the title screen names, where it matters
};
// GoogleTest finds this by argument-dependent lookup and prints the name in messages, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Hostile& h, std::ostream* os) {
    *os << h.name;
}

// Entries that name no flaw have only to be refused. Where a flaw is given, the reader must also
// report exactly that one.
const Hostile hostileFiles[] = {
    {"empty", [] { return std::string(); }},
    {"truncated", [] { return savedRichGame().substr(0, savedRichGame().size() / 2); }},
    {"not json", [] { return std::string("this is not a saved game\n"); }},
    {"binary",
     [] {
         // As 37 is odd, every run of 256 steps yields each byte value once, beginning with 0, 37
         // and 74. The text therefore holds zero bytes and sequences that are not valid UTF-8.
         std::string s;
         for (int i = 0; i < 4096; ++i) s += static_cast<char>(i * 37 % 256);
         return s;
     }},
    {"top level array", [] { return std::string("[{\"global\": {}}]"); }},
    {"deep nesting", [] { return std::string(200000, '[') + std::string(200000, ']'); }},
    {"deep objects",
     [] {
         // None of the objects is closed, so the text is both very deep and cut short. A parser
         // that calls itself for each level could run out of stack before it reached the end.
         std::string s = "{\"global\": {\"currentDay\": ";
         for (int i = 0; i < 100000; ++i) s += "{\"a\": ";
         return s;
     }},
    {"section of the wrong kind", edited([](Json& f) { f["global"] = 5; })},
    {"nested value", edited([](Json& f) {
         // A braced key and value make an object, so the day becomes {"day": 1} where a plain
         // number belongs.
         f["global"]["currentDay"] = Json{{"day", 1}};
     })},
    {"true/false value", edited([](Json& f) { f["global.people1"]["unlocked"] = true; })},
    {"null value", edited([](Json& f) { f["project"]["cash"] = nullptr; })},
    {"empty object", [] { return std::string("{}"); }},
    {"people count of a billion", edited([](Json& f) { f["global.people"]["count"] = 1000000000; })},
    {"people count missing", edited([](Json& f) { f["global.people"].erase("count"); })},
    {"people count short", edited([](Json& f) { f["global.people"]["count"] = 23; })},
    {"negative count", edited([](Json& f) { f["finance"]["count"] = -1; })},
    {"count past the file's sections", edited([](Json& f) { f["news"]["count"] = 90000; })},
    {"history count of a billion",
     edited([](Json& f) { f["project.activeProject1.projectHistory"]["count"] = 1000000000; })},
    {"desktop versions count of a billion",
     edited([](Json& f) { f["gnome"]["versionIntCount"] = 1000000000; })},
    {"more desktop versions than kept", edited([](Json& f) {
         // All three counted sections are present, so the count agrees with the file and the entry
         // tests the limit on versions, not a section that cannot be found.
         f["gnome"]["versionIntCount"] = 3;
         f["gnome0"] = {{"versionInt", 40}};
         f["gnome1"] = {{"versionInt", 50}};
         f["gnome2"] = {{"versionInt", 60}};
     })},
    {"person at the wrong place", edited([](Json& f) { f["global.people5"]["index"] = 9; })},
    {"member outside the people list",
     edited([](Json& f) { f["project.activeProject0.devData.projectMember"]["peopleIndex"] = 24; })},
    {"member below none",
     edited([](Json& f) { f["research.active1.devData.projectMember"]["peopleIndex"] = -2; })},
    {"project outside the catalog", edited([](Json& f) { f["project.project0"]["index"] = 18; })},
    {"negative project", edited([](Json& f) { f["project.activeProject0"]["index"] = -1; })},
    {"research outside the catalog", edited([](Json& f) { f["research.available0"]["index"] = 6; })},
    {"project in no group", edited([](Json& f) { f["project.project2"]["groupIndex"] = 4; })},
    {"project in no phase", edited([](Json& f) { f["project.activeProject0.devData"]["currentPhase"] = 7; })},
    {"research in no phase", edited([](Json& f) { f["research.active0.devData"]["currentPhase"] = -1; })},
    {"schedule outside the market",
     edited([](Json& f) { f["linuxDistroData.releaseFedora"]["index"] = 11; })},
    {"month thirteen", edited([](Json& f) { f["global"]["currentMonth"] = 13; })},
    {"day zero", edited([](Json& f) { f["global"]["currentDay"] = 0; })},
    {"weekday seven", edited([](Json& f) { f["global"]["currentDayOfTheWeek"] = 7; })},
    {"join date far away", edited([](Json& f) { f["global.people3.joinSince"]["day"] = -1000000; })},
    {"integer past every bound",
     edited([](Json& f) { f["global.people1.skill"]["programming"] = 5000000000LL; })},
    {"huge whole real", edited([](Json& f) { f["global.people1.skill"]["design"] = 1e18; })},
    {"number past every bound", edited([](Json& f) { f["project"]["cash"] = 1e300; })},
    {"a billion releases", edited([](Json& f) { f["project.activeProject0"]["level"] = 1000000000; })},
    {"a billion custom levels",
     edited([](Json& f) { f["project.gnomeDesktop0"]["CustomLevel"] = 1000000000; })},
    {"more users than the world", edited([](Json& f) { f["project.activeProject1"]["activeUser"] = 1e12; })},
    {"icon outside the images", edited([](Json& f) { f["project.project0"]["icon"] = "/etc/passwd"; })},
    {"icon climbing out",
     edited([](Json& f) { f["linuxDistroData.main0"]["icon"] = "images/../../secret.png"; })},
    {"portrait climbing out", edited([](Json& f) { f["global.people4"]["name"] = "../../x"; })},
    {"more months of users than kept", edited([](Json& f) { f["history.activeUser"]["count"] = 13; })},
    {"a month of users in no month", edited([](Json& f) { f["history.activeUser0"]["month"] = 13; })},
    {"fewer users than none", edited([](Json& f) { f["history.activeUser0"]["activeUser"] = -5; })},
    // Structurally broken: each of these read as a game nobody played.
    {"no active projects", edited([](Json& f) { f["project.activeProject"]["count"] = 0; })},
    {"a project left out", edited([](Json& f) {
         // The count is lowered along with the sections, so the list agrees with itself and the
         // flaw is a project that appears nowhere. With a count of 12, "project.project11" and
         // everything beginning "project.project11." go.
         const int n = f["project.project"]["count"];
         f["project.project"]["count"] = n - 1;
         // Erasing invalidates the iterator, so the loop has no step of its own and goes on from
         // what erase returns.
         for (auto it = f.begin(); it != f.end();) {
             const std::string last = "project.project" + std::to_string(n - 1);
             it = it.key() == last || it.key().rfind(last + ".", 0) == 0 ? f.erase(it) : std::next(it);
         }
     }),
     SaveFlaw::Missing},
    {"a project twice",
     edited([](Json& f) { f["project.project0"]["index"] = f["project.activeProject0"]["index"]; })},
    {"a research twice",
     edited([](Json& f) { f["research.available0"]["index"] = f["research.active0"]["index"]; })},
    {"a flipped bit in a section name", edited([](Json& f) {
         // The letters l and m differ in their lowest bit alone. The file now both lacks a section
         // and holds an unknown one, and Missing is the flaw that must be reported.
         f["global.people3.skilm"] = f["global.people3.skill"];
         f.erase("global.people3.skill");
     }),
     SaveFlaw::Missing},
    {"a section the game never writes", edited([](Json& f) {
         // Nothing is lost here and one section is too many, hence Damaged and not Missing.
         f["global.people30"] = Json{{"name", "x"}};
     }),
     SaveFlaw::Damaged},
    {"no calendar", edited([](Json& f) { f.erase("global"); }), SaveFlaw::Missing},
    {"no player section", edited([](Json& f) { f.erase("global.people0"); }), SaveFlaw::Missing},
    {"no ledger count", edited([](Json& f) { f["finance"].erase("count"); }), SaveFlaw::Missing},
    {"a list element missing", edited([](Json& f) { f.erase("global.people7.joinSince"); }),
     SaveFlaw::Missing},
    {"a text in a number", edited([](Json& f) { f["global.people2"]["workload"] = "40"; }),
     SaveFlaw::Damaged},
    {"a fraction in an integer", edited([](Json& f) { f["global.people2.skill"]["design"] = 40.5; }),
     SaveFlaw::Damaged},
    {"a number in a text", edited([](Json& f) { f["project.activeProject1"]["name"] = 5; }),
     SaveFlaw::Damaged},
    {"a fraction in a flag", edited([](Json& f) { f["global.people1"]["unlocked"] = 1.5; }),
     SaveFlaw::Damaged},
    {"a text in a flag", edited([](Json& f) { f["global.people1"]["unlocked"] = "1"; }), SaveFlaw::Damaged},
    {"two players", edited([](Json& f) { f["global.people5"]["isPlayer"] = 1; })},
    {"no player first", edited([](Json& f) { f["global.people0"]["isPlayer"] = 0; })},
    {"a negative workload", edited([](Json& f) { f["global.people3"]["workload"] = -50; }),
     SaveFlaw::Impossible},
    {"a workload past full",
     edited([](Json& f) { f["project.activeProject0.devData.projectMember"]["workloadAllocated"] = 150.0; })},
    {"a name of 20 MB", edited([](Json& f) { f["global.people0"]["name"] = std::string(20u << 20, 'a'); }),
     SaveFlaw::TooMuch},
    {"a name longer than typed",
     edited([](Json& f) { f["project.activeProject1"]["name"] = std::string(200, 'a'); }), SaveFlaw::TooMuch},
    {"six news", edited([](Json& f) {
         // Six sections are really written to go with the count of 6, so the refusal is about the
         // number of news and not about absent records.
         for (int i = 0; i < 6; ++i) f["news" + std::to_string(i)] = f["news0"];
         f["news"]["count"] = 6;
     }),
     SaveFlaw::TooMuch},
    {"thirteen closed months", edited([](Json& f) {
         // Copies of the current month serve as closed months, so each record is well formed and
         // only their number is out of bounds.
         for (int i = 0; i < 13; ++i) f["finance" + std::to_string(i)] = f["finance.current"];
         f["finance"]["count"] = 13;
     }),
     SaveFlaw::TooMuch},
    {"ten competitors", edited([](Json& f) {
         // The section goes together with the count, so main0 to main9 form a complete list that
         // is merely one competitor short.
         f.erase("linuxDistroData.main10");
         f["linuxDistroData.main"]["count"] = 10;
     })},
    {"counts of 100000",
     edited([](Json& f) { f["project.activeProject1.projectHistory"]["count"] = 100000; }),
     SaveFlaw::TooMuch},
};

class HostileFile : public ::testing::TestWithParam<Hostile> {};

// Writes the broken text where the save belongs, starts a new game and tries to read. The read
// must fail with a message, leave the file's bytes alone and leave the game's store equal to the
// one taken just before.
TEST_P(HostileFile, IsRefusedLeavingTheFileAndTheNewGameAlone) {
    TempDir dir;
    TestGame t(dir.path(), 8);
    const std::string text = GetParam().text();
    test::writeFile(t.game.files.savePath(), text);
    t.start();
    // Taken after the start and before the read, so any section the reader applied before it
    // refused the file would show up in the last comparison.
    const Store newGame = t.store();

    EXPECT_FALSE(t.game.files.read()) << "accepted";
    EXPECT_FALSE(t.game.files.lastError().empty());
    // None stands for "not checked" here; it does not mean that the reader should report None.
    if (GetParam().flaw != SaveFlaw::None) {
        EXPECT_EQ(t.game.files.lastReadFlaw(), GetParam().flaw) << t.game.files.lastError();
    }
    EXPECT_EQ(test::readFile(t.game.files.savePath()), text);
    EXPECT_EQ(t.store(), newGame) << "the refused file changed the game";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(hostileFiles),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             std::string n = info.param.name;
                             for (char& c : n) {
                                 // GoogleTest accepts only letters, digits and underscores in
                                 // parameter names, so "true/false value" becomes
                                 // "true_false_value". The cast is needed because isalnum is
                                 // undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return n;
                         });

TEST(SaveSafety, TheEditedFilesStartFromOneThatReads) {
    TempDir dir;
    TestGame t(dir.path(), 8);
    t.start();
    // An edit that changes nothing goes through the same parse and dump as the broken files. If
    // this text were refused, the refusals above would prove nothing about their edits.
    EXPECT_TRUE(t.game.files.readText(edited([](Json&) {})())) << t.game.files.lastError();
}

TEST(SaveSafety, AFileTooLargeOrNotAFileIsNotRead) {
    TempDir dir;
    TestGame t(dir.path(), 8);
    t.start();
    std::string big = savedRichGame();
    // Blanks between JSON tokens do not change the content, so this is still the same saved game.
    // It is refused for its size, which the added blanks alone bring to the limit.
    big.insert(big.size() - 2, std::string(Files::maxFileBytes, ' '));
    test::writeFile(t.game.files.savePath(), big);
    EXPECT_FALSE(t.game.files.read());

    std::filesystem::remove(t.game.files.savePath());
    EXPECT_FALSE(t.game.files.hasSave());
    EXPECT_FALSE(t.game.files.read());
    // A directory at the save's path exists but is no file, so a check for mere existence would
    // wrongly report a save.
    std::filesystem::create_directory(t.game.files.savePath());
    EXPECT_FALSE(t.game.files.hasSave());
    EXPECT_FALSE(t.game.files.read());
}

class FailedSave : public ::testing::Test {
  protected:
    // Leaves a good save on disk and a game that has moved on by thirty days. The last check
    // matters: if the new text equalled the old one, a kept file could not be told from an
    // overwritten one.
    void SetUp() override {
        test::makeRichGame(t, 10);
        ASSERT_TRUE(t.game.files.save());
        previous = test::readFile(t.game.files.savePath());
        t.playDays(30);
        ASSERT_NE(t.text(), previous);
    }
    // Tries one more save under whatever obstacle the test has set up. It must fail with a
    // message, and the earlier save must be there byte for byte.
    void expectPreviousSaveKept() {
        EXPECT_FALSE(t.game.files.save());
        EXPECT_FALSE(t.game.files.lastError().empty());
        EXPECT_EQ(test::readFile(t.game.files.savePath()), previous);
    }

    TempDir dir;
    TestGame t{dir.path(), 12};
    std::string previous;
};

// The temporary name is taken by a directory that is not empty. Opening it for writing fails, and
// std::filesystem::remove takes away only empty directories.
TEST_F(FailedSave, TheTemporaryFileCannotBeMade) {
    // Something that cannot be cleared away stands where the new save is written first.
    std::filesystem::create_directories(t.game.files.savePath() + ".tmp/inside");
    expectPreviousSaveKept();
}

TEST_F(FailedSave, TheDirectoryIsReadOnly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only directories";
    // Without write permission no entry can be made or renamed in the directory. Read and execute
    // stay, as the helper still has to open the earlier save to compare it.
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    expectPreviousSaveKept();
}

TEST_F(FailedSave, TheDiskIsFull) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "no file size limit under WebAssembly";
#endif
    // A file size limit fails the write the way a full disk does, for root too.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write passes the limit. Once it is ignored,
    // the write returns an error that the save can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard one stays as it was, so an ordinary user can raise
    // the soft limit again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The helper uses expectations that do not end the test, so the limit and the handler are put
    // back even when one of them fails.
    expectPreviousSaveKept();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // Part of the new save may have been written before the limit was hit, and that remainder must
    // be cleared away.
    EXPECT_FALSE(std::filesystem::exists(t.game.files.savePath() + ".tmp"));
}

TEST_F(FailedSave, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
    const auto victim = dir.path() / "victim.txt";
    test::writeFile(victim, "keep me");
    // Opening the temporary name for writing would follow the link and overwrite its target. The
    // save has to succeed all the same, with the target's text unchanged.
    std::filesystem::create_symlink(victim, t.game.files.savePath() + ".tmp");
    EXPECT_TRUE(t.game.files.save()) << t.game.files.lastError();
    EXPECT_EQ(test::readFile(victim), "keep me");
    EXPECT_EQ(test::readFile(t.game.files.savePath()), t.text());
}

TEST_F(FailedSave, ASuccessfulSaveReplacesTheOldFileAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(t.game.files.save()) << t.game.files.lastError();
    EXPECT_EQ(test::readFile(t.game.files.savePath()), t.text());
    EXPECT_FALSE(std::filesystem::exists(t.game.files.savePath() + ".tmp"));
}

TEST(SaveSafety, NoDataDirectoryMeansNoSave) {
    TempDir dir;
    test::RestartableRandom random(1);
    FixedDate date(2026, 3, 20);
    SilentAudio audio;
    Game game(GamePorts{random, date, audio, ""});
    EXPECT_FALSE(game.files.save());
    EXPECT_FALSE(game.files.hasSave());
    EXPECT_FALSE(game.files.read());
}

TEST(SaveSafety, AMissingDataDirectoryIsMade) {
    TempDir dir;
    // Two levels are absent, so making just the last directory would not be enough.
    TestGame t(dir.path() / "not" / "yet", 3);
    t.start();
    test::addPlayer(t);
    EXPECT_TRUE(t.game.files.save()) << t.game.files.lastError();
    EXPECT_TRUE(t.game.files.hasSave());
}

// Walks one game through its states: not started, started without a player, running, and bankrupt.
// Only the running one may be saved, and a refused save must not touch the file that is there.
TEST(WindowClose, SavesOnlyARunningGameThatIsNotBankrupt) {
    TempDir dir;
    TestGame t(dir.path(), 4);
    EXPECT_FALSE(t.game.saveOnWindowClose()) << "no game";
    t.start();
    EXPECT_FALSE(t.game.saveOnWindowClose()) << "the player is not made yet";
    EXPECT_FALSE(t.game.files.hasSave());

    test::addPlayer(t);
    t.playDays(3);
    EXPECT_TRUE(t.game.saveOnWindowClose());
    const std::string kept = test::readFile(t.game.files.savePath());
    EXPECT_EQ(kept, t.text());

    // These days change the game, so a save made in spite of the bankruptcy would leave different
    // bytes.
    t.playDays(3);
    t.screen().isBankrupt = true;
    EXPECT_FALSE(t.game.saveOnWindowClose());
    EXPECT_EQ(test::readFile(t.game.files.savePath()), kept);
}

// A window whose OK still has work to do is open as the application closes; the save must hold
// that work done, as Continue cannot open the window again.
struct PendingWindow {
    const char* name;
    // Brings the running game to the point where the window shows. Its OK is not pressed, as that
    // work is left to the closing save.
    std::function<void(MainScreen&, Game&)> open;
    std::function<bool(const Game&)> done;  // on the continued game
};
void PrintTo(const PendingWindow& p, std::ostream* os) {
    *os << p.name;
}

// The phase is set first, so the window opens on a research that already counts as finished.
void finishResearch(MainScreen& ms, const ResearchRef& r) {
    r->devData.currentPhase = res::Phase_Finished;
    ms.showResearchComplete(r);
}
// Looks through projectArray alone and stops at the first locked project of the group. A group
// with no project in that list counts as unlocked.
bool groupUnlocked(const Game& g, int group) {
    for (const ProjectRef& p : g.project.projectArray) {
        if (p->groupIndex == group && !p->unlocked) return false;
    }
    return true;
}

const PendingWindow pendingWindows[] = {
    {"x64 research complete", [](MainScreen& ms, Game& g) { finishResearch(ms, g.research.linuxDistroSpec); },
     [](const Game& g) { return g.project.linuxDistroProject->unlocked; }},
    {"application research complete",
     [](MainScreen& ms, Game& g) { finishResearch(ms, g.research.gtk4AppSpec); },
     [](const Game& g) { return groupUnlocked(g, proj::GroupLinuxApp); }},
    {"Strawberry Pi research complete",
     [](MainScreen& ms, Game& g) { finishResearch(ms, g.research.linuxOnStrawberryPi); },
     [](const Game& g) { return g.project.linuxDistroARMProject->unlocked; }},
    {"modern desktop research complete",
     [](MainScreen& ms, Game& g) { finishResearch(ms, g.research.desktopEnvironments); },
     [](const Game& g) { return groupUnlocked(g, proj::GroupDesktopEnvironment); }},
    {"compatibility research complete",
     [](MainScreen& ms, Game& g) {
         // No named reference leads to this kind of research, so a record is made here and put on
         // the active list before its window opens.
         auto r = std::make_shared<res::ResearchInfo>();
         Research::setupGnomeCompatibilityResearch(*r, 50);
         g.research.activeResearchArray.push_back(r);
         g.gnomeData.releaseData.nextVersion = 50;
         finishResearch(ms, r);
     },
     [](const Game& g) { return g.research.gtk4AppSpec->gnomeVer == 50; }},
    {"first distribution review",
     [](MainScreen& ms, Game& g) { ms.showDevCompleteLinuxDistro(g.project.linuxDistroProject); },
     [](const Game& g) { return g.research.linuxOnStrawberryPi->unlocked; }},
    {"review of the last of dock, launcher and themes",
     [](MainScreen& ms, Game& g) {
         // All three are marked active before the window for the themes opens, which makes this
         // the review that completes the set.
         for (const ProjectRef& p :
              {g.project.dockPanelProjectInfo, g.project.launcherProjectInfo, g.project.themesProjectInfo})
             p->devData.isActive = true;
         ms.showDevCompleteProjectOSComponents(g.project.themesProjectInfo);
     },
     [](const Game& g) { return g.research.desktopEnvironments->unlocked; }},
};

class WindowCloseWith : public ::testing::TestWithParam<PendingWindow> {};

TEST_P(WindowCloseWith, SavesTheWorkOfItsOk) {
    TempDir dir;
    TestGame t(dir.path(), 4);
    t.start();
    test::addPlayer(t);
    t.playDays(2);
    GetParam().open(t.screen(), t.game);
    // Without an open window the save would have no pending work to carry out and the test would
    // show nothing.
    ASSERT_TRUE(t.game.scene.hasPopups());
    ASSERT_TRUE(t.game.saveOnWindowClose()) << t.game.files.lastError();

    // The file moves to a second game in its own directory. Its state comes from the file, so work
    // done only in the memory of the closing game does not count.
    TempDir other;
    TestGame continued(other.path(), 5);
    test::writeFile(continued.game.files.savePath(), test::readFile(t.game.files.savePath()));
    continued.start();
    ASSERT_TRUE(continued.game.files.read()) << continued.game.files.lastError();
    EXPECT_TRUE(GetParam().done(continued.game));
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowCloseWith, ::testing::ValuesIn(pendingWindows),
                         [](const ::testing::TestParamInfo<PendingWindow>& info) {
                             std::string n = info.param.name;
                             for (char& c : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return n;
                         });

}  // namespace
}  // namespace qv
