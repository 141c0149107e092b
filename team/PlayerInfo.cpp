/*
 * Shows the roster in pages of slots on the left and one person's details on the right. The
 * constructor fixes the roster, builds the widgets and then calls showPage and selectEntry, which
 * look those widgets up and so need them to exist. Paging and selection are separate state:
 * turning a page leaves the details on the person last selected. Pressing Fire or Add only
 * announces a signal and closes, apart from the rejoin delay that Fire writes first.
 */
#include "team/PlayerInfo.h"

#include <algorithm>

#include "core/Money.h"
#include "model/GameModel.h"
#include "windows/SetupPages.h"
#include "windows/SkillRows.h"

namespace qv::win {

namespace {

constexpr float kWidth = 680;
constexpr float kHeight = 540;
constexpr float kSlotX = 24, kSlotTop = 60, kSlotW = 220, kSlotH = 56, kSlotStep = 62;
// The detail column takes what the slots leave: it starts at 24 + 220 + 18 = 262 and is 680 - 262
// - 24 = 394 wide.
constexpr float kDetailX = kSlotX + kSlotW + 18, kDetailW = kWidth - kDetailX - 24;
constexpr float kSkillX = kDetailX + 140, kSkillValueX = kSkillX + 120;
constexpr float kRowValueX = kDetailX + 110;

const std::string kLeaderMarker = "images/LeaderStar.png";
const std::string kProjectLeader = "\n(Project Leader)";

}  // namespace

PlayerInfo::PlayerInfo(GameModel& game) : ui::Window("PlayerInfo", kWidth, kHeight), game_(game) {
    setKeyButtons({"ok"}, {"ok"});
    const auto& people = game_.global.peopleArray;
    for (std::size_t i = 0; i < people.size(); ++i) {
        if (people[i].unlocked) rosterArray.push_back(static_cast<int>(i));
    }
    // Subtracting 1 before dividing keeps a full page from opening an empty one after it: 6 people
    // give 5 / 6 = 0, 7 give 6 / 6 = 1.
    lastPage = rosterArray.empty() ? 0 : (static_cast<int>(rosterArray.size()) - 1) / slotCount;
    build();
    get(Id::next).visible = lastPage > 0;
    showPage(0);
    selectEntry(0);
}

void PlayerInfo::build() {
    ui::Widget& r = root();
    ui::label(r, Id::title, 24, 16, 400, 32, "Members", true).fontSize = 22;

    for (int s = 0; s < slotCount; ++s) {
        // Slot ids count from 1 while s counts from 0; showPage adds the same 1, and onPress takes
        // it off again.
        ui::Widget& b = ui::iconButton(r, Id::slot(s + 1), kSlotX,
                                       kSlotTop + kSlotStep * static_cast<float>(s), kSlotW, kSlotH, "");
        b.fontSize = 15;
        b.fit = ui::Fit::Shrink;
    }
    // A badge on the leader's head, clear of the name beside it.
    ui::image(r, Id::leader_marker, kSlotX + 36, kSlotTop + 30, 22, 22, kLeaderMarker);
    ui::button(r, Id::next, kSlotX, kSlotTop + kSlotStep * slotCount + 6, kSlotW, 34, "Next");

    ui::image(r, Id::portrait, kDetailX, 60, 128, 160, "").keepAspect = true;
    ui::Widget& name = ui::label(r, Id::name, kSkillX, 58, kWidth - kSkillX - 24, 50, "", true);
    name.fontSize = 19;
    name.fit = ui::Fit::Shrink;
    name.minFontSize = 14;
    buildSkillRows(
        r,
        {.x = kSkillX,
         .valueX = kSkillValueX,
         .y = 114,
         .captionWidth = 116,
         .rowHeight = 24,
         .step = 26,
         .valueWidth = kWidth - kSkillValueX - 24});
    // These ids are written out here but looked up through Id::workload, Id::join_date and
    // Id::salary, so the two spellings must stay the same.
    const std::pair<const char*, const char*> rows[] = {
        {"workload", "Workload:"}, {"join_date", "Joined:"}, {"salary", "Salary:"}};
    float y = 234;
    for (const auto& [id, caption] : rows) {
        ui::label(r, "", kDetailX, y, kRowValueX - kDetailX - 4, 24, caption, true).wrap = false;
        ui::label(r, id, kRowValueX, y, kWidth - kRowValueX - 24, 24, "").wrap = false;
        y += 28;
    }
    get(Id::workload).tip = availableWorkloadTip;
    ui::label(r, "", kDetailX, y + 8, kDetailW, 24, "Current work:", true);
    // y is 234 + 3 * 28 = 318 after the rows, so this text starts at 354 and is 540 - 72 - 354 =
    // 114 high. It ends at 468, 12 above the buttons.
    ui::label(r, Id::current_work, kDetailX, y + 36, kDetailW, kHeight - 72 - (y + 36), "").fontSize = 15;

    // Fire starts hidden and is shown by selectEntry only for someone who may be dismissed, so
    // with an empty roster it stays hidden.
    ui::button(r, Id::fire, kDetailX, kHeight - 60, 120, 40, "Fire").visible = false;
    ui::button(r, Id::add, kWidth - 276, kHeight - 60, 120, 40, "Add");
    ui::button(r, Id::ok, kWidth - 144, kHeight - 60, 120, 40, "OK");
}

void PlayerInfo::showPage(int page) {
    const Global& g = game_.global;
    currentPage = std::clamp(page, 0, lastPage);
    for (int s = 0; s < slotCount; ++s) {
        ui::Widget& b = get(Id::slot(s + 1));
        // Slots map to consecutive roster entries: on page 1 the top slot, s = 0, shows entry 1 *
        // 6 + 0 = 6.
        const std::size_t entry = static_cast<std::size_t>(currentPage * slotCount + s);
        b.visible = entry < rosterArray.size();
        // On a partly filled last page the remaining slots have no roster entry, and reading one
        // would run past the end of rosterArray.
        if (!b.visible) continue;
        const int position = rosterArray[entry];
        const People& p = g.peopleArray[static_cast<std::size_t>(position)];
        b.text = p.name + "\n(" + Global::workloadToText(p.workload) + ")";
        b.image = g.headOf(position);
    }
    get(Id::leader_marker).visible = currentPage == 0 && !rosterArray.empty();
}

// Takes a roster position, not a people-list position, and clamps it to the roster. Entry 0 is
// treated as the project leader: it gets the suffix on its name and never shows Fire. Fire also
// stays hidden for the player and for anyone with a workload above zero.
void PlayerInfo::selectEntry(int rosterPosition) {
    if (rosterArray.empty()) return;
    selectedIndex = std::clamp(rosterPosition, 0, static_cast<int>(rosterArray.size()) - 1);
    const Global& g = game_.global;
    const int position = rosterArray[static_cast<std::size_t>(selectedIndex)];
    const People& p = g.peopleArray[static_cast<std::size_t>(position)];

    get(Id::fire).visible = selectedIndex != 0 && !p.isPlayer && !(p.workload > 0);
    showSkills(*this, p.skill);
    get(Id::workload).text = p.workload.toString() + "%/100% (" + Global::workloadToText(p.workload) + ")";
    get(Id::join_date).text = Global::dateToStrEx(p.joinSince);
    get(Id::salary).text = moneyText(p.salaryReal) + " per month" + (p.salaryReal == 0 ? " (volunteer)" : "");
    get(Id::current_work).text = currentWorkText(position);
    get(Id::name).text = p.name + (selectedIndex == 0 ? kProjectLeader : "");
    get(Id::portrait).image = g.portraitOf(position);
}

// Each project and research item holds a single member record, which is compared with the
// people-list position. Matching projects come first, then research, and each line ends in a
// newline. The idle sentence is used only if neither list yields a line.
std::string PlayerInfo::currentWorkText(int peopleIndex) const {
    std::string lines;
    for (const ProjectRef& p : game_.project.activeProjectArray) {
        const proj::ProjectMember& m = p->devData.projectMember;
        if (m.peopleIndex == peopleIndex) {
            lines += "Develop " + p->name + " (workload: " + m.workloadAllocated.toString() + "%)\n";
        }
    }
    for (const ResearchRef& r : game_.research.activeResearchArray) {
        const proj::ProjectMember& m = r->devData.projectMember;
        if (m.peopleIndex == peopleIndex) {
            lines += r->name + " (workload: " + m.workloadAllocated.toString() + "%)\n";
        }
    }
    if (!lines.empty()) return lines;
    const Global& g = game_.global;
    // A position that fails validPerson gets an empty name instead of reading outside peopleArray.
    const std::string name =
        g.validPerson(peopleIndex) ? g.peopleArray[static_cast<std::size_t>(peopleIndex)].name : "";
    return name + " is not working on any project or research at this time.";
}

void PlayerInfo::onPress(const std::string& id) {
    Signals& s = game_.signals;
    if (id == Id::ok) {
        s.playerInfo_OK_button_pressed_signal.announce();
        close();
    } else if (id == Id::add) {
        s.playerInfo_Add_button_pressed_signal.announce();
        close();
    } else if (id == Id::next) {
        // After the last page Next returns to the first, so one button reaches them all: with
        // lastPage 2 the order is 0, 1, 2, 0.
        showPage(currentPage < lastPage ? currentPage + 1 : 0);
    } else if (id == Id::fire) {
        if (rosterArray.empty() || selectedIndex == 0) return;
        const int position = rosterArray[static_cast<std::size_t>(selectedIndex)];
        People& p = game_.global.peopleArray[static_cast<std::size_t>(position)];
        // Together with the test for entry 0 above, this repeats the rule that hides the button,
        // read from the model at the moment of the press.
        if (p.isPlayer || p.workload > 0) return;
        // Set before the confirmation, so a cancelled dismissal still leaves its mark.
        p.noJoinDelay = fireDelay;
        s.playerInfo_Fire_button_pressed_signal.announce(position);
        close();
    } else {
        // Any other id is tried as a slot. On page 1, slot2 gives 1 * 6 + 2 - 1 = 7; ids without a
        // number from 1 to 6 are ignored.
        const std::optional<int> slot = Id::slot.numberOf(id);
        if (slot && *slot >= 1 && *slot <= slotCount) selectEntry(currentPage * slotCount + *slot - 1);
    }
}

}  // namespace qv::win
