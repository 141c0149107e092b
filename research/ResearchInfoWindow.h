#pragma once
// The research overview: the research started so far, the details of one of them, and the way
// on to starting more. A welcome panel stands in for it until the first research starts.

#include <string>

#include "ui/Window.h"

namespace qv {

class GameModel;

namespace win {

class ResearchInfo : public ui::Window {
  public:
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
