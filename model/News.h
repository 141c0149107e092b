#pragma once
// The news feed: the last five upstream stories, oldest first.

#include <string>
#include <vector>

namespace qv {

class GameModel;

struct NewsData {
    int index = 0;  // list size when the item was added; never renumbered
    std::string date;
    std::string title;
    std::string text;
};

class News {
  public:
    static constexpr std::size_t maxItems = 5;

    explicit News(GameModel& game) : game_(game) {}

    std::vector<NewsData> newsData;

    void initData() { newsData.clear(); }
    // Dated with the calendar as it stands, so on a month's first day before the rollover the
    // day reads one past the previous month's end.
    void addNews(const std::string& title, const std::string& text);

  private:
    GameModel& game_;
};

}  // namespace qv
