/*
 * Appends each story to the feed and erases the oldest once the list grows past five entries.
 */
#include "model/News.h"

#include "model/GameModel.h"

namespace qv {

void News::addNews(const std::string& title, const std::string& text) {
    const Global& g = game_.global;
    newsData.push_back(NewsData{static_cast<int>(newsData.size()), g.todayStr(), title, text});
    if (newsData.size() > maxItems) newsData.erase(newsData.begin());
}

}  // namespace qv
