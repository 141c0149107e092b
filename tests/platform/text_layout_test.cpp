#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Offscreen.h"
#include "platform/Paths.h"
#include "ui/Scene.h"
#include "ui/Window.h"

namespace qv::platform {
namespace {

class Board : public ui::Window {
  public:
    Board() : Window("Board", 1024, 600) { setScreen(true); }
};

// Texts laid out by the renderer itself, with the fonts of a frame drawn first.
struct TextLayoutTest : ::testing::Test {
    ui::Scene scene;
    Board* board = scene.addScreen(std::make_unique<Board>());
    Offscreen offscreen{findAssetRoot()};

    TextExtent extent(const ui::Widget& w) {
        EXPECT_TRUE(offscreen.draw(scene, 1024, 600));
        auto e = offscreen.renderer()->textExtent(w);
        EXPECT_TRUE(e.has_value());
        return e.value_or(TextExtent{});
    }
    float widthOf(const std::string& text) {
        ui::Widget& probe = ui::label(board->root(), "", 0, 0, 1000, 30, text);
        probe.wrap = false;
        const TextExtent e = extent(probe);
        probe.visible = false;
        return e.ink.x1 - e.ink.x0;
    }
};

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    struct Case {
        const char* text;
        const char* fits;                // the box is as wide as this text, plus a little
        std::vector<std::string> lines;  // as laid out
    };
    const Case cases[] = {
        // Never inside a number or a version, nor between a number and its unit.
        {"Released on 2027.10", "Released on 2027.", {"Released on", "2027.10"}},
        {"Cash: $1552.5", "Cash: $1552.", {"Cash:", "$1552.5"}},
        {"Download size 3.12 GB", "Download size 3.12", {"Download size", "3.12 GB"}},
        // A number ending a sentence does not hold on to the next word.
        {"Latest version: 2.3. New", "Latest version: 2.3. N", {"Latest version: 2.3.", "New"}},
        // A bracketed phrase goes to the next line whole when it fits there...
        {"Beta (In Progress: 66%)", "Beta (In Progress: 6", {"Beta", "(In Progress: 66%)"}},
        // ...and breaks between its words only when it is wider than a line.
        {"(In Progress: 66%)", "(In Progress:", {"(In Progress:", "66%)"}},
        // A caption's leading spaces do not indent it.
        {"     Moobuntu Version:", "Moobuntu Version:", {"Moobuntu Version:"}},
        {"a\n\nb", "a", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui::Widget& l = ui::label(board->root(), "", 0, 100, widthOf(c.fits) + 1, 200, c.text);
        EXPECT_EQ(extent(l).lines, c.lines);
        l.visible = false;
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsCutBetweenLetters) {
    const float w = widthOf("WWWW") + 1;
    ui::Widget& l = ui::label(board->root(), "", 0, 100, w, 200, "WWWWWWWWWW");
    const TextExtent e = extent(l);
    EXPECT_EQ(e.lines, (std::vector<std::string>{"WWWW", "WWWW", "WW"}));
    EXPECT_LE(e.ink.x1 - e.ink.x0, w);
}

TEST_F(TextLayoutTest, ARightAlignedTextEndsAtTheRightEdge) {
    ui::Widget& l = ui::label(board->root(), "", 100, 100, 300, 24, "Step 3 of 7");
    l.rightAligned = true;
    const TextExtent e = extent(l);
    EXPECT_NEAR(e.ink.x1, 400, 0.01);
    EXPECT_GT(e.ink.x0, 100);
}

TEST_F(TextLayoutTest, FittedTextsStayInTheirBox) {
    struct Case {
        ui::Fit fit;
        bool wrap;
        float w, h;
        const char* text;
        bool cut;
        const char* ends;  // how the last line ends
    };
    const Case cases[] = {
        // Shrinks as far as needed...
        {ui::Fit::Shrink, false, 380, 24, "Cash: $-1,234,567.89", false, "567.89"},
        {ui::Fit::Shrink, true, 400, 48, "WWWWWWWWWWWW WWWWWWWWWWWW Development is Completed", false,
         "Completed"},
        // ...then cuts, keeping the count in brackets.
        {ui::Fit::Shrink, false, 226, 28, "1. WWWWWWWWWWWWWWWWWWWWWWWW (1.5M)", true, "\u2026 (1.5M)"},
        {ui::Fit::Cut, false, 150, 28, "Maximilian Alexander von", true, "\u2026"},
        // Two lines of a box one line high: the first, with an ellipsis.
        {ui::Fit::Cut, true, 200, 20, "Develop WWWWWWWWWW for Strawberry Pi", true, "\u2026"},
        // What fits is left alone.
        {ui::Fit::Shrink, false, 300, 24, "Cash: $17215", false, "17215"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui::Widget& l = ui::label(board->root(), "", 10, 100, c.w, c.h, c.text);
        l.fit = c.fit;
        l.wrap = c.wrap;
        const TextExtent e = extent(l);
        EXPECT_GE(e.ink.x0, 10 - 0.5f);
        EXPECT_LE(e.ink.x1, 10 + c.w + 0.5f);
        EXPECT_LE(e.ink.y1, 100 + c.h + 0.5f);
        EXPECT_GE(e.size, c.fit == ui::Fit::Cut ? l.fontSize : l.minFontSize);
        EXPECT_EQ(e.cut, c.cut);
        ASSERT_FALSE(e.lines.empty());
        const std::string& last = e.lines.back();
        EXPECT_EQ(last.substr(last.size() - std::min(last.size(), std::string(c.ends).size())), c.ends);
        l.visible = false;
    }
}

TEST_F(TextLayoutTest, ACutTextShowsWholeUnderThePointer) {
    ui::Widget& row =
        ui::button(board->root(), "row", 100, 100, 226, 28, "1. " + std::string(24, 'W') + " (1.5M)");
    row.flat = true;
    row.fit = ui::Fit::Cut;
    auto tipPixels = [&] {
        int n = 0;
        for (int y = 134; y < 170; ++y) {
            for (int x = 100; x < 400; ++x) {
                const unsigned p = offscreen.pixel(x, y);
                n += (p >> 24) == 48 && ((p >> 16) & 255) == 54 && ((p >> 8) & 255) == 70;
            }
        }
        return n;
    };
    ASSERT_TRUE(offscreen.draw(scene, 1024, 600));
    EXPECT_EQ(tipPixels(), 0);
    FrameInput over;
    over.pointer = Pointer{150, 114, false};
    ASSERT_TRUE(offscreen.draw(scene, 1024, 600, over));
    EXPECT_GT(tipPixels(), 1000) << "the whole row in a tip below it";
}

}  // namespace
}  // namespace qv::platform
