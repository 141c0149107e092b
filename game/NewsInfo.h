#pragma once
// The news window: the titles of the stored stories and the one chosen.

#include <string>

#include "ui/IndexedId.h"
#include "ui/Window.h"

namespace qv {
class Game;
}

namespace qv::win {

class NewsInfo : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* news_marker = "news_marker";
        static constexpr ui::IndexedId news{"news"};  // news1 to news5, newest first
        static constexpr const char* content = "content";
        static constexpr const char* icon = "icon";
        static constexpr const char* heading = "heading";
        static constexpr const char* detail = "detail";
        static constexpr const char* news_date = "news_date";
        static constexpr const char* news_title = "news_title";
        static constexpr const char* news_text = "news_text";
        static constexpr const char* ok = "ok";
        static constexpr const char* empty_panel = "empty_panel";
        static constexpr const char* empty_icon = "empty_icon";
        static constexpr const char* empty_text = "empty_text";
        static constexpr const char* empty_ok = "empty_ok";
    };

    explicit NewsInfo(Game& game);
    void onPress(const std::string& id) override;

    // Shows item k (0 is the oldest) in the detail area.
    void showItem(int k);
    int selected = 0;

  private:
    void build();
    Game& game_;
};

}  // namespace qv::win
