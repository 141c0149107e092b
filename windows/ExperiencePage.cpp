/*
 * Builds the page that lists a person's skills with their latest gains, and fills it for a given
 * person. Both steps go through kExperienceSkills, so a row added there appears in the layout and
 * in the values alike. buildExperiencePage() must run first, since showExperience() looks its
 * labels up by id.
 */
#include "windows/ExperiencePage.h"

#include "windows/SkillRows.h"

namespace qv::win {

namespace {

const std::string kExperienceTitle = "Experience Gained";

// Building and filling both take the id from here, which keeps them in step.
std::string reviewId(const ExperienceSkill& row) {
    return std::string("exp_") + row.id;
}

}  // namespace

std::string experienceText(const Skill& skill, const ExperienceSkill& row) {
    // The row carries pointers to members, so one function serves each skill.
    return std::to_string(skill.*row.value) + " (+" + std::to_string(skill.*row.inc) + ")";
}

void buildExperiencePage(ui::Widget& page, const ExperiencePortrait& portrait) {
    ui::label(page, "", 0, 0, 400, 28, kExperienceTitle, true).fontSize = 18;
    ui::image(page, ExperiencePageId::portrait, 0, 44, 128, portrait.height, "").keepAspect = portrait.fitted;
    // A long name wraps under the portrait, smaller if need be.
    ui::Widget& name = ui::label(page, ExperiencePageId::member_name, 0, 44 + portrait.height + 8,
                                 portrait.nameWidth, 48, "", true);
    name.fit = ui::Fit::Shrink;
    name.minFontSize = 12;
    name.centered = portrait.nameCentered;
    // Rows are 34 apart: 52, 86, 120 and 154 for the four skills.
    float y = 52;
    for (const ExperienceSkill& r : kExperienceSkills) {
        ui::Widget& caption = ui::label(page, "", 180, y, 150, 26, r.caption, true);
        caption.wrap = false;
        caption.tip = skillTip(r.id);
        ui::label(page, reviewId(r), 340, y, 200, 26, "").wrap = false;
        y += 34;
    }
}

void showExperience(ui::Window& w, const Global& g, int person) {
    if (!g.validPerson(person)) {
        // Clearing the fields keeps a previously shown person from staying on the page.
        for (const ExperienceSkill& r : kExperienceSkills) w.get(reviewId(r)).text = "";
        w.get(ExperiencePageId::member_name).text = "";
        w.get(ExperiencePageId::portrait).image = "";
        return;
    }
    const People& p = g.peopleArray[static_cast<std::size_t>(person)];
    for (const ExperienceSkill& r : kExperienceSkills) w.get(reviewId(r)).text = experienceText(p.skill, r);
    w.get(ExperiencePageId::member_name).text = p.name;
    w.get(ExperiencePageId::portrait).image = g.portraitOf(person);
}

}  // namespace qv::win
