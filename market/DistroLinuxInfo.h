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
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* logo = "logo";
        static constexpr const char* name = "name";
        static constexpr const char* share_caption = "share_caption";
        static constexpr const char* share = "share";
        static constexpr const char* model_caption = "model_caption";
        static constexpr const char* model = "model";
        static constexpr const char* release_details = "release_details";
        static constexpr const char* version_caption = "version_caption";
        static constexpr const char* version = "version";
        static constexpr const char* release_date_caption = "release_date_caption";
        static constexpr const char* release_date = "release_date";
        static constexpr const char* next_release_date_caption = "next_release_date_caption";
        static constexpr const char* next_release_date = "next_release_date";
        static constexpr const char* days_since_release_caption = "days_since_release_caption";
        static constexpr const char* days_since_release = "days_since_release";
        static constexpr const char* ok = "ok";
    };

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
