#pragma once
// The project overview: the started projects six to a page, the details of one of them, and the
// ways on to adding a project or developing a new version of the one shown.

#include <string>

#include "ui/IndexedId.h"
#include "ui/Window.h"

namespace qv {

class GameModel;

namespace win {

class ProjectInfo : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr ui::IndexedId slot{"slot_"};  // from 0 on each page, top first
        static constexpr const char* title = "title";
        static constexpr const char* content = "content";
        static constexpr const char* page = "page";
        static constexpr const char* page_number = "page_number";
        static constexpr const char* details = "details";
        static constexpr const char* detail_icon = "detail_icon";
        static constexpr const char* detail_name = "detail_name";
        static constexpr const char* detail_version = "detail_version";
        static constexpr const char* dev_panel = "dev_panel";
        static constexpr const char* release_panel = "release_panel";
        static constexpr const char* rel_extra_caption = "rel_extra_caption";
        static constexpr const char* rel_extra = "rel_extra";
        static constexpr const char* detail_desc = "detail_desc";
        static constexpr const char* add_project = "add_project";
        static constexpr const char* new_version = "new_version";
        static constexpr const char* ok = "ok";
        static constexpr const char* welcome = "welcome";
        static constexpr const char* welcome_text = "welcome_text";
        static constexpr const char* welcome_add = "welcome_add";
        static constexpr const char* welcome_ok = "welcome_ok";
        static constexpr const char* dev_phase = "dev_phase";
        static constexpr const char* dev_progress = "dev_progress";
        static constexpr const char* dev_member = "dev_member";
        static constexpr const char* rel_start = "rel_start";
        static constexpr const char* rel_date = "rel_date";
        static constexpr const char* rel_score = "rel_score";
    };

    static constexpr int slotCount = 6;

    explicit ProjectInfo(GameModel& game);

    void onPress(const std::string& id) override;

    int currentPageIndex = 0;
    int totalPage = 0;  // number of pages minus 1
    int currentProjectIndex = 0;

    // Reloads the slots of the page shown.
    void showPage(int page);
    // The details of the project at position i of the active list; nothing happens past its end.
    void showDetails(int i);

  private:
    void build();
    int startedCount() const;

    GameModel& game_;
};

}  // namespace win
}  // namespace qv
