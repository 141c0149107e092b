/*
 * Builds the catalog of research, starts a chosen item, and moves it forward one day at a time
 * until it completes. The named references and the lists share the same records, so a change made
 * through one shows in the other. A plan from calculateEstimation is passed to setupResearch,
 * which fixes it in the record; incResearchProgress then measures each day against it. None of
 * these three moves a record between the available and the active list, so that is left to their
 * callers.
 */
#include "model/Research.h"

#include <algorithm>

#include "model/GameModel.h"

namespace qv {

using namespace res;

namespace {

// The requirement is text for the player; nothing here evaluates it. Whether the item can be used
// is carried by the unlocked flag alone.
ResearchRef makeResearch(int index, std::string_view name, std::string desc, std::string requirement,
                         bool unlocked) {
    auto r = std::make_shared<ResearchInfo>();
    r->index = index;
    r->name = std::string(name);
    r->desc = std::move(desc);
    r->requirement = std::move(requirement);
    // Built from the stored name, so the name must be set first. A later change of name does not
    // reach this text, and a caller that wants other wording overwrites it, as the cloud research
    // does.
    r->descResult = "After finishing the " + r->name + ", below are the recommendations: ";
    r->unlocked = unlocked;
    return r;
}

// Overwrites all three label and value pairs together, so no pair from an earlier use of the
// record survives.
void setNodes(ResearchInfo& r, std::string name1, std::string value1, std::string name2, std::string value2,
              std::string name3, std::string value3) {
    r.nodeName1 = std::move(name1);
    r.nodeValue1 = std::move(value1);
    r.nodeName2 = std::move(name2);
    r.nodeValue2 = std::move(value2);
    r.nodeName3 = std::move(name3);
    r.nodeValue3 = std::move(value3);
}

}  // namespace

// Replaces every catalog record with a new object. A reference taken before this call keeps
// pointing at the old record and no longer sees what happens to the research.
void Research::initData() {
    availableResearchArray.clear();
    activeResearchArray.clear();
    const std::string& ubuntu = LinuxDistroData::UbuntuText;
    const std::string& gnome = LinuxDistroData::GnomeText;

    linuxDistroSpec = makeResearch(
        Research_Linux_Distro_Spec_Ubuntu, linuxDistroSpecName,
        "Do research to get know-how of building Linux Distribution for x64 platform.", "none.", true);
    setNodes(*linuxDistroSpec, "Base Distribution:", ubuntu, "Desktop Environment:", gnome,
             "Packaging System:", "Deb");
    linuxDistroSpec->icon = "images/logo_CMYK.png";
    linuxDistroSpec->smallIcon = "images/logo_CMYK_80.png";
    // With no design or writing work in the cost, the programming part alone decides how long this
    // research takes.
    writeCost(linuxDistroSpec->cost, 80000, 0, 0, 1500, 1200);

    gtk4AppSpec = makeResearch(
        Research_GTK4_App_Spec, gtk4AppSpecName,
        "Do research to find out the best framework and toolkit for developing Linux app.", "none.", true);
    // The toolkit line is rewritten with its generation when the research starts.
    setNodes(*gtk4AppSpec, "Framework:", gnome, "Widget Toolkit:", "GTK", "Programming Language:", "Rust");
    gtk4AppSpec->icon = "images/DiskDVD3.png";
    gtk4AppSpec->smallIcon = "images/DiskDVD3_80.png";
    writeCost(gtk4AppSpec->cost, 60000, 0, 0, 1500, 1200);

    // Starts locked, unlike the two entries before it.
    linuxOnStrawberryPi = makeResearch(Research_Linux_On_Strawberry_Pi, linuxOnStrawberryPiName,
                                       "Do research to get know-how of building Linux Distribution for "
                                       "Strawberry Pi single-board computers.",
                                       "Create Linux Distribution for x64 project.", false);
    setNodes(*linuxOnStrawberryPi, "Base Distribution:", ubuntu + " for Strawberry Pi",
             "Desktop Environment:", gnome, "Packaging System:", "Deb");
    linuxOnStrawberryPi->icon = "images/logo_CMYK_StrawberryPi.png";
    linuxOnStrawberryPi->smallIcon = "images/logo_CMYK_StrawberryPi_80.png";
    writeCost(linuxOnStrawberryPi->cost, 140000, 0, 0, 1500, 1200);

    desktopEnvironments =
        makeResearch(Research_Desktop_Environments, desktopEnvironmentsName,
                     "Do research to get know-how of developing a new desktop environments.",
                     "Create Modern Dock Panel, Modern Launcher and Modern Themes project.", false);
    setNodes(*desktopEnvironments, "Widget Toolkit:", "Qt", "Core Language:", "C/C++",
             "Official Language Binding:", "Rust");
    desktopEnvironments->icon = "images/Desktop.png";
    desktopEnvironments->smallIcon = "images/Desktop_80.png";
    writeCost(desktopEnvironments->cost, 200000, 0, 0, 1500, 1200);

    // No cost or small icon is written for this one, so it keeps the defaults of its record.
    linuxOnCloud = makeResearch(Research_Linux_On_Cloud, "Linux for Cloud",
                                "Do research to get know-how of developing Linux on cloud.", "", false);
    // Replaces the result text from makeResearch, because this one announces a configuration and
    // not recommendations.
    linuxOnCloud->descResult = "After finishing " + linuxOnCloud->name +
                               ", the new Linux distribution on cloud will be built using the following "
                               "configuration: ";
    setNodes(*linuxOnCloud, "Base Distribution:", ubuntu, "Desktop Environment:", LinuxDistroData::XfceText,
             "Packaging System:", "Deb");
    linuxOnCloud->icon = "images/HardwareChip.png";

    // The cloud research is never offered, so it stays out of both lists.
    availableResearchArray = {linuxDistroSpec, gtk4AppSpec, linuxOnStrawberryPi, desktopEnvironments};
}

// Works in place on a record the caller owns. The version appears only in the texts: 45 puts "45"
// after the desktop's name in the name, description and result. Development data is left alone, so
// the record should be a new one.
void Research::setupGnomeCompatibilityResearch(ResearchInfo& researchInfo, int version) {
    const std::string desktop = LinuxDistroData::GnomeText + " " + std::to_string(version);
    ResearchInfo& r = researchInfo;
    r.index = Research_GNOME_Compatibility;
    r.name = desktop + " Compatibility Research";
    r.desc = "Do research to get know-how of developing native app for " + desktop + ".";
    r.requirement = "none";
    r.descResult =
        "Now all applications and theme can be updated to make them compatible with " + desktop + ".";
    // This research has no recommendations to list, so all the labels and values are emptied.
    setNodes(r, "", "", "", "", "", "");
    r.icon = "images/Settings1.png";
    r.smallIcon = "images/Settings1_80.png";
    r.unlocked = false;
    writeCost(r.cost, 20000, 0, 0, 1500, 1200);
}

void Research::writeCost(proj::Cost& item, int programming, int design, int writing, int minSkillProgramming,
                         int minSkillDesign) {
    Project::writeCost(item, programming, design, writing, minSkillProgramming, minSkillDesign);
}

// The three kinds of work run side by side, so the longest one sets the plan. For 80000
// programming, a skill of 1500 and a share of 50, a day yields 1500 × 50 ÷ 100 = 750, and 80000 ÷
// 750 gives 106 days after the fraction is dropped. A kind with no work takes 0 days, so the
// result can be 0; setupResearch raises that to 1.
int Research::calculateEstimation(const proj::Cost& cost, Number workload, const People& peopleData) {
    // A skill of 0 (a player may spend nothing on it) works at the minimum rate of a skill of 1,
    // so the plan is long but finite and the daily step never divides by zero. The same holds for
    // a share of 0, which the sliders never give.
    // Skill times share before the division by 100: 2500 × 56 ÷ 100 is exactly 1400, where
    // 2500 × 0.56 falls short of it and a 100-day plan would read 99.
    const double share = std::max(workload.toDouble(), 1.0);
    auto days = [share](int amount, int skill) {
        return static_cast<int>(amount / (std::max(skill, 1) * share / 100.0));
    };
    const Skill& s = peopleData.skill;
    return std::max(
        {days(cost.programming, s.programming), days(cost.design, s.design), days(cost.writing, s.writing)});
}

// Puts the record in progress and books the developer's time. The day count is not reset here, so
// the record is expected to be one that has not run before. The plan stays fixed from now on, even
// if the developer's skill changes later.
void Research::setupResearch(const ResearchRef& researchInfo, int timeToComplete, int peopleIndex,
                             Number workload) {
    ResearchInfo& r = *researchInfo;
    r.devData.currentPhase = Phase_InProgress;
    r.devData.progress = 0;
    r.devData.startDate = game_.global.todayStr();
    // A plan of 0 days (a very skilled member on a small research) completes on its first day.
    r.estTimeToComplete = std::max(1, timeToComplete);
    r.devData.projectMember.peopleIndex = peopleIndex;
    r.devData.projectMember.workloadAllocated = workload;
    // The toolkit generation is the tens digit of the desktop version: 47 ÷ 10 gives "GTK 4". It
    // is taken at the start, so a desktop released while the research runs does not change the
    // result.
    if (r.index == Research_GTK4_App_Spec) {
        const int latest = game_.gnomeData.getLatestVersion();
        r.gnomeVer = latest;
        r.nodeValue2 = "GTK " + std::to_string(latest / 10);
    }
    // The check guards the list access. With an invalid index the research still starts, but
    // nobody's workload grows. The same share is kept in the record, so it can be given back
    // later.
    if (game_.global.validPerson(peopleIndex)) game_.global.peopleArray[peopleIndex].workload += workload;
}

// Counts one day for a running research and does nothing in any other phase, so calling it on
// finished entries is harmless. It must run once per game day, since each call counts as a full
// day.
void Research::incResearchProgress(const ResearchRef& researchInfo) {
    ResearchInfo& r = *researchInfo;
    DevData& d = r.devData;
    if (d.currentPhase != Phase_InProgress) return;
    ++d.dayCount;
    const int plan = std::max(1, r.estTimeToComplete);  // a damaged save must not divide by zero
    // Whole percent, rounded down: on a 30-day plan day 1 gives 3, day 29 gives 96 and day 30
    // gives 100. The wider type keeps the product from overflowing before the division.
    d.progress = static_cast<int>(static_cast<long long>(d.dayCount) * 100 / plan);
    if (d.progress < 100) return;
    // A day count already beyond the plan would give more than 100, for example 133 for day 40 of
    // 30.
    d.progress = 100;
    d.releaseDate = game_.global.todayStr();
    // Moves from in progress to completed, which also stops further counting. The step to finished
    // is not taken here, nor is the developer's workload given back.
    ++d.currentPhase;
    r.isActive = true;
}

// The average over running research only, rounded down: 30 and 61 give 45. With nothing running it
// answers 0.
int Research::getTotalProgress() const {
    long long sum = 0;
    int count = 0;
    for (const ResearchRef& r : activeResearchArray) {
        // The not-started phase has the highest number, so this test leaves it out along with
        // completed and finished research.
        if (r->devData.currentPhase >= Phase_Completed) continue;
        sum += getProgress(r->devData.currentPhase, r->devData.progress).toLong();
        ++count;
    }
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

}  // namespace qv
