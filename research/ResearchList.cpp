#include "research/ResearchList.h"

#include "game/Game.h"

namespace qv::win {

namespace {

const std::string kRequirementCaption = "Requirement:";
const std::string kStatusCaption = "Status:";
const std::string kUnlocked = "Ready to start";
const std::string kLocked = "Locked";
const std::string kEmptyTitle = "No research left";
const std::string kEmptyText =
    "Every research has been started. New research shows up here when it is offered.";
const std::string kOK = "OK";
const std::string kCancel = "Cancel";

constexpr float kWidth = 640;
constexpr float kHeight = 390;
constexpr float kButtonsY = kHeight - 60;

}  // namespace

ResearchList::ResearchList(Game& game) : ui::Window("ResearchList", kWidth, kHeight), game_(game) {
    for (const ResearchRef& r : game_.research.availableResearchArray) {
        if (r->unlocked) entries.push_back(r);
    }
    for (const ResearchRef& r : game_.research.availableResearchArray) {
        if (!r->unlocked) entries.push_back(r);
    }
    build();
    bool several = entries.size() >= 2;
    get("prev").visible = several;
    get("next").visible = several;
    get("position").visible = several;
    showEntry(0);
}

void ResearchList::build() {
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

void ResearchList::showEntry(int position) {
    int count = static_cast<int>(entries.size());
    bool empty = count == 0;
    get("entry").visible = !empty;
    get("empty").visible = empty;
    get("ok").visible = !empty;
    if (empty) {
        get("title").text = kEmptyTitle;
        return;
    }
    currentIndex = position;
    const res::ResearchInfo& r = *entries[static_cast<std::size_t>(position)];
    get("title").text = r.name;
    get("icon").image = r.icon;
    get("desc").text = r.desc;
    get("requirement").text = r.requirement;
    get("status").text = r.unlocked ? kUnlocked : kLocked;
    get("ok").enabled = r.unlocked;
    get("position").text = std::to_string(position + 1) + " / " + std::to_string(count);
}

void ResearchList::onPress(const std::string& id) {
    int count = static_cast<int>(entries.size());
    if (id == "ok") {
        if (count == 0) return;
        const res::ResearchInfo& r = *entries[static_cast<std::size_t>(currentIndex)];
        if (!r.unlocked) return;
        game_.signals.researchList_OK_button_pressed_signal.announce(r.index);
        close();
    } else if (id == "cancel") {
        game_.signals.researchList_Cancel_button_pressed_signal.announce();
        close();
    } else if (id == "prev" && count > 0) {
        showEntry(currentIndex == 0 ? count - 1 : currentIndex - 1);
    } else if (id == "next" && count > 0) {
        showEntry(currentIndex + 1 >= count ? 0 : currentIndex + 1);
    }
}

}  // namespace qv::win
