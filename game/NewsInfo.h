#pragma once
// The news window: the titles of the stored stories and the one chosen.

#include <string>

#include "ui/Window.h"

namespace qv {
class Game;
}

namespace qv::win {

class NewsInfo : public ui::Window {
  public:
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
