#pragma once
// The members window: the player and every member, six to a page, with one person's details and
// current work. It leads to recruitment and lets the player dismiss an idle member.

#include <string>
#include <vector>

#include "core/Number.h"
#include "ui/IndexedId.h"
#include "ui/Window.h"

namespace qv {
class GameModel;
class Global;
}  // namespace qv

namespace qv::win {

class PlayerInfo : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr ui::IndexedId slot{"slot"};  // slot1 to slot6, top first
        static constexpr const char* title = "title";
        static constexpr const char* leader_marker = "leader_marker";
        static constexpr const char* next = "next";
        static constexpr const char* portrait = "portrait";
        static constexpr const char* name = "name";
        static constexpr const char* current_work = "current_work";
        static constexpr const char* fire = "fire";
        static constexpr const char* add = "add";
        static constexpr const char* ok = "ok";
        static constexpr const char* workload = "workload";
        static constexpr const char* join_date = "join_date";
        static constexpr const char* salary = "salary";
    };

    static constexpr int slotCount = 6;
    // Months a dismissed member refuses paid positions.
    static constexpr int fireDelay = 6;

    explicit PlayerInfo(GameModel& game);

    void onPress(const std::string& id) override;

    // People-list positions of the members, in list order, the player first; fixed on opening.
    std::vector<int> rosterArray;
    int currentPage = 0;
    int lastPage = 0;
    int selectedIndex = 0;  // roster position whose details are shown

    void showPage(int page);
    void selectEntry(int rosterPosition);
    // What the person at this people-list position is working on, one line an assignment, or
    // the sentence saying there is nothing.
    std::string currentWorkText(int peopleIndex) const;

  private:
    void build();
    GameModel& game_;
};

}  // namespace qv::win
