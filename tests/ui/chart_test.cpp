/*
 * Checks how a chart turns a pointer position into a column and tells its window about it. The
 * pointer goes in through the scene, which finds the widget under it, updates the chart's pointed
 * column and calls the window only when that column changes. The value -1 stands for no column
 * throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Scene.h"

namespace qv::ui {
namespace {

// A window with a chart of four columns at x 100 to 500 and a button beside it; it writes down
// the columns the pointer reports.
class Board : public Window {
  public:
    explicit Board(std::vector<int>& log) : Window("Board", 600, 300), log_(log) {
        Widget& c = chart(root(), "chart", 100, 50, 400, 100);
        c.columns = {"January 2027", "February 2027", "March 2027", "April 2027"};
        // Each series has one value per column, in the order of the columns.
        c.series = {{"Balance", ChartSeries::Style::Line, {}, {0, 1552.5, -300, 12}},
                    {"Donations", ChartSeries::Style::Bars, {}, {0, 2000, 0, 7}}};
        button(root(), "ok", 10, 200, 80, 30, "OK");
    }
    void onPoint(const std::string& id, int column) override {
        if (id == "chart") log_.push_back(column);
    }

  private:
    std::vector<int>& log_;
};

// The order of the members matters: the window keeps a reference to the log, so the log is made
// first and destroyed last, and the chart can only be looked up once the board exists.
struct ChartTest : ::testing::Test {
    std::vector<int> log;
    Scene scene;
    Board* board = scene.addScreen(std::make_unique<Board>(log));
    Widget& chart = board->get("chart");
};

TEST_F(ChartTest, PrintsItsColumnsAndEverySeries) {
    EXPECT_EQ(chartText(chart),
              "January 2027, February 2027, March 2027, April 2027 | Balance (line): 0, 1552.5, -300, 12 | "
              "Donations (bars): 0, 2000, 0, 7");
    EXPECT_STREQ(kindName(chart.kind), "chart");
}

TEST_F(ChartTest, ThePointerNamesTheColumnUnderIt) {
    // Four columns share 400 units from x 100, so each is 100 wide. The left edge belongs to a
    // column and the right edge does not: 199.9 is still column 0, 200 is column 1, and 500 is
    // already outside.
    const struct {
        float x;
        int column;
    } cases[] = {{99, -1}, {100, 0}, {199.9f, 0}, {200, 1}, {450, 3}, {499.9f, 3}, {500, -1}};
    for (const auto& c : cases) EXPECT_EQ(chartColumnAt(chart, c.x), c.column) << c.x;
}

TEST_F(ChartTest, TheWindowHearsOfEveryColumnThePointerComesTo) {
    scene.pointerAt(150, 60);
    scene.pointerAt(160, 70);  // the same column: nothing new
    scene.pointerAt(350, 60);
    EXPECT_EQ(chart.pointed, 2);
    scene.pointerAt(20, 210);  // onto the button: off the chart
    EXPECT_EQ(chart.pointed, -1);
    scene.pointerAt(450, 60);
    scene.pointerGone();
    // Leaving the chart is reported as well, whether the pointer moves to another widget or goes
    // away altogether.
    EXPECT_EQ(log, (std::vector<int>{0, 2, -1, 3, -1}));
}

TEST_F(ChartTest, PointingAsTheDriverDoes) {
    std::string why;
    EXPECT_TRUE(scene.point("chart", 1, &why)) << why;
    EXPECT_EQ(chart.pointed, 1);
    // Columns run from 0 to 3. A refused request reports nothing to the window, so the log below
    // holds just the two accepted ones.
    EXPECT_FALSE(scene.point("chart", 4, &why));
    EXPECT_NE(why.find("4 columns"), std::string::npos) << why;
    EXPECT_FALSE(scene.point("ok", 0, &why));
    EXPECT_TRUE(scene.point("chart", -1, &why));
    EXPECT_EQ(chart.pointed, -1);
    EXPECT_EQ(log, (std::vector<int>{1, -1}));
}

}  // namespace
}  // namespace qv::ui
