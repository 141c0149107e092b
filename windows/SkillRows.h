#pragma once
// A member's four skills as the team windows show them: a column of bold captions with the
// value beside each ("1250 XP").

#include <string>

#include "core/People.h"
#include "ui/Window.h"

namespace qv::win {

struct SkillRowsLayout {
    float x;
    float valueX;
    float y;  // the first row's top
    float captionWidth;
    float rowHeight;
    float step;  // from one row's top to the next
    float valueWidth = 160;
};

// Returns the top of the row after the last.
float buildSkillRows(ui::Widget& parent, const SkillRowsLayout& layout);
void showSkills(ui::Window& w, const Skill& skill);

// What a skill does, for the tip wherever one is named: "programming" (or "logic"), "design"
// (or "art"), "writing", "creativity"; empty for any other.
const char* skillTip(const std::string& skill);

}  // namespace qv::win
