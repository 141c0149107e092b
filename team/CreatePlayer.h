#pragma once
// Player creation: a name and 100 points to spread over five skills, 100 at a time.

#include <string>

#include "ui/Window.h"

namespace qv {
class GameModel;
struct People;
}  // namespace qv

namespace qv::win {

class CreatePlayer : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* portrait = "portrait";
        static constexpr const char* title = "title";
        static constexpr const char* name_caption = "name_caption";
        static constexpr const char* name = "name";
        static constexpr const char* points_caption = "points_caption";
        static constexpr const char* points = "points";
        static constexpr const char* ok = "ok";
        static constexpr const char* cancel = "cancel";
    };

    static constexpr int pointStep = 100;

    explicit CreatePlayer(GameModel& game);
    void onPress(const std::string& id) override;

    int programming = 1000;
    int design = 1000;
    int writing = 1000;
    int creativity = 1000;
    int speed = 1000;
    int availablePoints = 100;

    // The player as the window stands now.
    People makePlayer() const;

  private:
    void build();
    void refresh();
    int* skillById(const std::string& skillId);
    GameModel& game_;
};

}  // namespace qv::win
