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
