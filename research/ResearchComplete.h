#pragma once
// A finished research: its result and recommendations, then the experience its member gained.

#include <string>

#include "model/Research.h"
#include "ui/IndexedId.h"
#include "ui/Window.h"
#include "windows/ExperiencePage.h"

namespace qv {

class GameModel;

namespace win {

class ResearchComplete : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id : ExperiencePageId {
        static constexpr const char* heading = "heading";
        static constexpr const char* title = "title";
        static constexpr const char* result_page = "result_page";
        static constexpr const char* icon = "icon";
        static constexpr const char* result = "result";
        static constexpr ui::IndexedId node_name{"node_name_"};  // 1 to 3
        static constexpr ui::IndexedId node_value{"node_value_"};
        static constexpr const char* experience_page = "experience_page";
        static constexpr const char* ok = "ok";
    };

    static constexpr int resultPage = 0;
    static constexpr int experiencePage = 1;

    ResearchComplete(GameModel& game, ResearchRef research);

    void onPress(const std::string& id) override;

    const ResearchRef& research() const { return research_; }
    int member() const { return member_; }
    int page() const { return page_; }

  private:
    void build();
    void gainExperience();
    void showPage(int page);

    GameModel& game_;
    ResearchRef research_;
    int member_ = -1;  // captured at opening: the hand-off clears the record's member right after
    int page_ = resultPage;
};

}  // namespace win
}  // namespace qv
