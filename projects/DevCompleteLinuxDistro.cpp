/*
 * Runs the review of a released distribution in one window of four pages. build() lays out empty
 * widgets once; setPlatform() then picks the distribution, compares its base, computes the score,
 * writes it to the labels and to the project, chooses the remarks and books the experience. The
 * score must come before the remarks, because fillPools() reads its creativity. After that
 * onPress() walks forward through the pages, and on the last one announces the signal and closes
 * the window.
 */
#include "projects/DevCompleteLinuxDistro.h"

#include <algorithm>
#include <numeric>

#include "model/GameModel.h"
#include "windows/ExperiencePage.h"

namespace qv::win {

namespace {

constexpr float kWidth = 680;
constexpr float kHeight = 500;
constexpr float kPageTop = 60;
// From 60 the page reaches down to 426, which leaves 14 above the OK button, whose top is at
// kHeight - 60 = 440.
constexpr float kPageHeight = 366;
constexpr float kPageWidth = kWidth - 48;

const std::string kOK = "OK";
const std::string kClose = "Close";
const std::string kSurveyTitle = "Survey Results";
const std::string kProsTitle = "Pros:";
const std::string kConsTitle = "Cons:";

// The review sentences; only the base entry's wording is fixed elsewhere.
const std::string kProsBase = "Based on " + LinuxDistroData::UbuntuText;
const std::string kProsTheme = "The theme is clean and consistent across the whole system.";
const std::string kProsDrivers = "Proprietary drivers are easy to install.";
const std::string kConsOnlyBase = "It is just " + LinuxDistroData::UbuntuText + " under another name.";
const std::string kConsFeatures = "It needs more unique features.";
const std::string kConsIsoSize = "The ISO file is too big to download.";
const std::string kConsDesign = "The user interface design is inconsistent.";
const std::string kConsAppStore = "The new app store is buggy.";

// Above this many megabytes the download puts people off.
constexpr int kBigIso = 3000;

struct SurveyRow {
    const char* id;
    const char* caption;
};
// The ids must equal the strings behind Id::ui_score and its neighbours, since setPlatform() looks
// the value labels up by those.
const SurveyRow kSurveyRows[] = {{"ui_score", "User Interface:"},
                                 {"features_score", "Features:"},
                                 {"performance_score", "Performance:"},
                                 {"documentation_score", "Documentation:"},
                                 {"want_to_use_score", "Want to Use:"}};

// Indexed by the Page_ constants, so the order must follow theirs: build() picks its panels and
// showPage() the visible page by that index.
const char* const kPageIds[] = {"page_note", "page_survey", "page_comments", "page_experience"};

}  // namespace

// Lays out the empty window only: linuxProject holds nothing until setPlatform() is called.
DevCompleteLinuxDistro::DevCompleteLinuxDistro(GameModel& game)
    : ui::Window("DevCompleteLinuxDistro", kWidth, kHeight), game_(game) {
    build();
}

DevCompleteLinuxDistro::DevCompleteLinuxDistro(GameModel& game, int platform) : DevCompleteLinuxDistro(game) {
    setPlatform(platform);
}

void DevCompleteLinuxDistro::build() {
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

    ui::Widget& note = *pages[Page_Note];
    ui::image(note, Id::note_icon, 0, 0, 128, 128, "");
    ui::label(note, Id::note_text, 150, 0, kPageWidth - 150, kPageHeight, "").fontSize = 17;

    ui::Widget& survey = *pages[Page_Survey];
    ui::label(survey, "", 0, 0, 400, 28, kSurveyTitle, true).fontSize = 18;
    float y = 44;
    for (const SurveyRow& r : kSurveyRows) {
        ui::label(survey, "", 0, y, 200, 26, r.caption, true).wrap = false;
        ui::label(survey, r.id, 210, y, 150, 26, "").wrap = false;
        y += 36;
    }
    ui::image(survey, Id::icon, kPageWidth - 160, 20, 160, 160, "");

    ui::Widget& comments = *pages[Page_Comments];
    // Two columns with a gap of 32: (632 - 32) / 2 = 300 each, so the cons start at 332 and end at
    // the page's edge.
    const float column = (kPageWidth - 32) / 2;
    ui::label(comments, "", 0, 0, column, 28, kProsTitle, true).fontSize = 18;
    ui::label(comments, Id::pros, 0, 40, column, kPageHeight - 40, "");
    ui::label(comments, "", column + 32, 0, column, 28, kConsTitle, true).fontSize = 18;
    ui::label(comments, Id::cons, column + 32, 40, column, kPageHeight - 40, "");

    buildExperiencePage(*pages[Page_Experience], kReviewPortrait);

    ui::button(root, Id::ok, kWidth - 154, kHeight - 60, 130, 40, kOK);
}

// Each call draws new remarks and books the experience again, so call it once per release. Any
// platform other than Platform_ARM takes linuxDistroProject.
void DevCompleteLinuxDistro::setPlatform(int platform) {
    Project& project = game_.project;
    linuxProject = platform == Platform_ARM ? project.linuxDistroARMProject : project.linuxDistroProject;
    // Without a distribution an empty project stands in, so the code below can dereference
    // linuxProject. It is not put into the game's project, so the score written to it is not kept
    // there.
    if (!linuxProject) linuxProject = std::make_shared<proj::ProjectInfo>();

    get(Id::title).text = linuxProject->name + " Development is Completed";
    get(Id::icon).image = linuxProject->icon;
    get(Id::note_icon).image = linuxProject->icon;
    const bool outdated = checkBase();

    calculateScore();
    linuxProject->score = score;
    get(Id::ui_score).text = score.design.toString() + "/100";
    get(Id::features_score).text = score.creativity.toString() + "/100";
    get(Id::performance_score).text = score.programming.toString() + "/100";
    get(Id::documentation_score).text = score.writing.toString() + "/100";
    get(Id::want_to_use_score).text = score.wantToUse.toString() + "/100";

    fillPools();
    get(Id::pros).text = getRandomSurveyData(prosArray, game_.random);
    get(Id::cons).text = getRandomSurveyData(consArray, game_.random);

    gainExperience();
    showPage(outdated ? Page_Note : Page_Survey);
}

// True when the note page is needed, and only then is its text written. The versions are compared
// as text, so any difference from the current one counts as outdated; without a current entry
// there is no note.
bool DevCompleteLinuxDistro::checkBase() {
    const mkt::LinuxDistroData* u = game_.linuxDistroData.ubuntuEntry();
    if (!u) return false;
    const std::string current =
        LinuxDistroData::getUbuntuVersion(LinuxDistroData::UbuntuText, u->releaseYear, u->releaseMonth);
    const proj::ProjectInfo& p = *linuxProject;
    if (current == p.devData.baseVersionStr) return false;
    const std::string& base = LinuxDistroData::UbuntuText;
    get(Id::note_text).text =
        "Unfortunately the latest version of " + p.name + " is based on an older version of " + base + ". " +
        "This might discourage people to download " + p.name + ".\n\n" + "Current " + base + " version is " +
        current + ".\n" + p.name + " is based on " + p.devData.baseVersionStr + ".";
    return true;
}

// Builds the marks in whole numbers, each division dropping the remainder. A programming skill of
// 1000 gives perf 50, dp 30 and a share of 40 * 30 / 100 = 12; components averaging 80 add 60 * 80
// / 100 = 48, so programming is 60.
void DevCompleteLinuxDistro::calculateScore() {
    const Global& g = game_.global;
    Project& project = game_.project;
    RandomSource& random = game_.random;
    const int v = linuxProject->gnomeVer;

    // The player's own skills set the base of the distribution's scores.
    int perf = 0, look = 0, doc = 0;
    if (g.validPerson(0)) {
        const Skill& s = g.peopleArray[0].skill;
        perf = s.programming * 100 / 2000;
        look = s.design * 100 / 2000;
        doc = s.writing * 100 / 2000;
    }

    // Released components built for this desktop version lift it.
    // Sums in 64 bits and averages held below a million: a long game's scores never overflow.
    long long sumP = 0, sumD = 0, sumW = 0;
    int count = 0, features = 0;
    for (const ProjectRef& p : project.activeProjectArray) {
        // Entries with the distribution's index are left out, so an earlier distribution score
        // does not feed the new one.
        if (p->index == proj::Project_Linux_Distro) continue;
        if (p->level <= 0 || p->gnomeVer < v) continue;
        sumP += p->score.programming.toLong();
        sumD += p->score.design.toLong();
        sumW += p->score.writing.toLong();
        // Each level adds less than the one before: draws of 6 for a level 3 component give 6 + 3
        // + 2 = 11. At the seventh step 6 / 7 is 0.
        for (int y = 0; y < p->level; ++y) features += random.random(4, 6) / (y + 1);
        ++count;
    }
    // `count` is copied when the lambda is made, so it has to stand after the loop. With no
    // component the average is 0 instead of a division by zero.
    auto average = [count](long long sum) {
        return count > 0 ? static_cast<int>(std::clamp<long long>(sum / count, 0, 1'000'000)) : 0;
    };
    const int ap = average(sumP);
    const int ad = average(sumD);
    const int aw = average(sumW);

    int dd = 0;
    const int level = project.getGnomeDesktopCustomLevel(v);
    for (int x = 0; x < level; ++x) {
        dd += random.random(4, 6) / (x + 1);
        features += random.random(4, 6) / (x + 1);
    }
    dd += 60 * look / 100;
    const int dp = 60 * perf / 100;
    const int dw = 60 * doc / 100;
    // Creativity takes no share from the skills: without counted components and desktop levels it
    // is 0, which brings the kConsOnlyBase remark in fillPools().
    int creativity = features;

    int programming = 40 * dp / 100 + 60 * ap / 100;
    int design = 40 * dd / 100 + 60 * ad / 100;
    int writing = 40 * dw / 100 + 60 * aw / 100;
    design = std::min(design, 100);
    creativity = std::min(creativity, 100);
    programming = std::min(programming, 100);
    writing = std::min(writing, 100);

    // The board is slow and its desktop plain.
    if (linuxProject->groupIndex == proj::GroupLinuxDistroARM) {
        // The cuts come after the cap, so here programming reaches 50 and design 70 at most: 72
        // becomes 36, and 84 becomes 58.
        programming = 50 * programming / 100;
        design = 70 * design / 100;
    }
    // Taken after the cuts above, so they lower this mark too: 36, 58, 40 and 50 give 184 / 4 =
    // 46.
    const int wantToUse = (design + creativity + programming + writing) / 4;

    score = proj::Score{};
    score.programming = programming;
    score.design = design;
    score.writing = writing;
    score.creativity = creativity;
    score.wantToUse = wantToUse;
    score.total = wantToUse;
}

// The order of the pushes matters, as getRandomSurveyData() uses only the first three entries. The
// cons can reach four, since the two creativity remarks exclude each other; the app store remark
// is then the one left out.
void DevCompleteLinuxDistro::fillPools() {
    const Project& project = game_.project;
    const proj::ProjectInfo& p = *linuxProject;
    const int v = p.gnomeVer;
    // A component released for an older desktop says nothing about this version.
    auto compatibleTotal = [v](const ProjectRef& c) -> Number {
        // 0 stands for no opinion: the complaints below ask for more than 0, so a missing or older
        // component is neither praised nor blamed. A total of 76 is praised, 49 blamed, and 50 to
        // 75 passed over.
        if (!c || c->gnomeVer < v) return 0;
        return c->score.total;
    };
    const Number themes = compatibleTotal(project.themesProjectInfo);
    const Number appStore = compatibleTotal(project.appStoreProjectInfo);
    const Number creativity = score.creativity;

    prosArray.clear();
    consArray.clear();
    prosArray.push_back(kProsBase);
    if (themes > 75) prosArray.push_back(kProsTheme);
    if (appStore > 75) prosArray.push_back(kProsDrivers);

    if (creativity == 0) consArray.push_back(kConsOnlyBase);
    if (creativity >= 1 && creativity <= 49) consArray.push_back(kConsFeatures);
    if (p.devData.totalISO > kBigIso) consArray.push_back(kConsIsoSize);
    if (themes > 0 && themes < 50) consArray.push_back(kConsDesign);
    if (appStore > 0 && appStore < 50) consArray.push_back(kConsAppStore);
}

void DevCompleteLinuxDistro::gainExperience() {
    Global& g = game_.global;
    const int d = linuxProject->devData.projectMember.peopleIndex;
    const proj::Cost& cost = linuxProject->cost;
    g.gainWorkExperience(d, cost.programming, cost.design, cost.writing);
    showExperience(*this, g, d);
}

// `positions` holds the indices not drawn yet. With four entries it starts as 0 1 2 3 and k as 2:
// drawing 2 takes entry 2 and leaves 0 1 3, drawing 0 takes entry 0 and leaves 1 3, and the last
// draw takes entry 1. An empty pool skips the loop and gives an empty string.
std::string DevCompleteLinuxDistro::getRandomSurveyData(const std::vector<std::string>& pool,
                                                        RandomSource& random) {
    const int n = static_cast<int>(pool.size());
    const int m = std::min(n, 3);
    std::vector<int> positions(static_cast<std::size_t>(n));
    std::iota(positions.begin(), positions.end(), 0);
    std::string out;
    // Drawing from 0..k rather than the whole remaining list keeps to the pool's first entries.
    for (int k = m - 1; k >= 0; --k) {
        const int p = std::clamp(random.random(0, k), 0, k);
        out += pool[static_cast<std::size_t>(positions[static_cast<std::size_t>(p)])] + "\n\n";
        // Erasing keeps the rest in order, so the next draw still sees only what is left of the
        // first three, and no entry comes twice.
        positions.erase(positions.begin() + p);
    }
    return out;
}

void DevCompleteLinuxDistro::showPage(int page) {
    currentPage = page;
    for (int i = Page_Note; i <= Page_Experience; ++i) get(kPageIds[i]).visible = i == page;
    get(Id::ok).text = page == Page_Experience ? kClose : kOK;
}

// Pages only go forward, so a review that starts at the survey never reaches the note.
void DevCompleteLinuxDistro::onPress(const std::string& id) {
    if (id != Id::ok) return;
    if (currentPage < Page_Experience) {
        showPage(currentPage + 1);
        return;
    }
    game_.signals.devCompleteLinuxDistro_OK_button_pressed_signal.announce();
    close();
}

}  // namespace qv::win
