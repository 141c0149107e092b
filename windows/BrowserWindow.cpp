#include "windows/BrowserWindow.h"

namespace qv::win {

namespace {

const std::string kRequirementCaption = "Requirement:";
const std::string kStatusCaption = "Status:";
const std::string kUnlocked = "Ready to start";
const std::string kLocked = "Locked";
const std::string kLockedTip = "Locked: its requirement is not met yet.";
const std::string kOK = "OK";
const std::string kCancel = "Cancel";

constexpr float kWidth = 640;
constexpr float kHeight = 390;
constexpr float kButtonsY = kHeight - 60;

}  // namespace

BrowserWindow::BrowserWindow(std::string name, std::string emptyTitle, const std::string& emptyText)
    : ui::Window(std::move(name), kWidth, kHeight), emptyTitle_(std::move(emptyTitle)) {
    build(emptyText);
}

void BrowserWindow::build(const std::string& emptyText) {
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
    ui::label(root, "empty", 40, 120, kWidth - 80, 120, emptyText).centered = true;

    ui::button(root, "prev", 20, kButtonsY, 50, 40, "<");
    ui::label(root, "position", 78, kButtonsY + 8, 100, 24, "").centered = true;
    ui::button(root, "next", 186, kButtonsY, 50, 40, ">");
    ui::button(root, "cancel", 380, kButtonsY, 110, 40, kCancel);
    ui::button(root, "ok", 504, kButtonsY, 116, 40, kOK);
}

void BrowserWindow::open() {
    const bool several = entryCount() >= 2;
    get("prev").visible = several;
    get("next").visible = several;
    get("position").visible = several;
    showEntry(0);
}

void BrowserWindow::showEntry(int position) {
    const int count = entryCount();
    const bool empty = count == 0;
    get("entry").visible = !empty;
    get("empty").visible = empty;
    // With nothing left to start there is nothing to confirm.
    get("ok").visible = !empty;
    if (empty) {
        get("title").text = emptyTitle_;
        return;
    }
    shownPosition() = position;
    const Entry e = entryAt(position);
    get("title").text = e.name;
    get("icon").image = e.icon;
    get("desc").text = e.desc;
    get("requirement").text = e.requirement;
    get("status").text = e.unlocked ? kUnlocked : kLocked;
    get("ok").enabled = e.unlocked;
    get("ok").tip = e.unlocked ? "" : kLockedTip;
    get("position").text = std::to_string(position + 1) + " / " + std::to_string(count);
}

void BrowserWindow::onPress(const std::string& id) {
    const int count = entryCount();
    const int shown = shownPosition();
    if (id == "ok") {
        if (count == 0 || !entryAt(shown).unlocked) return;
        accept(shown);
        close();
    } else if (id == "cancel") {
        cancel();
        close();
    } else if (id == "prev" && count > 0) {
        showEntry(shown == 0 ? count - 1 : shown - 1);
    } else if (id == "next" && count > 0) {
        showEntry(shown + 1 >= count ? 0 : shown + 1);
    }
}

}  // namespace qv::win
