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

std::string savedRichGame() {
    static const std::string text = [] {
        TempDir dir;
        TestGame t(dir.path(), 21);
        test::makeRichGame(t, 40);
        return t.text();
    }();
    return text;
}

std::function<std::string()> edited(std::function<void(Json&)> edit) {
    return [edit] {
        Json file = Json::parse(savedRichGame());
        edit(file);
        return file.dump();
    };
}

struct Hostile {
    const char* name;
    std::function<std::string()> text;
};
void PrintTo(const Hostile& h, std::ostream* os) {
    *os << h.name;
}

const Hostile hostileFiles[] = {
    {"empty", [] { return std::string(); }},
    {"truncated", [] { return savedRichGame().substr(0, savedRichGame().size() / 2); }},
    {"not json", [] { return std::string("this is not a saved game\n"); }},
    {"binary",
     [] {
         std::string s;
         for (int i = 0; i < 4096; ++i) s += static_cast<char>(i * 37 % 256);
         return s;
     }},
    {"top level array", [] { return std::string("[{\"global\": {}}]"); }},
    {"deep nesting", [] { return std::string(200000, '[') + std::string(200000, ']'); }},
    {"deep objects",
     [] {
         std::string s = "{\"global\": {\"currentDay\": ";
         for (int i = 0; i < 100000; ++i) s += "{\"a\": ";
         return s;
     }},
    {"section of the wrong kind", edited([](Json& f) { f["global"] = 5; })},
    {"nested value", edited([](Json& f) {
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
};

class HostileFile : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFile, IsRefusedLeavingTheFileAndTheNewGameAlone) {
    TempDir dir;
    TestGame t(dir.path(), 8);
    const std::string text = GetParam().text();
    test::writeFile(t.game.files.savePath(), text);
    t.start();
    const Store newGame = t.store();

    EXPECT_FALSE(t.game.files.read()) << "accepted";
    EXPECT_FALSE(t.game.files.lastError().empty());
    EXPECT_EQ(test::readFile(t.game.files.savePath()), text);
    EXPECT_EQ(t.store(), newGame) << "the refused file changed the game";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(hostileFiles),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             std::string n = info.param.name;
                             for (char& c : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return n;
                         });

TEST(SaveSafety, TheEditedFilesStartFromOneThatReads) {
    TempDir dir;
    TestGame t(dir.path(), 8);
    t.start();
    EXPECT_TRUE(t.game.files.readText(edited([](Json&) {})())) << t.game.files.lastError();
}

TEST(SaveSafety, AFileTooLargeOrNotAFileIsNotRead) {
    TempDir dir;
    TestGame t(dir.path(), 8);
    t.start();
    std::string big = savedRichGame();
    big.insert(big.size() - 2, std::string(Files::maxFileBytes, ' '));
    test::writeFile(t.game.files.savePath(), big);
    EXPECT_FALSE(t.game.files.read());

    std::filesystem::remove(t.game.files.savePath());
    EXPECT_FALSE(t.game.files.hasSave());
    EXPECT_FALSE(t.game.files.read());
    std::filesystem::create_directory(t.game.files.savePath());
    EXPECT_FALSE(t.game.files.hasSave());
    EXPECT_FALSE(t.game.files.read());
}

class FailedSave : public ::testing::Test {
  protected:
    void SetUp() override {
        test::makeRichGame(t, 10);
        ASSERT_TRUE(t.game.files.save());
        previous = test::readFile(t.game.files.savePath());
        t.playDays(30);
        ASSERT_NE(t.text(), previous);
    }
    void expectPreviousSaveKept() {
        EXPECT_FALSE(t.game.files.save());
        EXPECT_FALSE(t.game.files.lastError().empty());
        EXPECT_EQ(test::readFile(t.game.files.savePath()), previous);
    }

    TempDir dir;
    TestGame t{dir.path(), 12};
    std::string previous;
};

TEST_F(FailedSave, TheTemporaryFileCannotBeMade) {
    // Something that cannot be cleared away stands where the new save is written first.
    std::filesystem::create_directories(t.game.files.savePath() + ".tmp/inside");
    expectPreviousSaveKept();
}

TEST_F(FailedSave, TheDirectoryIsReadOnly) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only directories";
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
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    expectPreviousSaveKept();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(std::filesystem::exists(t.game.files.savePath() + ".tmp"));
}

TEST_F(FailedSave, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
    const auto victim = dir.path() / "victim.txt";
    test::writeFile(victim, "keep me");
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
    TestGame t(dir.path() / "not" / "yet", 3);
    t.start();
    test::addPlayer(t);
    EXPECT_TRUE(t.game.files.save()) << t.game.files.lastError();
    EXPECT_TRUE(t.game.files.hasSave());
}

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

    t.playDays(3);
    t.screen().isBankrupt = true;
    EXPECT_FALSE(t.game.saveOnWindowClose());
    EXPECT_EQ(test::readFile(t.game.files.savePath()), kept);
}

}  // namespace
}  // namespace qv
