/*
 * Covers the list of news and the window that shows it. addNews dates a story by the game's
 * calendar and keeps the latest five; updateNewsStat brings the count to the main screen. The
 * window lists the titles with one story in full, or shows an empty panel with a button of its
 * own. Closing it either way clears the main screen's pointer and lets the clock run again.
 */
#include <gtest/gtest.h>

#include "LifecycleFixture.h"
#include "game/NewsInfo.h"

namespace qv {
namespace {

using testing::Session;

TEST(News, KeepsTheLastFiveWithTheirOwnIndex) {
    Session s(2026, 1, 31);
    MainScreen& ms = s.newGame();
    News& news = s.game.news;
    for (int i = 1; i <= 6; ++i) {
        news.addNews("Title " + std::to_string(i), "Text " + std::to_string(i));
    }
    ASSERT_EQ(news.newsData.size(), 5u);
    // Six stories were added, so the first is gone and the rest moved up with new indexes: slot 0
    // holds "Title 2" with index 1, slot 4 holds "Title 6" with index 5.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(news.newsData[k].title, "Title " + std::to_string(k + 2));
        EXPECT_EQ(news.newsData[k].index, k + 1);
    }
    EXPECT_EQ(news.newsData[0].date, "January 31, 2026");

    ms.runDay();  // the calendar now stands one past January's end; the news is dated right
    // Pushes out "Title 2" in turn, so the window below starts at "Title 3" and ends with this
    // story, again at index 5.
    news.addNews("Late", "");
    EXPECT_EQ(news.newsData.back().date, "February 1, 2026");
    EXPECT_EQ(news.newsData.back().index, 5);

    ms.showNewsInfo();
    EXPECT_EQ(s.text("news1"), "Title 3");
    EXPECT_EQ(s.text("news5"), "Late");
}

TEST(NewsWindow, TitlesSelectTheStory) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    s.game.news.addNews("First", "Line one\nline two");
    s.game.news.addNews("Second", "More");
    ms.updateNewsStat();
    EXPECT_EQ(ms.get("news_count").text, "2");
    s.press("news");
    auto* w = static_cast<win::NewsInfo*>(s.top());
    ASSERT_EQ(w->name(), "NewsInfo");
    EXPECT_FALSE(w->get("empty_panel").visible);
    EXPECT_TRUE(w->get("content").visible);
    EXPECT_EQ(w->get("news1").text, "First");
    EXPECT_EQ(w->get("news2").text, "Second");
    for (const char* hidden : {"news3", "news4", "news5"}) EXPECT_FALSE(w->get(hidden).visible) << hidden;
    // The first story is selected on opening, before any title is pressed.
    EXPECT_EQ(w->get("news_title").text, "First");
    EXPECT_EQ(w->get("news_text").text, "Line one\nline two");
    EXPECT_EQ(w->get("news_date").text, "March 20, 2026");

    s.press("news2");
    EXPECT_EQ(w->get("news_title").text, "Second");
    EXPECT_EQ(w->get("news_text").text, "More");
    // The mark moves to the chosen title, whose lines stay as they were (no bolder face).
    const ui::Widget& marker = w->get("news_marker");
    const ui::Widget& chosen = w->get("news2");
    // The mark must lie strictly within the height of the chosen title's row.
    EXPECT_GT(marker.y, chosen.y);
    EXPECT_LT(marker.y + marker.h, chosen.y + chosen.h);
    EXPECT_FALSE(chosen.bold);
    // The chosen title stands out by colour, and comparing the blue part with that of an
    // unselected title is enough to show it.
    EXPECT_NE(chosen.color.b, w->get("news1").color.b);
    s.press("ok");
    EXPECT_EQ(ms.newsInfo, nullptr);
    EXPECT_FALSE(ms.pauseGame);
}

TEST(NewsWindow, EmptyStateHasItsOwnOk) {
    Session s(2026, 3, 20);
    MainScreen& ms = s.newGame();
    int announced = 0;
    auto sub = s.game.signals.newsInfo_OK_button_pressed_signal.subscribe([&] { ++announced; });
    s.press("news");
    ui::Window* w = s.top();
    EXPECT_TRUE(w->get("empty_panel").visible);
    EXPECT_FALSE(w->get("content").shown());
    EXPECT_FALSE(w->get("ok").shown());
    // Only asks that there is some text, so its wording can change without touching the test.
    EXPECT_FALSE(w->get("empty_text").text.empty());
    EXPECT_TRUE(ms.pauseGame);
    s.press("empty_ok");
    // empty_ok has to send the same signal as the ordinary ok, and exactly once, so listeners need
    // not know which state the window was in.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(ms.newsInfo, nullptr);
    EXPECT_FALSE(ms.pauseGame);
    EXPECT_EQ(s.topName(), "MainScreen");
}

}  // namespace
}  // namespace qv
