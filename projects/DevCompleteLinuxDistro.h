#pragma once
// The distribution release review: an optional note about an outdated base, the users' survey,
// their pros and cons, and the experience the developer gained. Opening it scores the version
// (the score then drives the distribution's users) and grows the developer's skills.

#include <string>
#include <vector>

#include "core/Random.h"
#include "model/Project.h"
#include "ui/Window.h"
#include "windows/ExperiencePage.h"

namespace qv {

class GameModel;

namespace win {

class DevCompleteLinuxDistro : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id : ExperiencePageId {
        static constexpr const char* title = "title";
        static constexpr const char* note_icon = "note_icon";
        static constexpr const char* note_text = "note_text";
        static constexpr const char* icon = "icon";
        static constexpr const char* pros = "pros";
        static constexpr const char* cons = "cons";
        static constexpr const char* ok = "ok";
        static constexpr const char* ui_score = "ui_score";
        static constexpr const char* features_score = "features_score";
        static constexpr const char* performance_score = "performance_score";
        static constexpr const char* documentation_score = "documentation_score";
        static constexpr const char* want_to_use_score = "want_to_use_score";
    };

    // The pages in the order they are shown; the note only when the base is outdated.
    static constexpr int Page_Note = 0;
    static constexpr int Page_Survey = 1;
    static constexpr int Page_Comments = 2;
    static constexpr int Page_Experience = 3;

    explicit DevCompleteLinuxDistro(GameModel& game);
    DevCompleteLinuxDistro(GameModel& game, int platform);

    // Reviews the distribution of a platform: scores it, fills the pages and grows the developer.
    void setPlatform(int platform);

    void onPress(const std::string& id) override;

    // At most three entries of a pool, one after another with a blank line between: always the
    // first three, in random order.
    static std::string getRandomSurveyData(const std::vector<std::string>& pool, RandomSource& random);

    int currentPage = Page_Survey;
    std::vector<std::string> prosArray;
    std::vector<std::string> consArray;
    proj::Score score;
    ProjectRef linuxProject;

  private:
    void build();
    void showPage(int page);
    bool checkBase();
    void calculateScore();
    void fillPools();
    void gainExperience();

    GameModel& game_;
};

}  // namespace win
}  // namespace qv
