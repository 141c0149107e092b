#pragma once
// The component release review: the score of a released component or application, the users'
// pros and cons for that score, and the experience its developer gained. Opening it marks the
// project as released, replaces its score and grows the developer's skills.

#include <string>
#include <vector>

#include "core/People.h"
#include "core/Random.h"
#include "model/Project.h"
#include "ui/Window.h"
#include "windows/ExperiencePage.h"

namespace qv {

class GameModel;

namespace win {

class DevCompleteProjectOSComponents : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id : ExperiencePageId {
        static constexpr const char* title = "title";
        static constexpr const char* icon = "icon";
        static constexpr const char* score = "score";
        static constexpr const char* pros_title = "pros_title";
        static constexpr const char* pros = "pros";
        static constexpr const char* cons_title = "cons_title";
        static constexpr const char* cons = "cons";
        static constexpr const char* ok = "ok";
    };

    static constexpr int Page_Score = 0;
    static constexpr int Page_Experience = 1;
    static constexpr int levelCount = 3;

    // Users' comments for one project, by comment level (index 0 is level 1).
    struct CommentPools {
        std::vector<std::string> pros[levelCount];
        std::vector<std::string> cons[levelCount];
    };

    explicit DevCompleteProjectOSComponents(GameModel& game);

    // Reviews the release: marks it released, scores it, fills the pages and grows the developer.
    void initData(const ProjectRef& projectInfo);

    void onPress(const std::string& id) override;

    // 1 below 70, 2 below 85, 3 from 85 on.
    static int commentLevel(Number total);
    // The comment set of a project; projects without one of their own share the general set.
    static const CommentPools& commentPools(int projectIndex);

    int currentPage = Page_Score;
    CommentPools pools;
    proj::Score score;
    ProjectRef projectInfo;
    int peopleIndex = -1;  // the developer

  private:
    void build();
    void showPage(int page);
    void gainExperience();
    GameModel& game_;
};

}  // namespace win
}  // namespace qv
