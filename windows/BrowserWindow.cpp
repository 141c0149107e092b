/*
 * Lays out and drives a window that shows one record of a list at a time. The list and the current
 * position belong to the derived class and are reached through entryCount(), entryAt() and
 * shownPosition(). open() settles whether the arrows show and displays the first record; from then
 * on onPress() either moves through showEntry() or ends with accept() or cancel() and closes.
 */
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
    // The derived part does not exist yet here, so build() must not call the pure virtual methods;
    // the record's texts stay blank until open().
    build(emptyText);
}

void BrowserWindow::build(const std::string& emptyText) {
    ui::Widget& root = this->root();
    ui::label(root, Id::title, 20, 14, kWidth - 40, 56, "", true).fontSize = 20;
    // The record's widgets sit in one panel so that showEntry() can switch them all off together
    // for an empty list.
    ui::Widget& entry = ui::panel(root, Id::entry, 0, 76, kWidth, 230);
    entry.framed = false;
    ui::image(entry, Id::icon, 20, 4, 140, 140, "");
    ui::label(entry, Id::desc, 180, 4, 440, 80, "");
    ui::label(entry, "", 180, 96, 440, 24, kRequirementCaption, true);
    ui::label(entry, Id::requirement, 180, 122, 440, 48, "");
    ui::label(entry, "", 180, 178, 90, 24, kStatusCaption, true);
    ui::label(entry, Id::status, 274, 178, 346, 24, "");
    ui::label(root, Id::empty, 40, 120, kWidth - 80, 120, emptyText).centered = true;

    ui::button(root, Id::prev, 20, kButtonsY, 50, 40, "<");
    ui::label(root, Id::position, 78, kButtonsY + 8, 100, 24, "").centered = true;
    ui::button(root, Id::next, 186, kButtonsY, 50, 40, ">");
    ui::button(root, Id::cancel, 380, kButtonsY, 110, 40, kCancel);
    ui::button(root, Id::ok, 504, kButtonsY, 116, 40, kOK);
}

void BrowserWindow::open() {
    // Decided only here, so a list that grows or shrinks later needs another open().
    const bool several = entryCount() >= 2;
    get(Id::prev).visible = several;
    get(Id::next).visible = several;
    get(Id::position).visible = several;
    showEntry(0);
}

// The position must lie in 0 to entryCount() - 1, as it is not checked. With an empty list it is
// ignored and the stored position stays as it was.
void BrowserWindow::showEntry(int position) {
    const int count = entryCount();
    const bool empty = count == 0;
    get(Id::entry).visible = !empty;
    get(Id::empty).visible = empty;
    // With nothing left to start there is nothing to confirm.
    get(Id::ok).visible = !empty;
    if (empty) {
        get(Id::title).text = emptyTitle_;
        return;
    }
    shownPosition() = position;
    // Entry holds references, so entryAt() must refer to strings that outlive this call, not to
    // temporaries.
    const Entry e = entryAt(position);
    get(Id::title).text = e.name;
    get(Id::icon).image = e.icon;
    get(Id::desc).text = e.desc;
    get(Id::requirement).text = e.requirement;
    get(Id::status).text = e.unlocked ? kUnlocked : kLocked;
    get(Id::ok).enabled = e.unlocked;
    get(Id::ok).tip = e.unlocked ? "" : kLockedTip;
    get(Id::position).text = std::to_string(position + 1) + " / " + std::to_string(count);
}

void BrowserWindow::onPress(const std::string& id) {
    const int count = entryCount();
    const int shown = shownPosition();
    if (id == Id::ok) {
        // A locked entry or an empty list ignores OK and leaves the window open.
        if (count == 0 || !entryAt(shown).unlocked) return;
        accept(shown);
        close();
    } else if (id == Id::cancel) {
        cancel();
        close();
    } else if (id == Id::prev && count > 0) {
        // With three entries, going back from 0 shows 2, and going on from 2 shows 0.
        showEntry(shown == 0 ? count - 1 : shown - 1);
    } else if (id == Id::next && count > 0) {
        showEntry(shown + 1 >= count ? 0 : shown + 1);
    }
}

}  // namespace qv::win
