#pragma once
// The pages the set-up windows of the distribution and of a component share. The developer page:
// everyone with time to spare, one at a time with portrait and skills, and a slider for the share
// of their workload the version takes (the window keeps the list and the position; these fill the
// page from them). The schedule page: when each phase would begin if the version started today.

#include <string>
#include <vector>

#include "core/Global.h"
#include "ui/Window.h"

namespace qv::win {

// The ids of the widgets it builds.
struct SetupPagesId {
    static constexpr const char* portrait = "portrait";
    static constexpr const char* person_left = "person_left";
    static constexpr const char* person_right = "person_right";
    static constexpr const char* person_name = "person_name";
    static constexpr const char* logic = "logic";
    static constexpr const char* art = "art";
    static constexpr const char* writing = "writing";
    static constexpr const char* creativity = "creativity";
    static constexpr const char* available_workload = "available_workload";
    static constexpr const char* workload = "workload";
    static constexpr const char* workload_value = "workload_value";
    static constexpr const char* time_to_complete = "time_to_complete";
    static constexpr const char* alpha_date = "alpha_date";
    static constexpr const char* beta_date = "beta_date";
    static constexpr const char* rc_date = "rc_date";
    static constexpr const char* release_date = "release_date";
};

struct DeveloperPageLayout {
    float portraitHeight;
    bool fitPortrait;  // keep the portrait's aspect inside its box
    float arrowsY;
    float workloadY;     // the slider's top
    float workloadText;  // the caption's and the value's top
    float estimateY;
    float textWidth = 400;  // the name and skills beside the portrait
};

void buildDeveloperPage(ui::Widget& page, const DeveloperPageLayout& layout);

// Tips of the developer pages of projects and research.
inline constexpr const char* availableWorkloadTip =
    "A member's time is 100%; projects and research take their share of it. New work needs more than "
    "10% free.";
// On the button that goes on when nobody can take the work.
inline constexpr const char* nobodyFreeTip =
    "Busy: nobody in the team has more than 10% of their workload free.";

// Positions in the people list of everyone who has more than a tenth of their workload free.
std::vector<int> availablePeople(const Global& g);

// Shows the person at `current` (clamped into the list) and sets the slider to all their free
// workload; with nobody to show, empties the page. Returns whether anyone is shown.
bool showDeveloper(ui::Window& w, const Global& g, const std::vector<int>& people, int& current);

// person_left and person_right step through the people, wrapping around; true when `id` was one
// of them and the shown person changed.
bool stepDeveloper(const std::string& id, const std::vector<int>& people, int& current);

// The slider moved: its value beside it.
void showWorkloadValue(ui::Window& w, double value);

// The people-list position of the person chosen.
int chosenDeveloper(const Global& g, const std::vector<int>& people, int current);

std::string timeToCompleteText(int days);

// The dates of alpha, beta, release candidate and final release, one row each; returns the
// height they take.
float buildScheduleRows(ui::Widget& page);
// The shortest beta, release candidate and final release after an alpha `timeToComplete` days on.
void showSchedule(ui::Window& w, const Global& g, int timeToComplete);

}  // namespace qv::win
