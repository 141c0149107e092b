#pragma once
// One rival distribution as the ranking panel lists it: share, logo, how it releases, and when.

#include <string>

#include "ui/Window.h"

namespace qv {
class GameModel;
}

namespace qv::win {

class DistroLinuxInfo : public ui::Window {
  public:
    // `selectedIndex` is a position in the market list.
    DistroLinuxInfo(GameModel& game, int selectedIndex);

    // Shows the entry at a list position; a position outside the list leaves the window as it is.
    void getInfo(int index);
    void onPress(const std::string& id) override;

    // A share as the window prints it: six decimals, trailing zeros and point dropped.
    static std::string shareText(double share);

  private:
    void build();
    GameModel& game_;
};

}  // namespace qv::win
