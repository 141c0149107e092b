/*
 * Lists the stored stories as title buttons on the left and shows the chosen one on the right, or
 * a note when there are none. The constructor builds both panels once, fills the buttons from the
 * game's news and makes one panel visible. Presses come to onPress, which either closes the window
 * or turns a button's number into an index for showItem.
 */
#include "game/NewsInfo.h"

#include "game/Game.h"

namespace qv::win {

namespace {

constexpr float kWidth = 660;
constexpr float kHeight = 460;
constexpr float kTitleX = 24;
constexpr float kTitleW = 210;
// The detail area takes what the title column leaves: it starts at 24 + 210 + 14 = 248 and is 660
// - 24 - 248 = 388 wide.
constexpr float kDetailX = kTitleX + kTitleW + 14;
constexpr float kDetailW = kWidth - 24 - kDetailX;
constexpr float kOkW = 120;
// Rows are 56 apart and the buttons 48 high, which leaves a gap of 8: row 0 is at 80, row 1 at
// 136.
float titleY(std::size_t k) {
    return 80 + 56 * static_cast<float>(k);
}
const ui::Color kMarked{52, 104, 196, 255};
// Taken from a default widget, so a title that loses the mark looks as it did when built.
const ui::Color kUnmarked = ui::Widget{}.color;
}  // namespace

NewsInfo::NewsInfo(Game& game) : ui::Window("NewsInfo", kWidth, kHeight), game_(game) {
    // Both OK buttons are named because which one is visible depends on whether there are stories.
    setKeyButtons({"ok", "empty_ok"}, {"ok", "empty_ok"});
    build();
    const auto& items = game_.news.newsData;
    for (std::size_t k = 0; k < News::maxItems; ++k) {
        // Button ids count from 1 and stories from 0, so story 0 goes to news1. Buttons without a
        // story are hidden.
        ui::Widget& b = get(Id::news(static_cast<int>(k) + 1));
        b.visible = k < items.size();
        if (b.visible) b.text = items[k].title;
    }
    const bool empty = items.empty();
    get(Id::content).visible = !empty;
    get(Id::empty_panel).visible = empty;
    if (!empty) showItem(0);
}

void NewsInfo::build() {
    ui::Widget& r = root();
    ui::Widget& content = ui::panel(r, Id::content, 0, 0, kWidth, kHeight);
    content.framed = false;
    ui::image(content, Id::icon, 24, 16, 48, 48, "images/news128.png");
    ui::label(content, Id::heading, 84, 26, 300, 28, "News", true).fontSize = 22;
    for (std::size_t k = 0; k < News::maxItems; ++k) {
        ui::button(content, Id::news(static_cast<int>(k) + 1), kTitleX, titleY(k), kTitleW, 48, "");
    }
    // The mark is 36 high and starts 6 below the button's top, which centres it on the 48 high
    // button. showItem moves it with the same offset.
    ui::Widget& marker = ui::panel(content, Id::news_marker, kTitleX - 10, titleY(0) + 6, 5, 36);
    marker.color = kMarked;
    ui::Widget& detail = ui::panel(content, Id::detail, kDetailX, 80, kDetailW, 300);
    ui::label(detail, Id::news_date, 16, 12, kDetailW - 32, 22, "");
    ui::label(detail, Id::news_title, 16, 38, kDetailW - 32, 50, "", true).fontSize = 18;
    ui::label(detail, Id::news_text, 16, 92, kDetailW - 32, 196, "");
    ui::button(content, Id::ok, (kWidth - kOkW) / 2, 400, kOkW, 40, "OK");

    // Laid over everything else, so it comes last.
    ui::Widget& empty = ui::panel(r, Id::empty_panel, 0, 0, kWidth, kHeight);
    ui::image(empty, Id::empty_icon, (kWidth - 128) / 2, 70, 128, 128, "images/news128.png");
    ui::Widget& note =
        ui::label(empty, Id::empty_text, 60, 220, kWidth - 120, 60,
                  "No news yet. Stories from upstream will show up here as they happen.", true);
    note.centered = true;
    note.fontSize = 18;
    ui::button(empty, Id::empty_ok, (kWidth - kOkW) / 2, 400, kOkW, 40, "OK");
}

void NewsInfo::showItem(int k) {
    const auto& items = game_.news.newsData;
    // An index without a story leaves the current selection and text untouched.
    if (k < 0 || k >= static_cast<int>(items.size())) return;
    selected = k;
    // The story being read stands out among the titles: a mark beside it and its title in the
    // mark's colour, which leaves its lines as they were.
    for (std::size_t j = 0; j < News::maxItems; ++j)
        get(Id::news(static_cast<int>(j) + 1)).color = static_cast<int>(j) == k ? kMarked : kUnmarked;
    get(Id::news_marker).y = titleY(static_cast<std::size_t>(k)) + 6;
    const NewsData& n = items[static_cast<std::size_t>(k)];
    get(Id::news_date).text = n.date;
    get(Id::news_title).text = n.title;
    get(Id::news_text).text = n.text;
}

void NewsInfo::onPress(const std::string& id) {
    if (id == Id::ok || id == Id::empty_ok) {
        game_.signals.newsInfo_OK_button_pressed_signal.announce();
        close();
        return;
    }
    const std::optional<int> k = Id::news.numberOf(id);
    // The third button gives 3 and shows story 2; ids without a number, or with one outside the
    // buttons' range, are ignored.
    if (k && *k >= 1 && *k <= static_cast<int>(News::maxItems)) showItem(*k - 1);
}

}  // namespace qv::win
