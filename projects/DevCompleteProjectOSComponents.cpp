/*
 * Shows the review of one finished component on two pages: its score with users' remarks, then the
 * experience the developer gained. build() lays out empty widgets, and initData() does the rest in
 * order: it takes the project and its developer, has the game's project score the release, turns
 * the total into a comment level, draws remarks from the pools of that level and books the
 * experience. The remarks come from constant tables keyed by project index, with one general set
 * for the projects not listed. OK leads from the first page to the second, and from there
 * announces the signal and closes the window.
 */
#include "projects/DevCompleteProjectOSComponents.h"

#include <algorithm>
#include <map>

#include "model/GameModel.h"
#include "projects/DevCompleteLinuxDistro.h"
#include "windows/ExperiencePage.h"

namespace qv::win {

namespace {

using Pools = DevCompleteProjectOSComponents::CommentPools;

constexpr float kWidth = 680;
constexpr float kHeight = 500;
constexpr float kPageTop = 60;
constexpr float kPageWidth = kWidth - 48;
// 500 - 60 - 76 = 364, so the pages end at 424 and leave 16 above the OK button, whose top is at
// 440.
constexpr float kPageHeight = kHeight - kPageTop - 76;

// Each pool in the order level 1 pros, level 1 cons, level 2 pros, level 2 cons, level 3 pros;
// level 3 has praise only.
Pools pools(std::vector<std::string> pros1, std::vector<std::string> cons1, std::vector<std::string> pros2,
            std::vector<std::string> cons2, std::vector<std::string> pros3) {
    // cons[2] is not set below and stays empty; initData() relies on this to hide the cons heading
    // at level 3. The arrays count from 0, so level 1 is at index 0.
    Pools c;
    // The lists were passed by value and belong to this function, so they can be moved on without
    // another copy.
    c.pros[0] = std::move(pros1);
    c.cons[0] = std::move(cons1);
    c.pros[1] = std::move(pros2);
    c.cons[1] = std::move(cons2);
    c.pros[2] = std::move(pros3);
    return c;
}

// Level 1: first impressions, praise of the idea, crashes, slowness and memory. Level 2:
// stability, and what is still missing. Level 3: praise only. Only the first three of a pool are
// ever shown, so the strongest remarks come first.
const std::map<int, Pools> kOwnComments = {
    {proj::Project_AutoTiling,
     pools(
         {"Tiling windows without any setup is a great idea.",
          "Finally I can use my whole screen without dragging windows around.",
          "The keyboard shortcuts feel natural from the first minute.",
          "A promising start for a smart window manager."},
         {"It crashes when I plug in a second monitor.", "Resizing a tile is slow and choppy.",
          "It eats far too much memory for a window manager.", "Some dialogs get squeezed into tiny tiles."},
         {"Stable enough to use every day.", "Tiles snap into place quickly and reliably."},
         {"Floating windows still get lost behind the tiles.", "The layout settings are hard to find.",
          "Multi-monitor support needs more polish."},
         {"The best tiling experience I have had on any desktop.",
          "Fast, rock solid and a joy to use with the keyboard.",
          "I cannot imagine working without it anymore."})},
    {proj::Project_ModernDock,
     pools(
         {"A modern dock is exactly what this desktop needed.", "The icons look neat and tidy.",
          "Pinning my favourite apps is easy."},
         {"The dock freezes when many windows are open.", "Hiding and showing it is laggy.",
          "It uses a lot of memory for a panel."},
         {"Runs smoothly all day without a hiccup.", "Window previews work reliably."},
         {"There are few options to change its size and position.", "Badges on icons do not always update."},
         {"The most elegant dock I have ever used.", "Beautiful, fast, and it simply never breaks."})},
    {proj::Project_ModernLauncher,
     pools({"Opening apps from one place is very handy.", "Searching as I type is a great idea.",
            "It looks clean and simple."},
           {"It crashes when I search for files.", "It takes seconds to pop up.",
            "Its memory use keeps growing the longer it runs."},
           {"It opens instantly and stays stable.", "Search results are quick and accurate."},
           {"It cannot search inside documents yet.", "There are still very few plugins."},
           {"Everything I need is just a few keystrokes away.",
            "The fastest and most flexible launcher around."})},
    {proj::Project_Gnome_Themes,
     pools(
         {"The colours are fresh and pleasant.", "A bold new look for the desktop.",
          "The icons are charming."},
         {"Some applications crash with the new theme.", "The animations make the desktop sluggish.",
          "The theme uses more memory than expected.", "Text is hard to read in some windows.",
          "Many icons are still missing."},
         {"It looks consistent in almost every application.", "The light and dark variants both work well."},
         {"A few older applications still look out of place.", "Some menus still lack contrast."},
         {"Stunning, consistent and easy on the eyes.", "The most beautiful desktop theme I have seen."})},
    {proj::Project_App_Store,
     pools({"Installing software in one click is wonderful.", "Browsing apps by category is a nice touch.",
            "All updates in one place is a great idea."},
           {"It crashes during large downloads.", "The store loads very slowly.",
            "It hogs memory while updating."},
           {"Installs and updates work reliably.", "Driver updates finally just work."},
           {"Reviews and ratings are missing.", "Search sometimes finds the wrong packages."},
           {"Keeping my system up to date has never been easier.", "A polished store that simply works."})},
    {proj::Project_FileManager,
     pools({"Light and quick to start.", "Support for the existing plugins is a smart move.",
            "The sidebar is well organised."},
           {"It crashes when copying many files.", "Thumbnails load slowly in big folders.",
            "Memory use climbs when browsing pictures."},
           {"Copying and moving files is dependable.", "Tabs and the split view work well."},
           {"Network shares still disconnect at times.", "Batch renaming is missing."},
           {"The file manager I always wanted.", "Fast, light and full of useful features.",
            "Every plugin I use works perfectly."})},
    {proj::Project_Terminal,
     pools(
         {"A beautiful interface for a terminal.", "Split panes are a great idea.",
          "The default colours look good."},
         {"It crashes when I paste long text.", "Scrolling through long output is slow.",
          "Each tab uses a lot of memory."},
         {"Stable even with dozens of tabs.", "Text renders crisply and quickly.", "Profiles work reliably."},
         {"Some key bindings cannot be changed.", "Searching the scrollback is basic."},
         {"Simply the best terminal on Linux.", "Powerful, fast and lovely to look at.",
          "Every feature I need, and none that I do not."})},
    {proj::Project_ControlPanel,
     pools({"Having every setting in one place is great.", "The categories are easy to follow.",
            "It looks friendly for newcomers."},
           {"It crashes when I change the display settings.", "Pages take a long time to open.",
            "It keeps using memory after pages are closed."},
           {"Settings apply reliably.", "Network and sound settings just work.", "Stable and responsive."},
           {"Some advanced options are still missing.", "Search does not find every setting."},
           {"Configuring Linux has never been this easy.", "Clear, complete and dependable.",
            "Even my parents can change their settings now."})},
    {proj::Project_MultimediaPlayer,
     pools({"It plays almost every file I throw at it.", "The player looks slick.",
            "Playlists are easy to make."},
           {"It crashes on some video files.", "High-resolution videos stutter.",
            "It uses a lot of memory just to play music."},
           {"Playback is smooth and stable.", "Subtitles work well.", "Streams play without trouble."},
           {"The equalizer is basic.", "Some rare formats still fail."},
           {"The only media player I will ever need.", "Flawless playback of everything I own."})},
    {proj::Project_FileViewer,
     pools({"Previewing files with one key is brilliant.", "It opens many kinds of files.",
            "Simple and unobtrusive."},
           {"It crashes on large PDF files.", "Big images take ages to show.",
            "Memory use jumps with every preview."},
           {"Previews open quickly and reliably.", "Documents are shown accurately.",
            "Stable even in huge folders."},
           {"A few formats still show nothing.", "Zooming could be smoother."},
           {"Instant previews of everything.", "It saves me so much time every day.",
            "Light, fast, and it never fails.", "The handiest tool on my desktop."})},
    {proj::Project_Calender,
     pools({"A calendar that looks this nice is welcome.", "Adding events is quick.",
            "Seeing the whole month at a glance is handy."},
           {"It crashes when syncing online calendars.", "Switching months is slow.",
            "Memory use grows with many events.", "Reminders sometimes do not show."},
           {"Events and tasks stay in sync reliably.", "Reminders arrive on time."},
           {"Time zones are still confusing.", "Recurring events are hard to edit."},
           {"Organising my days has never been nicer.", "Beautiful, reliable and simple.",
            "The best calendar app I have used."})},
};

// The modern desktop, the text and image editors, the calculator and the download manager.
const Pools kGeneralComments = pools(
    {"A nice idea with a lot of promise.", "The interface is simple and clean.", "It starts quickly.",
     "Easy to use from the first minute.", "Good to see a new application made for this desktop.",
     "It already does the basics well."},
    {"It crashes far too often.", "It feels slow on older computers.", "It uses too much memory.",
     "Some buttons do nothing yet.", "It froze and I lost my work."},
    {"It has become really stable.", "It works reliably every day.", "Everyday tasks are quick and smooth.",
     "Most of the early problems have been fixed.", "It works reliably every day."},
    {"Some features are still missing.", "A few rough edges remain."},
    {"Excellent in every way.", "Fast, stable and a pleasure to use.", "Simply the best of its kind."});

// Indexed by Page_Score and Page_Experience; build() and showPage() both depend on this order.
const char* const kPageIds[] = {"page_score", "page_experience"};

}  // namespace

// Returns a reference to constants that live as long as the program, so a caller may hold on to
// it. An index without an entry of its own gets kGeneralComments, so there is a result for every
// index, including that of the empty project initData() may use.
const Pools& DevCompleteProjectOSComponents::commentPools(int projectIndex) {
    auto it = kOwnComments.find(projectIndex);
    return it == kOwnComments.end() ? kGeneralComments : it->second;
}

// Lays out the window without a project: initData() has to be called before there is a review to
// show or a developer to send with the OK signal.
DevCompleteProjectOSComponents::DevCompleteProjectOSComponents(GameModel& game)
    : ui::Window("DevCompleteProjectOSComponents", kWidth, kHeight), game_(game) {
    build();
}

void DevCompleteProjectOSComponents::build() {
    ui::Widget& root = this->root();
    // A long name takes two lines, smaller if need be, above the page.
    ui::Widget& title = ui::label(root, Id::title, 24, 14, kPageWidth, kPageTop - 22, "", true);
    title.fontSize = 22;
    title.fit = ui::Fit::Shrink;
    title.minFontSize = 14;

    std::vector<ui::Widget*> pages;
    for (const char* id : kPageIds) {
        ui::Widget& page = ui::panel(root, id, 24, kPageTop, kPageWidth, kPageHeight);
        page.framed = false;
        pages.push_back(&page);
    }

    ui::Widget& scorePage = *pages[Page_Score];
    ui::image(scorePage, Id::icon, 0, 0, 96, 96, "").keepAspect = true;
    ui::label(scorePage, "", 120, 8, 200, 26, "Score", true).fontSize = 18;
    ui::Widget& total = ui::label(scorePage, Id::score, 120, 38, 200, 48, "", true);
    total.fontSize = 34;
    // One line only: a text such as "84/100" at size 34 fills most of the 48 the label is high,
    // with no room for a second line.
    total.wrap = false;
    // The page is 632 wide, so each column gets (632 - 32) / 2 = 300 and the cons begin at 332.
    const float column = (kPageWidth - 32) / 2;
    ui::label(scorePage, Id::pros_title, 0, 112, column, 28, "Pros:", true).fontSize = 18;
    // The remarks start 36 below the top of their heading and take the rest of the page, 364 - 148
    // = 216, for at most three of them with blank lines between.
    ui::label(scorePage, Id::pros, 0, 148, column, kPageHeight - 148, "");
    // This heading needs its id because initData() hides it when the level has no cons.
    ui::label(scorePage, Id::cons_title, column + 32, 112, column, 28, "Cons:", true).fontSize = 18;
    ui::label(scorePage, Id::cons, column + 32, 148, column, kPageHeight - 148, "");

    buildExperiencePage(*pages[Page_Experience], kReviewPortrait);

    // The button belongs to the root and not to a page, so it stays in place while showPage()
    // switches the pages; showPage() also replaces its text.
    ui::button(root, Id::ok, kWidth - 154, kHeight - 60, 130, 40, "OK");
}

// Both limits belong to the higher level: 69 gives 1, 70 and 84 give 2, and 85 gives 3. A total of
// 0 also gives 1, so the result stays within 1 to 3, which initData() needs to index the pools.
int DevCompleteProjectOSComponents::commentLevel(Number total) {
    if (total < 70) return 1;
    if (total < 85) return 2;
    return 3;
}

// Scores one release and fills the window from it. Each call runs the review and books the
// experience again, so call it once per release.
void DevCompleteProjectOSComponents::initData(const ProjectRef& project) {
    // A null project is replaced by an empty one, so projectInfo can be dereferenced from here on,
    // also in gainExperience().
    projectInfo = project ? project : std::make_shared<proj::ProjectInfo>();
    proj::ProjectInfo& p = *projectInfo;
    // Kept in a member because it is needed twice: by gainExperience() in this call, and by
    // onPress() when the signal is announced.
    peopleIndex = p.devData.projectMember.peopleIndex;

    // The score comes from the game's project, and must be there before the label and the comment
    // level are derived from it.
    score = game_.project.reviewComponentRelease(p);

    get(Id::title).text = p.name + " Development is Completed";
    get(Id::icon).image = p.icon;
    get(Id::score).text = score.total.toString() + "/100";

    // Inside the class `pools` is the member, which hides the helper function of the same name
    // above. It receives a copy, so the constant tables stay as they are.
    pools = commentPools(p.index);
    // Levels count from 1, the arrays from 0: a total of 78 gives level 2 and so index 1, where
    // the remarks speak of stability and of what is still missing.
    const int level = commentLevel(score.total) - 1;
    // This refers into the `pools` member, so that member must not be assigned again before the
    // last use of `cons` below. From a total of 85 the list is empty: getRandomSurveyData() then
    // returns an empty text, and the heading is hidden along with it.
    const std::vector<std::string>& cons = pools.cons[level];
    get(Id::pros).text = DevCompleteLinuxDistro::getRandomSurveyData(pools.pros[level], game_.random);
    get(Id::cons).text = DevCompleteLinuxDistro::getRandomSurveyData(cons, game_.random);
    get(Id::cons_title).visible = !cons.empty();

    // The experience is booked while the window is being filled, not when OK is pressed, so it
    // does not depend on the player reaching the second page.
    gainExperience();
    showPage(Page_Score);
}

// The gain is booked before showExperience() is handed the same global state, so the page is
// filled after the developer has grown. In the other order it would be given the skills from
// before this project.
void DevCompleteProjectOSComponents::gainExperience() {
    Global& g = game_.global;
    const proj::Cost& cost = projectInfo->cost;
    g.gainWorkExperience(peopleIndex, cost.programming, cost.design, cost.writing);
    showExperience(*this, g, peopleIndex);
}

// Leaves exactly one page visible, as each page's flag is set from the comparison with `page`. The
// button reads "Close" only on the last page, where the next press ends the window.
void DevCompleteProjectOSComponents::showPage(int page) {
    currentPage = page;
    for (int i = Page_Score; i <= Page_Experience; ++i) get(kPageIds[i]).visible = i == page;
    get(Id::ok).text = page == Page_Experience ? "Close" : "OK";
}

// Ids other than OK are ignored. The first press turns to the experience page; the second falls
// through to the signal and close().
void DevCompleteProjectOSComponents::onPress(const std::string& id) {
    if (id != Id::ok) return;
    if (currentPage == Page_Score) {
        showPage(Page_Experience);
        return;
    }
    // The signal carries the developer's index, so a listener can tell whose project was reviewed;
    // it is announced before close() is called.
    game_.signals.devCompleteProjectOSComponents_OK_button_pressed_signal.announce(peopleIndex);
    close();
}

}  // namespace qv::win
