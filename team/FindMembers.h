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
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* title = "title";
        static constexpr const char* position = "position";
        static constexpr const char* entry = "entry";
        static constexpr const char* portrait = "portrait";
        static constexpr const char* prev = "prev";
        static constexpr const char* next = "next";
        static constexpr const char* name = "name";
        static constexpr const char* salary = "salary";
        static constexpr const char* volunteer_note = "volunteer_note";
        static constexpr const char* empty_text = "empty_text";
        static constexpr const char* cancel = "cancel";
        static constexpr const char* join_free = "join_free";
        static constexpr const char* hire = "hire";
    };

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
