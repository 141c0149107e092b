#pragma once
// The main screen: the clock, the status display, the ranking panel and every pop-up window of a
// running game. Windows never call it; they announce on the bus and its handlers do the work.
//
// Its member functions are defined per subsystem, each file beside the windows it opens:
//   game/MainScreen.cpp          set-up, daily tick, pause, status, general windows, finance, news
//   game/MainScreenProjects.cpp  hand-offs of projects, users and donations
//   game/MainScreenProjectWindows.cpp  project overview, list, setup and review windows
//   game/MainScreenResearch.cpp  research windows and hand-off, unlocking
//   game/MainScreenMarket.cpp    ranking panel, distribution info, desktop release cycle
//   game/MainScreenTeam.cpp      player creation, members, recruitment, negotiation, dismissal

#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Number.h"
#include "ui/IndexedId.h"
#include "ui/Window.h"

namespace qv {

class Game;
namespace proj {
struct ProjectInfo;
}
namespace res {
struct ResearchInfo;
}
namespace win {
class GameInfo;
class CreatePlayer;
class DistroLinuxInfo;
class PlayerInfo;
class FindMembers;
class DialogWindow;
class ProjectInfo;
class ProjectOSComponents;
class DevCompleteProjectOSComponents;
class ProjectLinuxDistro;
class ConfirmDialogWindow;
class DevCompleteLinuxDistro;
class ResearchInfo;
class ResearchProject;
class ResearchComplete;
class ResearchList;
class ProjectList;
class NewsInfo;
class FinanceInfo;
class SalaryNegotiation;
class SavedNotice;
class SettingsWindow;
}  // namespace win

using ProjectRef = std::shared_ptr<proj::ProjectInfo>;
using ResearchRef = std::shared_ptr<res::ResearchInfo>;

class MainScreen : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* rank_player = "rank_player";
        static constexpr const char* users_chart = "users_chart";
        static constexpr const char* users_month = "users_month";
        static constexpr const char* users_panel = "users_panel";
        static constexpr const char* users_title = "users_title";
        static constexpr const char* settings = "settings";
        static constexpr const char* background = "background";
        static constexpr const char* computer = "computer";
        static constexpr const char* status_bar = "status_bar";
        static constexpr const char* date = "date";
        static constexpr const char* cash = "cash";
        static constexpr const char* donation = "donation";
        static constexpr const char* active_users = "active_users";
        static constexpr const char* quit = "quit";
        static constexpr const char* clock_panel = "clock_panel";
        static constexpr const char* pause = "pause";
        static constexpr const char* play = "play";
        static constexpr const char* fast_forward = "fast_forward";
        static constexpr const char* pause_status = "pause_status";
        static constexpr const char* rank_panel = "rank_panel";
        static constexpr const char* rank_title = "rank_title";
        static constexpr const char* pause_overlay = "pause_overlay";
        static constexpr ui::IndexedId rank{"rank"};  // rank1 to rank10, from the top
        static constexpr const char* members_count = "members_count";
        static constexpr const char* members_busy = "members_busy";
        static constexpr const char* news_count = "news_count";
        static constexpr const char* finance_count = "finance_count";
        static constexpr const char* members = "members";
        static constexpr const char* projects = "projects";
        static constexpr const char* research = "research";
        static constexpr const char* news = "news";
        static constexpr const char* finance = "finance";
        static constexpr const char* research_count = "research_count";
        static constexpr const char* research_dev = "research_dev";
    };

    // The screen's widgets laid out on a canvas of that size as the screen lays them out, without
    // a game: what the title screen's renderer gets ready for while Continue is on offer.
    static std::unique_ptr<ui::Window> sketch(float canvasWidth, float canvasHeight);

    static constexpr int ticksPerDay = 65;
    static constexpr int ticksPerDayFast = 15;
    static constexpr int bankruptcyLimit = -10000;
    // How long "Game saved." stays up after a confirmed Quit: a second.
    static constexpr int savedNoticeTicks = 60;

    explicit MainScreen(Game& game);
    ~MainScreen() override;

    Game& game() { return game_; }

    // --- state of a running game ---
    bool isGameStarted = false;
    bool pauseGame = false;
    bool pauseButtonPressed = false;
    bool fastForwardButtonPressed = false;
    int delayIndex = 0;
    bool isBankrupt = false;
    int underDevCount = 0;
    int researchInProgressCount = 0;
    // What each ranking row shows, top down: a competitor's position in the list, or playerRank.
    static constexpr int playerRank = -1;
    std::vector<int> rankRows;

    // --- one slot per window kind; empty while no window of that kind is open ---
    win::GameInfo* gameInfo = nullptr;
    win::CreatePlayer* createPlayer = nullptr;
    win::DistroLinuxInfo* distroLinuxInfo = nullptr;
    win::PlayerInfo* playerInfo = nullptr;
    win::FindMembers* findMembers = nullptr;
    win::DialogWindow* dialogWindow = nullptr;
    win::ProjectInfo* projectInfo = nullptr;
    win::ProjectOSComponents* projectOSComponents = nullptr;
    win::DevCompleteProjectOSComponents* devCompleteProjectOSComponents = nullptr;
    win::ProjectLinuxDistro* projectLinuxDistro = nullptr;
    win::ConfirmDialogWindow* confirmDialogWindow = nullptr;
    win::DevCompleteLinuxDistro* devCompleteLinuxDistro = nullptr;
    win::ResearchInfo* researchInfo = nullptr;
    win::ResearchProject* researchProject = nullptr;
    win::ResearchComplete* researchComplete = nullptr;
    win::ResearchList* researchList = nullptr;
    win::ProjectList* projectList = nullptr;
    win::NewsInfo* newsInfo = nullptr;
    win::FinanceInfo* financeInfo = nullptr;
    win::SalaryNegotiation* salaryNegotiation = nullptr;
    win::SavedNotice* savedNotice = nullptr;
    win::SettingsWindow* settingsWindow = nullptr;
    // A new window slot joins the list in anyWindowOpen(), which holds the clock while any is up.

    // --- lifecycle (MainScreen.cpp) ---
    void initData();
    void update() override;  // the daily tick, once per fixed-rate tick
    int quietTicks() const override;
    void runDay();           // the day's steps, once the tick counter says a day has passed
    void setPause(bool stat);
    void checkPauseStat();
    bool anyWindowOpen() const;  // a window slot is held
    void WriteDateLabel();
    void destroy();
    // A saved game has just been read over the fresh services: refresh every display, start the clock.
    void resumeAfterRead();
    // The application is closing and the game is about to be saved: what the open windows' OK
    // would still do (an unlock, a compatibility update) is done now, quietly, so Continue
    // brings back a whole game. MainScreenClose.cpp.
    void settleOpenWindows();
    void updatePeopleStat();
    void onCanvasResized(float width, float height) override;
    // Places the screen's panels for a canvas of that size: as always from 1024 x 600 up, the
    // compact arrangement below it.
    void layOut(float width, float height);
    void onPress(const std::string& id) override;
    // Space pauses and resumes at the speed it had; F switches fast speed on and off.
    bool onKey(ui::Key key, bool shift) override;
    void pauseButtonPressed_handler();
    void playButtonPressed_handler();
    void fastForwardButtonPressed_handler();
    void quitButtonPressed_handler();
    // The quit's save went well: "Game saved." for a moment, then the title screen.
    void showSavedNotice();
    bool isShowingSavedNotice() const { return savedNoticeTicks_ > 0; }

    // --- status display (MainScreen.cpp unless noted) ---
    void updateDonationStat();
    // Once cash falls below History::lowCashLimit, a message says where the game ends.
    void warnOfLowCash();
    void updateMembersStat();
    void updateProjectStat();   // MainScreenProjects.cpp
    void updateResearchStat();  // MainScreenResearch.cpp
    void updateNewsStat();
    void updateFinanceStat();
    void updateActiveUserStat();  // MainScreenProjects.cpp
    bool isAllBusy() const;
    void showMembersBusyDialog();

    // --- general windows (MainScreen.cpp) ---
    void showGameInfo();
    void showDialogWindow(const std::string& text, int peopleIndex, bool isProMember = false,
                          int projectIndex = 0);
    void showConfirmDialogWindow(int stat, int peopleIndex, const std::string& messageText,
                                 const std::string& buttonText);
    void showConfirmDialogWindow(int stat, int peopleIndex, const std::string& messageText,
                                 const std::string& buttonText, const std::string& cancelText);
    void showNewsInfo();
    void showFinanceInfo();
    // The gear beside the clock controls; OK and Cancel both end in settingsWindow_closed_handler.
    void showSettings();
    void settingsWindow_closed_handler();
    void gameInfo_OK_button_pressed_handler();
    void dialogWindow_OK_button_pressed_handler(bool isProMember, int peopleIndex, int projectIndex);
    void confirmDialogWindow_OK_button_pressed_handler(int stat, int peopleIndex);
    void confirmDialogWindow_Cancel_button_pressed_handler();
    void saveAndQuit();

    // --- finance (MainScreen.cpp) ---
    void processPayment();
    void updateFinanceData(Number donation, Number salariesExpense);
    void saveFinanceData();

    // --- projects (MainScreenProjects.cpp; the windows in MainScreenProjectWindows.cpp) ---
    // Steps 3 and 4 of the day: donation draws and the x64 distribution's user growth.
    void dayUsersAndDonations();
    // Step 6 of the day: one day of every active project.
    void dayProjects();
    void updateLinuxDistroProgress(const ProjectRef& projectInfo);
    void updateOSComponentsProgress(const ProjectRef& projectInfo);
    void showProjectInfo();
    void showProjectOSComponents(const ProjectRef& projectInfo, bool isUpdate);
    void showDevCompleteProjectOSComponents(const ProjectRef& projectInfo);
    void showProjectLinuxDistro(int platform, bool isUpdate);
    void showDevCompleteLinuxDistro(const ProjectRef& projectInfo);
    void showProjectList();
    void projectInfo_ADD_Project_button_pressed_handler();
    void projectInfo_Dev_NEWVERSION_button_pressed_signal(int activeIndex);
    void projectOSComponents_OK_button_pressed_handler();
    void devCompleteProjectOSComponents_OK_button_pressed_handler(int peopleIndex);
    void projectLinuxDistro_OK_button_pressed_handler();
    void devCompleteLinuxDistro_OK_button_pressed_handler();
    void projectList_OK_button_pressed_handler(int projectIndex);
    void firstDonation_handler();
    void getDonation_handler(Number donation);
    void getNewUser_handler();

    // --- research (MainScreenResearch.cpp) ---
    // Step 5 of the day: one day of every active research.
    void dayResearch();
    void updateResearchProgress(const ResearchRef& researchInfo);
    void showResearchInfo();
    void showResearchProject(const ResearchRef& researchInfo);
    void showResearchComplete(const ResearchRef& researchInfo);
    void showResearchList();
    void researchInfo_START_button_pressed_handler();
    void researchInfo_ADD_RESEARCH_button_pressed_handler();
    void researchProject_OK_button_pressed_handler(int researchIndex);
    void researchComplete_OK_button_pressed_handler(int researchIndex);
    void researchList_OK_button_pressed_pressed_handler(int researchIndex);

    // --- market (MainScreenMarket.cpp) ---
    void setupRankLabel();
    void displayDistroList();
    // The users chart below the ranking: the closed months of the history, then this month.
    void displayUserChart();
    // Every day only this month's figure moves.
    void updateUserChartToday();
    void onPoint(const std::string& id, int column) override;
    // Step 10 of the day on a month's first day: drift and re-order the market.
    void monthEndMarket();
    // Step 12 of the day: upstream releases.
    void dayUpstreamReleases();
    void checkGnomeRelease();
    void showDistroLinuxInfo(int selectedIndex);

    // --- team (MainScreenTeam.cpp) ---
    void showCreatePlayer();
    void showPlayerInfo();
    void showFindMembers();
    void showSalaryNegotiation(int index);
    void createPlayer_OK_button_pressed_handler();
    void createPlayer_Cancel_button_pressed_handler();
    void playerInfo_Add_button_pressed_handler();
    void playerInfo_Fire_button_pressed_handler(int peopleIndex);
    void findMembers_JoinFree_button_pressed_handler(int peopleIndex);
    void findMembers_Hire_button_pressed_handler(int peopleIndex);
    void salaryNegotiation_Accept_button_pressed_handler(int peopleIndex, Number salary);
    // The dismissal branch of the confirmation window.
    void fireMember(int peopleIndex);

    // A window closed with nothing more to do: the click, its slot emptied, and the clock running
    // again unless something else holds it.
    template <typename W>
    void closeAndResume(W*& slot);
    // Subscribes one of this screen's handlers to an event of the bus, for the screen's life.
    template <typename... Args, typename... Params>
    void on(Event<Args...>& event, void (MainScreen::*handler)(Params...));
    // Subscribes closeAndResume of a window's slot to the event that ends the window.
    template <typename W, typename... Args>
    void closeOn(Event<Args...>& event, W*& slot);

    // Opens a pop-up of kind W into its slot: centred on the visible width at the top edge,
    // pausing unless `pauses` is false. Answers null when one of that kind is already open.
    template <typename W, typename... A>
    W* openWindow(W*& slot, bool pauses, A&&... args);
    // Places a freshly made pop-up and pauses; used by openWindow.
    void placeWindow(ui::Window& w, bool pauses);

  private:
    // The effects of closing a research complete window and the two reviews, shared by their
    // handlers and settleOpenWindows.
    void applyCompatibility(int researchIndex);
    ResearchRef researchUnlockedByComponentReview() const;
    ResearchRef researchUnlockedByDistroReview() const;

    void subscribeHandlers();
    void subscribeProjectHandlers();        // MainScreenProjects.cpp
    void subscribeProjectWindowHandlers();  // MainScreenProjectWindows.cpp
    void subscribeResearchHandlers();       // MainScreenResearch.cpp
    void subscribeMarketHandlers();         // MainScreenMarket.cpp
    void subscribeTeamHandlers();           // MainScreenTeam.cpp
    void rankLabelPressed(int position);    // MainScreenMarket.cpp: ranking labels 1 to 7
    void showUserMonth(int column);         // MainScreenMarket.cpp: the users chart's label

    Game& game_;
    SubscriptionSet subscriptions_;
    // Donations arrive up to thousands of times a day; the cash and donation labels are written
    // once when someone looks, not at every donation.
    void syncWidgets() override;
    bool donationStatStale_ = false;
    int savedNoticeTicks_ = 0;
    // Space resumes at fast speed when it paused a fast clock.
    bool fastBeforePause_ = false;
    friend class MainScreenAccess;
};

}  // namespace qv

#include "game/MainScreen.inl"
