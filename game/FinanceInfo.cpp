/*
 * Pages through the ledger's months in labels and draws them all in a chart. The constructor
 * builds the widgets, fills the chart once and selects the month in progress; after that the
 * arrows move position, while pointing at a column changes only the labels. Closed months are
 * numbered from 0, the oldest. The month in progress is -1 as a position but the last column in
 * the chart, so the code converts between the two.
 */
#include "game/FinanceInfo.h"

#include "core/Money.h"
#include "game/Game.h"

namespace qv::win {

namespace {
// Caption and value id of each row, top to bottom.
struct Row {
    const char* caption;
    // showMonth finds the value label by this id, so it has to match the constant in
    // FinanceInfo::Id.
    const char* id;
};
constexpr Row rows[] = {
    {"Start balance", "start_balance"}, {"Donations", "profit"},        {"Number of donations", "investors"},
    {"Salaries", "salaries"},           {"End balance", "end_balance"},
};

// The chart's series and their legend, in drawing order.
struct Legend {
    const char* name;
    const char* id;
    ui::ChartSeries::Style style;
    ui::Color color;
};
// fillChart fills series 0, 1 and 2 by number, so this order must stay donations, salaries,
// balance.
constexpr Legend legend[] = {
    {"Donations", "legend_profit", ui::ChartSeries::Style::Bars, {70, 160, 90, 255}},
    {"Salaries", "legend_salaries", ui::ChartSeries::Style::Bars, {214, 120, 60, 255}},
    {"Balance", "legend_balance", ui::ChartSeries::Style::Line, {40, 90, 190, 255}},
};

constexpr float width = 600, height = 515;
}  // namespace

FinanceInfo::FinanceInfo(Game& game) : ui::Window("FinanceInfo", width, height), game_(game) {
    setKeyButtons({"ok"}, {"ok"});
    build();
    fillChart();
    showPosition(-1);
}

void FinanceInfo::build() {
    ui::Widget& r = root();
    ui::image(r, Id::icon, 24, 20, 64, 64, "images/Accounts.png");
    ui::label(r, Id::title, 100, 20, 300, 28, "Finance", true).fontSize = 22;
    ui::button(r, Id::prev, 150, 60, 40, 40, "<");
    ui::Widget& month = ui::label(r, Id::month, 200, 66, 200, 28, "", true);
    month.centered = true;
    month.fontSize = 20;
    ui::button(r, Id::next, 410, 60, 40, 40, ">");
    ui::chart(r, Id::chart, 40, 108, 520, 136).fontSize = 11;
    float x = 150;
    for (const Legend& l : legend) {
        ui::Widget& swatch = ui::panel(r, "", x, 256, 14, 14);
        swatch.color = l.color;
        ui::label(r, l.id, x + 20, 252, 90, 22, l.name).fontSize = 14;
        // Swatches stand at 150, 260 and 370; each label starts 20 further right and is 90 wide,
        // ending where the next swatch begins.
        x += 110;
    }
    ui::Widget& table = ui::panel(r, Id::table, 60, 280, 480, 172);
    float y = 8;
    for (const Row& row : rows) {
        ui::label(table, "", 20, y, 260, 28, row.caption);
        ui::label(table, row.id, 280, y, 180, 28, "", true);
        // Five rows from 8 in steps of 32 end at 164, inside the table's height of 172.
        y += 32;
    }
    ui::button(r, Id::ok, 240, 464, 120, 40, "OK");
}

void FinanceInfo::fillChart() {
    const Finance& f = game_.finance;
    ui::Widget& chart = get(Id::chart);
    chart.columns.clear();
    chart.series.clear();
    for (const Legend& l : legend) chart.series.push_back(ui::ChartSeries{l.name, l.style, l.color, {}});
    // Closed months oldest first, then the month in progress: the order the arrows page in.
    const int closed = static_cast<int>(f.financeData.size());
    // With 3 closed months pos runs from 0 to 3, and pos 3 reads the month in progress through
    // at(-1).
    for (int pos = 0; pos <= closed; ++pos) {
        const FinanceData& d = at(pos < closed ? pos : -1);
        chart.columns.push_back(Global::getMonthStr(d.month) + " " + std::to_string(d.year));
        chart.series[0].values.push_back(d.profit);
        chart.series[1].values.push_back(d.salariesExpense.toDouble());
        chart.series[2].values.push_back(d.endBalance.toDouble());
    }
}

const FinanceData& FinanceInfo::at(int pos) const {
    const Finance& f = game_.finance;
    // A position outside the closed months, not just -1, means the month in progress, so an empty
    // ledger needs no special case.
    if (pos < 0 || pos >= static_cast<int>(f.financeData.size())) return f.currentFinanceData;
    return f.financeData[static_cast<std::size_t>(pos)];
}

void FinanceInfo::showMonth(const FinanceData& d) {
    get(Id::month).text = Global::getMonthStr(d.month) + " " + std::to_string(d.year);
    get(Id::start_balance).text = moneyText(d.startBalance);
    get(Id::profit).text = moneyText(d.profit);
    get(Id::investors).text = groupThousands(std::to_string(d.investors));
    get(Id::salaries).text = moneyText(d.salariesExpense);
    get(Id::end_balance).text = moneyText(d.endBalance);
}

void FinanceInfo::showPosition(int pos) {
    position = pos;
    const int closed = static_cast<int>(game_.finance.financeData.size());
    get(Id::chart).selected = pos < 0 || pos >= closed ? closed : pos;
    showMonth(at(pos));
    // With no closed month there is nothing to page to, so both arrows are hidden.
    bool paging = closed > 0;
    get(Id::prev).visible = paging;
    get(Id::next).visible = paging;
}

void FinanceInfo::onPoint(const std::string& id, int column) {
    if (id != Id::chart) return;
    const int closed = static_cast<int>(game_.finance.financeData.size());
    // Off the chart the labels go back to the month the arrows chose.
    showMonth(at(column < 0 ? position : column < closed ? column : -1));
}

void FinanceInfo::onPress(const std::string& id) {
    const int closed = static_cast<int>(game_.finance.financeData.size());
    if (id == Id::next) {
        // One past the newest closed month wraps round to the month in progress.
        showPosition(position + 1 >= closed ? -1 : position + 1);
    } else if (id == Id::prev) {
        // With 3 closed months repeated presses go from -1 to 2, 1, 0 and back to -1; with none,
        // closed - 1 is -1 as well.
        showPosition(position == -1 ? closed - 1 : position - 1);
    } else if (id == Id::ok) {
        game_.signals.financeInfo_OK_button_pressed_signal.announce();
        close();
    }
}

}  // namespace qv::win
