#pragma once
// The research overview: the research started so far, the details of one of them, and the way
// on to starting more. A welcome panel stands in for it until the first research starts.

#include <string>

#include "ui/IndexedId.h"
#include "ui/Window.h"

namespace qv {

class GameModel;

namespace win {

class ResearchInfo : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr ui::IndexedId slot{"slot_"};  // from 0, top first
        static constexpr const char* title = "title";
        static constexpr const char* content = "content";
        static constexpr const char* details = "details";
        static constexpr const char* detail_icon = "detail_icon";
        static constexpr const char* detail_name = "detail_name";
        static constexpr const char* progress_panel = "progress_panel";
        static constexpr const char* detail_desc = "detail_desc";
        static constexpr const char* result_panel = "result_panel";
        static constexpr const char* detail_result = "detail_result";
        static constexpr ui::IndexedId node_name{"node_name_"};  // 1 to 3
        static constexpr ui::IndexedId node_value{"node_value_"};
        static constexpr const char* add_research = "add_research";
        static constexpr const char* ok = "ok";
        static constexpr const char* welcome = "welcome";
        static constexpr const char* welcome_image = "welcome_image";
        static constexpr const char* welcome_text = "welcome_text";
        static constexpr const char* welcome_start = "welcome_start";
        static constexpr const char* welcome_ok = "welcome_ok";
        static constexpr const char* detail_progress = "detail_progress";
        static constexpr const char* detail_member = "detail_member";
        static constexpr const char* detail_start = "detail_start";
        static constexpr const char* detail_finish = "detail_finish";
    };

    static constexpr int slotCount = 5;

    explicit ResearchInfo(GameModel& game);

    void onPress(const std::string& id) override;

    // The details of the record at position i of the active list; nothing happens past its end.
    void showDetails(int i);
    int selectedIndex() const { return selected_; }

  private:
    void build();
    void fillSlots();

    GameModel& game_;
    int selected_ = 0;
};

}  // namespace win
}  // namespace qv
