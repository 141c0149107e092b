/*
 * Gathers the people-list positions of everyone not yet unlocked, once, in the constructor, and
 * then shows one of them at a time. The widgets must be built before showEntry runs, because it
 * looks them up by id and fills them from the model. Presses either move currentIndex and redraw
 * the entry, or announce a signal and close the window.
 */
#include "team/FindMembers.h"

#include "core/Money.h"
#include "model/GameModel.h"
#include "windows/SkillRows.h"

namespace qv::win {

namespace {

constexpr float kWidth = 640;
constexpr float kHeight = 420;
constexpr float kInfoX = 212;
constexpr float kValueX = kInfoX + 130;

const std::string kTitle = "Find New Members";
const std::string kVolunteerNote = "Happy to join the team as a volunteer.";
const std::string kNobodyLeft = "Everyone you could recruit is already on your team.";

}  // namespace

FindMembers::FindMembers(GameModel& game) : ui::Window("FindMembers", kWidth, kHeight), game_(game) {
    const auto& people = game_.global.peopleArray;
    for (std::size_t i = 0; i < people.size(); ++i) {
        // Positions are stored rather than copies of the people, so showEntry reads the current
        // record on each call.
        if (!people[i].unlocked) candidateArray.push_back(static_cast<int>(i));
    }
    build();
    showEntry();
}

void FindMembers::build() {
    ui::Widget& r = root();
    ui::label(r, Id::title, 24, 16, 400, 32, kTitle, true).fontSize = 22;
    ui::Widget& position = ui::label(r, Id::position, kWidth - 144, 22, 120, 24, "");
    position.fontSize = 14;
    position.wrap = false;

    ui::Widget& entry = ui::panel(r, Id::entry, 0, 60, kWidth, 280);
    entry.framed = false;
    ui::image(entry, Id::portrait, 24, 0, 160, 200, "").keepAspect = true;
    ui::button(entry, Id::prev, 24, 212, 76, 36, "<");
    ui::button(entry, Id::next, 108, 212, 76, 36, ">");
    ui::label(entry, Id::name, kInfoX, 0, kWidth - kInfoX - 24, 30, "", true).fontSize = 20;
    // buildSkillRows hands back the y from which the salary row and the volunteer note are placed,
    // so they follow the skill rows if the row settings change.
    const float y = buildSkillRows(
        entry, {.x = kInfoX, .valueX = kValueX, .y = 44, .captionWidth = 126, .rowHeight = 26, .step = 32});
    ui::label(entry, "", kInfoX, y + 8, 126, 26, "Salary:", true).wrap = false;
    ui::label(entry, Id::salary, kValueX, y + 8, 200, 26, "").wrap = false;
    ui::Widget& note =
        ui::label(entry, Id::volunteer_note, kInfoX, y + 48, kWidth - kInfoX - 24, 26, kVolunteerNote);
    note.color = ui::Color{30, 120, 60, 255};

    ui::Widget& empty = ui::label(r, Id::empty_text, 24, 150, kWidth - 48, 60, kNobodyLeft, true);
    empty.fontSize = 18;
    empty.centered = true;

    ui::button(r, Id::cancel, 24, kHeight - 60, 140, 40, "Cancel");
    ui::button(r, Id::join_free, kWidth - 316, kHeight - 60, 140, 40, "Join free");
    ui::button(r, Id::hire, kWidth - 164, kHeight - 60, 140, 40, "Hire");
}

int FindMembers::currentPerson() const {
    // The -1 must be tested before it is used as an index: cast to std::size_t it becomes a huge
    // number.
    if (candidateArray.empty()) return -1;
    return candidateArray[static_cast<std::size_t>(currentIndex)];
}

void FindMembers::showEntry() {
    const bool nobody = candidateArray.empty();
    get(Id::entry).visible = !nobody;
    get(Id::empty_text).visible = nobody;
    get(Id::join_free).visible = !nobody;
    get(Id::hire).visible = !nobody;
    get(Id::position).visible = !nobody;
    // With no candidates, currentPerson gives -1 and there is no record to read, so the entry's
    // texts are left alone.
    if (nobody) return;

    const bool several = candidateArray.size() > 1;
    get(Id::prev).visible = several;
    get(Id::next).visible = several;
    const int position = currentPerson();
    const People& p = game_.global.peopleArray[static_cast<std::size_t>(position)];
    get(Id::position).text =
        std::to_string(currentIndex + 1) + " of " + std::to_string(candidateArray.size());
    get(Id::name).text = p.name;
    showSkills(*this, p.skill);
    get(Id::salary).text = moneyText(p.salaryAvgPerMonth) + " per month";
    get(Id::volunteer_note).visible = p.joinOpenSource;
    get(Id::portrait).image = game_.global.portraitOf(position);
    get(Id::join_free).enabled = p.joinOpenSource;
    get(Id::join_free).tip = p.joinOpenSource ? "Joins the team at once, for no salary."
                                              : "Only someone happy to work as a volunteer joins free.";
}

void FindMembers::onPress(const std::string& id) {
    // The n == 0 branch below must stay ahead of Prev and Next, whose remainders would otherwise
    // divide by zero. Cancel is tested earlier still, so an empty window can be closed.
    const int n = static_cast<int>(candidateArray.size());
    if (id == Id::cancel) {
        game_.signals.findMembers_Cancel_button_pressed_signal.announce();
        close();
    } else if (n == 0) {
        return;
    } else if (id == Id::prev) {
        // Adding n keeps the left side from going negative at the first entry: with 3 candidates,
        // index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
        currentIndex = (currentIndex + n - 1) % n;
        showEntry();
    } else if (id == Id::next) {
        currentIndex = (currentIndex + 1) % n;
        showEntry();
    } else if (id == Id::join_free) {
        const int position = currentPerson();
        // The same condition that enables the button is tested again here, so a press on someone
        // unwilling changes nothing and leaves the window open.
        if (!game_.global.peopleArray[static_cast<std::size_t>(position)].joinOpenSource) return;
        // The model is changed before the signal goes out, so listeners run after newMemberJoin
        // has returned.
        game_.global.newMemberJoin(position, 0);
        game_.signals.findMembers_JoinFree_button_pressed_signal.announce(position);
        close();
    } else if (id == Id::hire) {
        // Nothing is changed in the model here; the signal only carries the people-list position
        // of the person chosen.
        game_.signals.findMembers_Hire_button_pressed_signal.announce(currentPerson());
        close();
    }
}

}  // namespace qv::win
