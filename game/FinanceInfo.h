#pragma once
// The ledger window: one month at a time, the month in progress first.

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

    // -1 is the month in progress, 0 the oldest closed month.
    int position = -1;
    void showPosition(int pos);

  private:
    void build();
    const FinanceData& shown() const;
    Game& game_;
};

}  // namespace qv::win
