/*
 * Shows the started research as a column of slots with the details of one record beside it, or a
 * welcome panel while nothing has been started. The constructor builds both panels, picks one by
 * whether the active list is empty, then fills the slots and opens the first record. Slot k stands
 * for position k of the active list, and a press on it leads to showDetails with that position.
 * The other buttons each announce a signal and close the window; starting a research is left to
 * whoever listens.
 */
#include "research/ResearchInfoWindow.h"

#include "model/GameModel.h"

namespace qv::win {

namespace {

const std::string kTitle = "Research";
const std::string kAddResearch = "Add Research";
const std::string kStartResearch = "Start Research";
const std::string kOK = "OK";
const std::string kWelcome =
    "Every project starts with research. Pick a research, choose who works on it, and when it is "
    "done new projects open up for your team.";
const std::string kProgressCaption = "Progress:";
const std::string kResearcherCaption = "Researcher:";
const std::string kStartedCaption = "Started:";
const std::string kCompletedCaption = "Completed:";

constexpr float kWidth = 680;
constexpr float kSlotW = 260;
// The details beside the list, to the window's right margin.
constexpr float kDetailX = 20 + kSlotW + 12, kDetailW = kWidth - 16 - kDetailX;
// The content is inset by 14 on either side of the details panel: 372 - 28 = 344.
constexpr float kInnerW = kDetailW - 28;
// Two columns with a gap of 4 share the inner width: (344 - 4) / 2 = 170, so the values start at
// 174 and end at 344.
constexpr float kNodeW = (kInnerW - 4) / 2;
constexpr float kHeight = 520;
// The welcome panel needs only its picture, text and buttons: the window ends below them.
constexpr float kWelcomeHeight = 390;

// Only the value label gets an id, since showDetails fills it later; the caption never changes
// after this.
void row(ui::Widget& parent, const std::string& id, float y, const std::string& caption) {
    ui::label(parent, "", 0, y, 110, 26, caption, true);
    ui::label(parent, id, 114, y, kInnerW - 114, 26, "");
}

}  // namespace

ResearchInfo::ResearchInfo(GameModel& game) : ui::Window("ResearchInfo", kWidth, kHeight), game_(game) {
    // Both OK buttons are named because only one of the panels that hold them is visible at a
    // time.
    setKeyButtons({"ok", "welcome_ok"}, {"ok", "welcome_ok"});
    build();
    // The active list chooses the panel, while the available list decides whether a button for
    // starting more is offered.
    bool welcome = game_.research.activeResearchArray.empty();
    get(Id::welcome).visible = welcome;
    get(Id::content).visible = !welcome;
    get(Id::add_research).visible = !game_.research.availableResearchArray.empty();
    get(Id::welcome_start).visible = !game_.research.availableResearchArray.empty();
    if (welcome) {
        // The panel begins at 50 and its buttons end 320 further down, at 370, which leaves a
        // margin of 20 below them.
        root().h = kWelcomeHeight;
        // Alone, OK stands in the middle.
        if (!get(Id::welcome_start).visible) get(Id::welcome_ok).x = (kWidth - get(Id::welcome_ok).w) / 2;
    }
    // Both calls also run behind the welcome panel: with an empty list every slot is hidden and
    // showDetails(0) only hides the details.
    fillSlots();
    showDetails(0);
}

void ResearchInfo::build() {
    ui::Widget& root = this->root();
    ui::label(root, Id::title, 20, 12, kWidth - 40, 32, kTitle, true).fontSize = 22;

    ui::Widget& content = ui::panel(root, Id::content, 0, 50, kWidth, kHeight - 50);
    content.framed = false;
    // Slots are 60 high and 66 apart, so the fifth ends at 8 + 4 * 66 + 60 = 332, clear of the
    // buttons at 420. A larger slotCount has to respect that limit.
    for (int k = 0; k < slotCount; ++k) {
        ui::button(content, Id::slot(k), 20, 8 + k * 66, kSlotW, 60, "").fontSize = 14;
    }

    ui::Widget& details = ui::panel(content, Id::details, kDetailX, 8, kDetailW, 400);
    ui::image(details, Id::detail_icon, 14, 14, 80, 80, "");
    ui::label(details, Id::detail_name, 104, 14, kDetailW - 118, 80, "", true).fontSize = 17;

    ui::Widget& progress = ui::panel(details, Id::progress_panel, 14, 104, kInnerW, 286);
    progress.framed = false;
    row(progress, Id::detail_progress, 0, kProgressCaption);
    row(progress, Id::detail_member, 28, kResearcherCaption);
    ui::label(progress, Id::detail_desc, 0, 66, kInnerW, 120, "").fontSize = 15;

    // Covers the same rectangle as the progress panel. That works because showDetails makes
    // exactly one of the two visible.
    ui::Widget& result = ui::panel(details, Id::result_panel, 14, 104, kInnerW, 286);
    result.framed = false;
    row(result, Id::detail_start, 0, kStartedCaption);
    row(result, Id::detail_finish, 28, kCompletedCaption);
    ui::label(result, Id::detail_result, 0, 62, kInnerW, 64, "").fontSize = 14;
    // The rows stand at 134, 174 and 214; the last ends at 252, inside the panel's height of 286.
    for (int n = 1; n <= 3; ++n) {
        float y = 134 + (n - 1) * 40;
        ui::label(result, Id::node_name(n), 0, y, kNodeW, 38, "", true).fontSize = 14;
        ui::label(result, Id::node_value(n), kNodeW + 4, y, kNodeW, 38, "").fontSize = 14;
    }

    ui::button(content, Id::add_research, 20, 420, 170, 38, kAddResearch);
    ui::button(content, Id::ok, kWidth - 140, 420, 120, 38, kOK);

    ui::Widget& welcome = ui::panel(root, Id::welcome, 0, 50, kWidth, kHeight - 50);
    welcome.framed = false;
    ui::image(welcome, Id::welcome_image, kWidth / 2 - 40, 40, 80, 80, "images/whiteboard_80.png");
    ui::Widget& text = ui::label(welcome, Id::welcome_text, 80, 140, kWidth - 160, 100, kWelcome, true);
    text.centered = true;
    text.fontSize = 18;
    ui::button(welcome, Id::welcome_start, kWidth / 2 - 170, 280, 160, 40, kStartResearch);
    ui::button(welcome, Id::welcome_ok, kWidth / 2 + 10, 280, 160, 40, kOK);
}

// Pairs slot k with active record k and hides the slots past the end of the list. Hidden slots are
// skipped before the list is indexed.
void ResearchInfo::fillSlots() {
    const auto& active = game_.research.activeResearchArray;
    for (int k = 0; k < slotCount; ++k) {
        ui::Widget& slot = get(Id::slot(k));
        slot.visible = k < static_cast<int>(active.size());
        if (!slot.visible) continue;
        const res::ResearchInfo& r = *active[static_cast<std::size_t>(k)];
        std::string text = r.name;
        // Only a record in progress carries its percentage, as in "Name (In Progress: 40%)"; in
        // other phases the slot shows the bare name.
        if (r.devData.currentPhase == res::Phase_InProgress) {
            text += " (In Progress: " + r.devData.progress.toString() + "%)";
        }
        slot.image = r.smallIcon;
        slot.text = text;
    }
}

// Fills the details from the record at position i. A position outside the list, negative ones
// included, hides the details panel and leaves selected_ at the last valid choice.
void ResearchInfo::showDetails(int i) {
    const auto& active = game_.research.activeResearchArray;
    bool exists = i >= 0 && i < static_cast<int>(active.size());
    get(Id::details).visible = exists;
    if (!exists) return;
    selected_ = i;
    const res::ResearchInfo& r = *active[static_cast<std::size_t>(i)];
    get(Id::detail_icon).image = r.icon;
    get(Id::detail_name).text = r.name;
    // Every phase other than in progress takes the result side, with dates and recommendations.
    bool inProgress = r.devData.currentPhase == res::Phase_InProgress;
    get(Id::progress_panel).visible = inProgress;
    get(Id::result_panel).visible = !inProgress;
    if (inProgress) {
        int member = r.devData.projectMember.peopleIndex;
        get(Id::detail_progress).text = r.devData.progress.toString() + "%";
        get(Id::detail_member).text = game_.global.validPerson(member)
                                          ? game_.global.peopleArray[static_cast<std::size_t>(member)].name
                                          : "";
        get(Id::detail_desc).text = r.desc;
        // The result labels may still hold the text of an earlier record here, which does not show
        // because their panel is hidden.
        return;
    }
    get(Id::detail_start).text = r.devData.startDate;
    get(Id::detail_finish).text = r.devData.releaseDate;
    get(Id::detail_result).text = r.descResult;
    const std::string* names[] = {&r.nodeName1, &r.nodeName2, &r.nodeName3};
    const std::string* values[] = {&r.nodeValue1, &r.nodeValue2, &r.nodeValue3};
    for (int n = 0; n < 3; ++n) {
        // Widget ids run from 1 to 3, one ahead of the array index.
        ui::Widget& name = get(Id::node_name(n + 1));
        ui::Widget& value = get(Id::node_value(n + 1));
        name.text = *names[n];
        value.text = *values[n];
        // A compatibility research has no recommendations.
        name.visible = !names[n]->empty();
        // Set on every call, in both directions, because the same widgets serve each record in
        // turn.
        value.visible = !values[n]->empty();
    }
}

void ResearchInfo::onPress(const std::string& id) {
    if (id == Id::ok || id == Id::welcome_ok) {
        game_.signals.researchInfo_OK_button_pressed_signal.announce();
        close();
    } else if (id == Id::welcome_start) {
        game_.signals.researchInfo_START_button_pressed_signal.announce();
        close();
    } else if (id == Id::add_research) {
        game_.signals.researchInfo_ADD_RESEARCH_button_pressed_signal.announce();
        close();
    } else if (std::optional<int> k = Id::slot.numberOf(id)) {
        // The number in the slot's id is the list position that fillSlots gave it, so "slot_2"
        // opens the third record. showDetails checks the range itself.
        showDetails(*k);
    }
}

}  // namespace qv::win
