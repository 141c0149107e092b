/*
 * Builds a member's skill rows and fills them from one table, kSkills: buildSkillRows creates the
 * value labels under the ids by which showSkills later finds them.
 */
#include "windows/SkillRows.h"

#include <string>

namespace qv::win {

namespace {

struct SkillRow {
    const char* id;
    const char* caption;
    int Skill::*field;
};
// Each id names the value's widget and is also the key passed to skillTip, so an id changed here
// without its branch there loses its tip.
const SkillRow kSkills[] = {{"programming", "Programming:", &Skill::programming},
                            {"design", "Design:", &Skill::design},
                            {"writing", "Writing:", &Skill::writing},
                            {"creativity", "Creativity:", &Skill::creativity}};

}  // namespace

const char* skillTip(const std::string& skill) {
    if (skill == "programming" || skill == "logic")
        return "Reviews score the developer's programming against what the project asks for.";
    if (skill == "design" || skill == "art")
        return "Reviews score the developer's design against what the project asks for.";
    if (skill == "writing") return "Reviews score the developer's writing against what the project asks for.";
    if (skill == "creativity") return "Grows with every release and research, the faster the higher it is.";
    return "";
}

float buildSkillRows(ui::Widget& parent, const SkillRowsLayout& layout) {
    float y = layout.y;
    for (const SkillRow& s : kSkills) {
        ui::Widget& caption =
            ui::label(parent, "", layout.x, y, layout.captionWidth, layout.rowHeight, s.caption, true);
        caption.wrap = false;
        caption.tip = skillTip(s.id);
        // Left empty until showSkills writes the number.
        ui::label(parent, s.id, layout.valueX, y, layout.valueWidth, layout.rowHeight, "").wrap = false;
        y += layout.step;
    }
    // With y 10 and step 20 the rows start at 10, 30, 50 and 70, and 90 is returned.
    return y;
}

void showSkills(ui::Window& w, const Skill& skill) {
    // The member pointer picks the row's own field out of `skill`.
    for (const SkillRow& s : kSkills) w.get(s.id).text = std::to_string(skill.*s.field) + " XP";
}

}  // namespace qv::win
