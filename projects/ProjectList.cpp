#include "projects/ProjectList.h"

#include "game/Game.h"

namespace qv::win {

namespace {

const std::string kRequirementCaption = "Requirement:";
const std::string kStatusCaption = "Status:";
const std::string kUnlocked = "Ready to start";
const std::string kLocked = "Locked";
const std::string kEmptyTitle = "All projects started";
const std::string kEmptyText =
    "Every project has been started. Develop new versions of them from the project overview.";
const std::string kOK = "OK";
const std::string kCancel = "Cancel";

constexpr float kWidth = 640;
constexpr float kHeight = 390;
constexpr float kButtonsY = kHeight - 60;

}  // namespace

ProjectList::ProjectList(Game& game) : ui::Window("ProjectList", kWidth, kHeight), game_(game) {
    for (const ProjectRef& p : game_.project.projectArray) {
        if (p->unlocked) allProjectArray.push_back(p);
    }
    for (const ProjectRef& p : game_.project.projectArray) {
        if (!p->unlocked) allProjectArray.push_back(p);
    }
    build();
    bool several = allProjectArray.size() >= 2;
    get("prev").visible = several;
    get("next").visible = several;
    get("position").visible = several;
    showEntry(0);
}

void ProjectList::build() {
    ui::Widget& root = this->root();
    ui::label(root, "title", 20, 14, kWidth - 40, 56, "", true).fontSize = 20;
    ui::Widget& entry = ui::panel(root, "entry", 0, 76, kWidth, 230);
    entry.framed = false;
    ui::image(entry, "icon", 20, 4, 140, 140, "");
    ui::label(entry, "desc", 180, 4, 440, 80, "");
    ui::label(entry, "", 180, 96, 440, 24, kRequirementCaption, true);
    ui::label(entry, "requirement", 180, 122, 440, 48, "");
    ui::label(entry, "", 180, 178, 90, 24, kStatusCaption, true);
    ui::label(entry, "status", 274, 178, 346, 24, "");
    ui::label(root, "empty", 40, 120, kWidth - 80, 120, kEmptyText).centered = true;

    ui::button(root, "prev", 20, kButtonsY, 50, 40, "<");
    ui::label(root, "position", 78, kButtonsY + 8, 100, 24, "").centered = true;
    ui::button(root, "next", 186, kButtonsY, 50, 40, ">");
    ui::button(root, "cancel", 380, kButtonsY, 110, 40, kCancel);
    ui::button(root, "ok", 504, kButtonsY, 116, 40, kOK);
}

void ProjectList::showEntry(int position) {
    int count = static_cast<int>(allProjectArray.size());
    bool empty = count == 0;
    get("entry").visible = !empty;
    get("empty").visible = empty;
    // With nothing left to start there is nothing to confirm.
    get("ok").visible = !empty;
    if (empty) {
        get("title").text = kEmptyTitle;
        return;
    }
    currentProjectIndex = position;
    const proj::ProjectInfo& p = *allProjectArray[static_cast<std::size_t>(position)];
    get("title").text = p.name;
    get("icon").image = p.icon;
    get("desc").text = p.desc;
    get("requirement").text = p.requirement;
    get("status").text = p.unlocked ? kUnlocked : kLocked;
    get("ok").enabled = p.unlocked;
    get("position").text = std::to_string(position + 1) + " / " + std::to_string(count);
}

void ProjectList::onPress(const std::string& id) {
    int count = static_cast<int>(allProjectArray.size());
    if (id == "ok") {
        if (count == 0) return;
        const proj::ProjectInfo& p = *allProjectArray[static_cast<std::size_t>(currentProjectIndex)];
        if (!p.unlocked) return;
        game_.signals.projectList_OK_button_pressed_signal.announce(p.index);
        close();
    } else if (id == "cancel") {
        game_.signals.projectList_Cancel_button_pressed_signal.announce();
        close();
    } else if (id == "prev" && count > 0) {
        showEntry(currentProjectIndex == 0 ? count - 1 : currentProjectIndex - 1);
    } else if (id == "next" && count > 0) {
        showEntry(currentProjectIndex + 1 >= count ? 0 : currentProjectIndex + 1);
    }
}

}  // namespace qv::win
