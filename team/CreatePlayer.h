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
