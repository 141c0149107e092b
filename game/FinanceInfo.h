#pragma once
// The ledger window: one month at a time, the month in progress first, over a chart of the
// closed months and the month in progress.

#include <string>

#include "ui/Window.h"

namespace qv {
class Game;
struct FinanceData;
}  // namespace qv

namespace qv::win {

class FinanceInfo : public ui::Window {
  public:
    // The ids of its widgets, for presses and look-ups.
    struct Id {
        static constexpr const char* chart = "chart";
        static constexpr const char* icon = "icon";
        static constexpr const char* title = "title";
        static constexpr const char* prev = "prev";
        static constexpr const char* month = "month";
        static constexpr const char* next = "next";
        static constexpr const char* table = "table";
        static constexpr const char* ok = "ok";
        static constexpr const char* start_balance = "start_balance";
        static constexpr const char* profit = "profit";
        static constexpr const char* investors = "investors";
        static constexpr const char* salaries = "salaries";
        static constexpr const char* end_balance = "end_balance";
    };

    explicit FinanceInfo(Game& game);
    void onPress(const std::string& id) override;
    // The month under the pointer shows in the labels while it is there.
    void onPoint(const std::string& id, int column) override;

    // -1 is the month in progress, 0 the oldest closed month.
    int position = -1;
    void showPosition(int pos);

  private:
    void build();
    void fillChart();
    const FinanceData& at(int pos) const;
    void showMonth(const FinanceData& d);
    Game& game_;
};

}  // namespace qv::win
