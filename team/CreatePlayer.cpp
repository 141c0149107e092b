/*
 * Lets the player name their project leader and share out a pool of points among five skills. The
 * row table drives the layout: each skill's id names its value label and, with a suffix, its minus
 * and plus buttons. A press is split back into skill and direction, moves one step between the
 * pool and that skill, and ends in refresh, which redraws the numbers and buttons. OK turns the
 * values into a person at the front of the people list; Cancel adds nobody.
 */
#include "team/CreatePlayer.h"

#include "model/GameModel.h"
#include "windows/SkillRows.h"

namespace qv::win {

namespace {
// The id must be one that skillById knows, since refresh uses the result without a null check.
struct SkillRow {
    const char* id;
    const char* caption;
};
constexpr SkillRow skillRows[] = {
    {"programming", "Programming"}, {"design", "Design"}, {"writing", "Writing"},
    {"creativity", "Creativity"},   {"speed", "Speed"},
};
std::string incId(const char* skill) {
    return std::string(skill) + "_inc";
}
std::string decId(const char* skill) {
    return std::string(skill) + "_dec";
}
}  // namespace

CreatePlayer::CreatePlayer(GameModel& game) : ui::Window("CreatePlayer", 600, 470), game_(game) {
    build();
    refresh();
}

void CreatePlayer::build() {
    ui::Widget& r = root();
    ui::image(r, Id::portrait, 24, 20, 96, 120, "images/Zubo.png").keepAspect = true;
    ui::label(r, Id::title, 140, 24, 420, 28, "Create your project leader", true).fontSize = 22;
    ui::label(r, Id::name_caption, 140, 75, 80, 28, "Name");
    ui::textField(r, Id::name, 220, 66, 340, 36, "", 24);

    ui::label(r, Id::points_caption, 140, 120, 200, 28, "Points to spend");
    // The pool stands in the column of the skill values it is spent on.
    ui::label(r, Id::points, 348, 114, 80, 28, "", true).centered = true;

    float y = 164;
    // Rows are 46 apart from 164 on, so the fifth starts at 348 and its buttons end at 384, above
    // OK and Cancel at 410.
    for (const SkillRow& s : skillRows) {
        ui::label(r, std::string(s.id) + "_caption", 140, y + 10, 160, 28, s.caption).tip = skillTip(s.id);
        ui::button(r, decId(s.id), 300, y, 40, 36, "-");
        ui::Widget& value = ui::label(r, s.id, 348, y + 4, 80, 28, "", true);
        value.centered = true;
        ui::button(r, incId(s.id), 436, y, 40, 36, "+");
        y += 46;
    }
    ui::button(r, Id::ok, 170, 410, 120, 40, "OK");
    ui::button(r, Id::cancel, 310, 410, 120, 40, "Cancel");
}

// Returns the address of the counter itself, so onPress can change it in place. An unknown id
// gives null.
int* CreatePlayer::skillById(const std::string& skillId) {
    if (skillId == "programming") return &programming;
    if (skillId == "design") return &design;
    if (skillId == "writing") return &writing;
    if (skillId == "creativity") return &creativity;
    if (skillId == "speed") return &speed;
    return nullptr;
}

// Plus buttons vanish together when the pool is empty; a minus button vanishes when its own skill
// is at zero.
void CreatePlayer::refresh() {
    get(Id::points).text = std::to_string(availablePoints) + " XP";
    for (const SkillRow& s : skillRows) {
        const int value = *skillById(s.id);
        get(s.id).text = std::to_string(value);
        get(incId(s.id)).visible = availablePoints > 0;
        get(decId(s.id)).visible = value > 0;
    }
}

People CreatePlayer::makePlayer() const {
    People p;
    // Matches the place onPress gives the new person, the front of the list.
    p.index = 0;
    p.name = find(Id::name)->text;
    p.skill.programming = programming;
    p.skill.design = design;
    p.skill.writing = writing;
    p.skill.creativity = creativity;
    p.skill.speed = speed;
    // Each ceiling is twice the starting value: 8 points allow 16, and a skill left at 0 has a
    // ceiling of 0.
    p.skill.maxProgramming = programming * 2;
    p.skill.maxDesign = design * 2;
    p.skill.maxWriting = writing * 2;
    p.skill.maxCreativity = creativity * 2;
    p.skill.maxSpeed = speed * 2;
    p.joinSince = game_.global.currentDate();
    p.isPlayer = true;
    p.unlocked = true;
    return p;
}

void CreatePlayer::onPress(const std::string& id) {
    if (id == Id::ok) {
        // Unspent points are simply dropped.
        auto& people = game_.global.peopleArray;
        people.insert(people.begin(), makePlayer());
        game_.signals.createPlayer_OK_button_pressed_signal.announce();
        close();
        return;
    }
    if (id == Id::cancel) {
        game_.signals.createPlayer_Cancel_button_pressed_signal.announce();
        close();
        return;
    }
    // Cuts at the last underscore: "design_inc" becomes "design" and "inc". An id without one is
    // no skill button.
    const auto cut = id.rfind('_');
    if (cut == std::string::npos) return;
    int* skill = skillById(id.substr(0, cut));
    const std::string dir = id.substr(cut + 1);
    // An id such as "points_caption" survives the cut but names no skill.
    if (!skill) return;
    // The scene only presses shown buttons, but a direct call must not break the sum either.
    if (dir == "inc" && availablePoints > 0) {
        // The pool and the skill move by the same step in opposite directions, which keeps their
        // sum constant.
        availablePoints -= pointStep;
        *skill += pointStep;
    } else if (dir == "dec" && *skill > 0) {
        availablePoints += pointStep;
        *skill -= pointStep;
    } else {
        // Nothing has changed, so there is nothing to redraw.
        return;
    }
    refresh();
}

}  // namespace qv::win
