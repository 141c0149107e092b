#include "game/FinanceInfo.h"

#include "core/Money.h"
#include "game/Game.h"

namespace qv::win {

namespace {
// Caption and value id of each row, top to bottom.
struct Row {
    const char* caption;
    const char* id;
};
constexpr Row rows[] = {
    {"Start balance", "start_balance"}, {"Donations", "profit"},        {"Number of donations", "investors"},
    {"Salaries", "salaries"},           {"End balance", "end_balance"},
};
}  // namespace

FinanceInfo::FinanceInfo(Game& game) : ui::Window("FinanceInfo", 600, 400), game_(game) {
    setKeyButtons({"ok"}, {"ok"});
    build();
    showPosition(-1);
}

void FinanceInfo::build() {
    ui::Widget& r = root();
    ui::image(r, "icon", 24, 20, 64, 64, "images/Accounts.png");
    ui::label(r, "title", 100, 20, 300, 28, "Finance", true).fontSize = 22;
    ui::button(r, "prev", 150, 60, 40, 40, "<");
    ui::Widget& month = ui::label(r, "month", 200, 66, 200, 28, "", true);
    month.centered = true;
    month.fontSize = 20;
    ui::button(r, "next", 410, 60, 40, 40, ">");
    ui::Widget& table = ui::panel(r, "table", 60, 116, 480, 200);
    float y = 12;
    for (const Row& row : rows) {
        ui::label(table, "", 20, y, 260, 28, row.caption);
        ui::label(table, row.id, 280, y, 180, 28, "", true);
        y += 36;
    }
    ui::button(r, "ok", 240, 336, 120, 40, "OK");
}

const FinanceData& FinanceInfo::shown() const {
    const Finance& f = game_.finance;
    if (position < 0 || position >= static_cast<int>(f.financeData.size())) return f.currentFinanceData;
    return f.financeData[static_cast<std::size_t>(position)];
}

void FinanceInfo::showPosition(int pos) {
    position = pos;
    const FinanceData& d = shown();
    get("month").text = Global::getMonthStr(d.month) + " " + std::to_string(d.year);
    get("start_balance").text = moneyText(d.startBalance);
    get("profit").text = moneyText(d.profit);
    get("investors").text = groupThousands(std::to_string(d.investors));
    get("salaries").text = moneyText(d.salariesExpense);
    get("end_balance").text = moneyText(d.endBalance);
    bool paging = !game_.finance.financeData.empty();
    get("prev").visible = paging;
    get("next").visible = paging;
}

void FinanceInfo::onPress(const std::string& id) {
    const int closed = static_cast<int>(game_.finance.financeData.size());
    if (id == "next") {
        // One past the newest closed month wraps round to the month in progress.
        showPosition(position + 1 >= closed ? -1 : position + 1);
    } else if (id == "prev") {
        showPosition(position == -1 ? closed - 1 : position - 1);
    } else if (id == "ok") {
        game_.signals.financeInfo_OK_button_pressed_signal.announce();
        close();
    }
}

}  // namespace qv::win
