// The news feed.

#include "model/GameModel.h"
#include "persistence/Areas.h"

namespace qv {

// Stores the news items as one list: saved from the model, read into SavedGame, then moved into
// the game. No check sits here; validateSavedGame limits their number to News::maxItems.
template <>
struct Schema<NewsData> {
    using R = NewsData;
    static constexpr Field<R> fields[] = {
        {"index", &R::index},
        {"date", &R::date},
        {"title", &R::title},
        {"text", &R::text},
    };
};

namespace savefile {

namespace {
const std::string newsTag = "news";
}  // namespace

void saveNews(SaveWriter& w, const GameModel& game) {
    w.list(newsTag, game.news.newsData, SaveWriter::CountAt::Last);
}

void readNews(SaveReader& r, SavedGame& s) {
    s.newsData = r.list<NewsData>(newsTag);
}

void applyNews(GameModel& game, SavedGame& s) {
    // The feed of the model is replaced, not added to.
    game.news.newsData = std::move(s.newsData);
}

}  // namespace savefile
}  // namespace qv
