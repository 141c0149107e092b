#pragma once
// What a member learns from finished work, and the page of a release review that shows it: the
// developer's portrait and name, and each skill with what this work added.

#include <string>

#include "core/Global.h"
#include "ui/Window.h"

namespace qv::win {

// The ids of the widgets it builds.
struct ExperiencePageId {
    static constexpr const char* portrait = "portrait";
    static constexpr const char* member_name = "member_name";
};

// The four skills work teaches, under the captions the reviews show them by.
struct ExperienceSkill {
    const char* id;  // of the value's label; a release review puts "exp_" before it
    const char* caption;
    int Skill::*value;
    int Skill::*inc;
};
inline constexpr ExperienceSkill kExperienceSkills[] = {
    {"programming", "Logic:", &Skill::programming, &Skill::lastProgrammingInc},
    {"design", "Art:", &Skill::design, &Skill::lastDesignInc},
    {"writing", "Writing:", &Skill::writing, &Skill::lastWritingInc},
    {"creativity", "Creativity:", &Skill::creativity, &Skill::lastCreativityInc},
};

// A skill and what the last work added to it: "1250 (+2)".
std::string experienceText(const Skill& skill, const ExperienceSkill& row);

struct ExperiencePortrait {
    float height;
    bool fitted;  // keep the portrait's aspect inside its box
    float nameWidth;
    bool nameCentered;
};

// Both release reviews show the developer the same way.
inline constexpr ExperiencePortrait kReviewPortrait{
    .height = 160, .fitted = true, .nameWidth = 172, .nameCentered = false};

void buildExperiencePage(ui::Widget& page, const ExperiencePortrait& portrait);
// The person's skills as they stand after Global::gainWorkExperience; an empty page for nobody.
void showExperience(ui::Window& w, const Global& g, int person);

}  // namespace qv::win
