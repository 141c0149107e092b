/*
 * Pins down the project records a new game starts with: their order, costs, texts and shared
 * references, and the small operations on them. The cases work on services that the fixture
 * supplies, and those that need an exact starting state call initData first. A record is reached
 * both by name and through a list, so several cases compare the two routes. The closing case uses
 * static helpers and needs no services.
 */
#include <gtest/gtest.h>

#include "projects/project_fixture.h"

namespace qv {
namespace {

using namespace proj;
using testing::ServicesFixture;

// Inside namespace qv a plain testing:: means qv::testing, so GoogleTest's own base needs the
// leading ::. The second base brings project, research and start.
class Catalog : public ::testing::Test, public ServicesFixture {};

TEST_F(Catalog, NewGameHoldsEighteenRecordsInIndexOrderBehindTheirNamedReferences) {
    project.initData();  // without the desktop cycle's releases since 2021
    const std::vector<ProjectRef> named = {
        project.linuxDistroProject,    project.linuxDistroARMProject,   project.projectDesktopEnvironment,
        project.autoTilingProjectInfo, project.dockPanelProjectInfo,    project.launcherProjectInfo,
        project.themesProjectInfo,     project.appStoreProjectInfo,     project.fileManagerProjectInfo,
        project.terminalProjectInfo,   project.controlPanelProjectInfo, project.multimediaPlayerProjectInfo,
        project.fileViewerProjectInfo, project.calenderProjectInfo,     project.notepadProjectInfo,
        project.paintProjectInfo,      project.calculatorProjectInfo,   project.downloadManagerProjectInfo};
    ASSERT_EQ(project.projectArray.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        // The list position, the lookup by number and the record's own index must agree, because
        // the Project_ constants serve as such positions.
        EXPECT_EQ(project.projectArray[i], named[i]);
        EXPECT_EQ(*project.namedReference(i), named[i]);
        EXPECT_EQ(named[i]->index, i);
        EXPECT_FALSE(named[i]->unlocked);
        EXPECT_EQ(named[i]->devData.currentPhase, Phase_NeverStarted);
        EXPECT_EQ(named[i]->level, 0);
        EXPECT_EQ(named[i]->gnomeVer, 40);
        EXPECT_EQ(named[i]->desktopType, Desktop_Gnome);
        EXPECT_EQ(named[i]->cost.minSkillWriting, 1000);
        // A Number is whole or real, and comparing it with 0 would not show which, so the kind is
        // checked by itself.
        EXPECT_TRUE(named[i]->devData.progress.isReal());
    }
    // Valid indexes run from 0 to 17. The first one past the end gives a null pointer, which a
    // caller has to test before dereferencing.
    EXPECT_EQ(project.namedReference(18), nullptr);
    EXPECT_TRUE(project.activeProjectArray.empty());
    ASSERT_EQ(project.gnomeDesktopArray.size(), 1u);
    EXPECT_EQ(project.gnomeDesktopArray[0].version, 40);
    EXPECT_EQ(project.gnomeDesktopArray[0].CustomLevel, 0);
    EXPECT_EQ(project.cash, 0);
    EXPECT_EQ(project.donation, 0);
    EXPECT_EQ(project.distroLastBaseVersion, 0);
}

TEST_F(Catalog, DistributionsKeepTheDefaultCostAndCarryTheImprovementCost) {
    // The project's own cost stays at 1000 in each field, while the price of improving its desktop
    // sits apart in devData.
    for (const ProjectRef& p : {project.linuxDistroProject, project.linuxDistroARMProject}) {
        const Cost& c = p->cost;
        EXPECT_EQ(c.programming, 1000);
        EXPECT_EQ(c.design, 1000);
        EXPECT_EQ(c.writing, 1000);
        EXPECT_EQ(c.minSkillProgramming, 1000);
        EXPECT_EQ(c.minSkillDesign, 1000);
        EXPECT_EQ(c.minSkillWriting, 1000);
        const Cost& g = p->devData.gnomeDesktopImproveCost;
        EXPECT_EQ(g.programming, 30000);
        EXPECT_EQ(g.design, 15000);
        EXPECT_EQ(g.writing, 20000);
        EXPECT_EQ(g.minSkillProgramming, 1500);
        EXPECT_EQ(g.minSkillDesign, 1200);
        EXPECT_EQ(g.minSkillWriting, 1000);
    }
    const Cost& desktop = project.projectDesktopEnvironment->cost;
    EXPECT_EQ(desktop.programming, 1300000);
    EXPECT_EQ(desktop.minSkillProgramming, 7400);
    EXPECT_EQ(desktop.minSkillDesign, 3400);
}

TEST_F(Catalog, TextsThatAreEasyToGetWrong) {
    EXPECT_EQ(
        project.themesProjectInfo->desc,
        "Create a pleasing to the eye and modern theme for those who use the G-Desktop professionally on "
        "a daily basis.");
    EXPECT_EQ(
        project.dockPanelProjectInfo->desc,
        "Modern Dock Panel is icon taskbar for G-Desktop. It is a combination of Windows 7+ and OSX dock.");
    EXPECT_EQ(project.autoTilingProjectInfo->icon, "images/Window Tile.png");
    EXPECT_EQ(project.terminalProjectInfo->smallIcon, "images/Command PromptSmall.png");
    EXPECT_EQ(project.linuxDistroProject->name, "Linux Distribution for x64 Platform");
    EXPECT_EQ(project.calenderProjectInfo->name, "Calendar");

    // One project stands for each of the four groups, with its requirement spelled out. Further
    // down the same sentences are built from research names, so renaming a research without its
    // requirement fails there.
    const struct {
        ProjectRef project;
        int group;
        const char* requirement;
    } groups[] = {
        {project.linuxDistroProject, GroupLinuxDistroX64,
         "Complete Linux Distribution for x64 platform Research."},
        {project.linuxDistroARMProject, GroupLinuxDistroARM,
         "Complete Linux Distribution for Strawberry Pi Research."},
        {project.projectDesktopEnvironment, GroupDesktopEnvironment, "Complete Modern Desktop Research."},
        {project.downloadManagerProjectInfo, GroupLinuxApp,
         "Complete Linux Application Development Research."},
    };
    for (const auto& g : groups) {
        EXPECT_EQ(g.project->groupIndex, g.group);
        EXPECT_EQ(g.project->requirement, g.requirement);
    }
    // The requirement quotes the research that unlocks the group.
    EXPECT_EQ(project.linuxDistroProject->requirement, "Complete " + research.linuxDistroSpec->name + ".");
    // The projects from auto tiling to the download manager form an unbroken run of indexes and
    // share one research. The desktop environment lies outside it, with a requirement of its own.
    for (int i = Project_AutoTiling; i <= Project_DownloadManager; ++i) {
        EXPECT_EQ((*project.namedReference(i))->requirement, "Complete " + research.gtk4AppSpec->name + ".");
    }
}

TEST_F(Catalog, AChangeThroughANamedReferenceIsSeenInTheList) {
    // Moves the record from the waiting list, which drops from 18 to 17, to the active one. A list
    // that held copies would miss the level set next.
    start(project.themesProjectInfo);
    project.themesProjectInfo->level = 3;
    ASSERT_EQ(project.activeProjectArray.size(), 1u);
    EXPECT_EQ(project.activeProjectArray[0]->level, 3);
    EXPECT_EQ(project.projectArray.size(), 17u);
}

TEST_F(Catalog, ANewGameMakesFreshRecords) {
    // Kept to tell the new record from the old one: initData builds new records instead of
    // resetting these, so a handle held from before no longer follows the game.
    ProjectRef old = project.linuxDistroProject;
    old->activeUser = 500;
    project.gnomeDesktopArray.push_back({50, 2});
    project.cash = 1234;
    project.initData();
    EXPECT_NE(project.linuxDistroProject, old);
    EXPECT_EQ(project.linuxDistroProject->activeUser, 0);
    EXPECT_EQ(project.gnomeDesktopArray.size(), 1u);
    EXPECT_EQ(project.cash, 0);
}

TEST_F(Catalog, CustomLevelsOfDesktopVersions) {
    // Leaves version 40 alone at position 0, which fixes the two entries for version 50 at
    // positions 1 and 2.
    project.initData();
    project.gnomeDesktopArray.push_back({50, 0});
    project.gnomeDesktopArray.push_back({50, 7});
    // With a version listed twice the first match wins, for raising and for reading: its 0 becomes
    // 1 and the later entry keeps its 7.
    project.incGnomeDesktopCustomLevel(50);
    EXPECT_EQ(project.gnomeDesktopArray[1].CustomLevel, 1);
    EXPECT_EQ(project.gnomeDesktopArray[2].CustomLevel, 7);
    EXPECT_EQ(project.getGnomeDesktopCustomLevel(50), 1);

    // Version 60 is not listed: raising it leaves the three levels as they were, and reading it
    // gives 0.
    project.incGnomeDesktopCustomLevel(60);
    EXPECT_EQ(project.gnomeDesktopArray[0].CustomLevel, 0);
    EXPECT_EQ(project.gnomeDesktopArray[1].CustomLevel, 1);
    EXPECT_EQ(project.gnomeDesktopArray[2].CustomLevel, 7);
    EXPECT_EQ(project.getGnomeDesktopCustomLevel(60), 0);
}

TEST(ProjectTexts, WriteCostAndAppsText) {
    Cost c;
    // writeCost takes no writing skill but still sets that field, so this 5 is replaced by 1000.
    c.minSkillWriting = 5;
    Project::writeCost(c, 1, 2, 3, 4, 5);
    EXPECT_EQ(c.programming, 1);
    EXPECT_EQ(c.design, 2);
    EXPECT_EQ(c.writing, 3);
    EXPECT_EQ(c.minSkillProgramming, 4);
    EXPECT_EQ(c.minSkillDesign, 5);
    EXPECT_EQ(c.minSkillWriting, 1000);
    EXPECT_EQ(Project::appsDataToText(0), "Simple Apps Only");
    EXPECT_EQ(Project::appsDataToText(1), "Popular Apps");
}

}  // namespace
}  // namespace qv
