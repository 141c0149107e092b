#pragma once
// The recruitment window: every person who is not a member, one at a time. A willing volunteer
// may join free; anyone may be offered a paid position, which leads to the salary negotiation.

#include <string>
#include <vector>

#include "ui/Window.h"

namespace qv {
class GameModel;
}

namespace qv::win {

class FindMembers : public ui::Window {
  public:
    explicit FindMembers(GameModel& game);

    void onPress(const std::string& id) override;

    // People-list positions of the persons who are not members, in list order; fixed on opening.
    std::vector<int> candidateArray;
    int currentIndex = 0;  // position in candidateArray of the person shown

    // The people-list position of the person shown; -1 when nobody is left to recruit.
    int currentPerson() const;

  private:
    void build();
    void showEntry();
    GameModel& game_;
};

}  // namespace qv::win
