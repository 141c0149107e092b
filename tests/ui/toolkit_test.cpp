/*
 * Exercises the widgets and the scene that carries input to them. Requests such as press, slide,
 * type and toggle go to the scene, which looks for a fitting widget in the topmost window, applies
 * the change and calls that window back. The windows here write each callback into a shared log,
 * so a test can compare what was asked, what the widget kept and what the window heard. Closing
 * windows is covered too, since a callback may close the very window it runs in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/IndexedId.h"
#include "ui/Scene.h"

namespace qv::ui {
namespace {

// A window that writes down what reaches it.
class Probe : public Window {
  public:
    // The name starts every log entry, so windows that share one log can be told apart.
    explicit Probe(std::vector<std::string>& log, std::string name = "Probe")
        : Window(std::move(name)), log_(log) {}
    void onPress(const std::string& id) override { log_.push_back(name() + " press " + id); }
    void onSlide(const std::string& id, double v) override {
        log_.push_back(name() + " slide " + id + " " + std::to_string(v));
    }
    void onToggle(const std::string& id, bool on) override {
        log_.push_back(name() + " toggle " + id + (on ? " on" : " off"));
    }
    void onText(const std::string& id, const std::string& t) override {
        log_.push_back(name() + " text " + id + " " + t);
    }

  protected:
    std::vector<std::string>& log_;
};

struct ToolkitTest : ::testing::Test {
    // Before the scene, so windows still open at the end can write to them.
    std::vector<std::string> log;
    std::map<int, bool> alive;
    Scene scene;
    Probe* screen = nullptr;

    void SetUp() override { screen = scene.addScreen(std::make_unique<Probe>(log, "Screen")); }
};

TEST_F(ToolkitTest, PressReachesOnlyShownEnabledButtons) {
    struct Case {
        const char* name;
        bool visible, parentVisible, enabled;
        bool pressed;
        const char* reason;  // part of the refusal
    };
    // A disabled button is refused for a different reason than a hidden one, and a hidden parent
    // hides its children whatever their own flag says.
    const Case cases[] = {
        {"shown and enabled", true, true, true, true, ""},
        {"disabled", true, true, false, false, "disabled"},
        {"hidden", false, true, true, false, "no visible, enabled button"},
        {"inside a hidden panel", true, false, true, false, "no visible, enabled button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Widget& p = panel(screen->root(), "", 0, 0, 100, 100);
        p.visible = c.parentVisible;
        Widget& b = button(p, "go", 0, 0, 80, 30, "Go");
        b.visible = c.visible;
        b.enabled = c.enabled;
        std::string why;
        EXPECT_EQ(scene.press("go", &why), c.pressed);
        // For the accepted case the reason is empty, and searching for an empty string succeeds at
        // position 0, so this line holds there too.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(log.size(), c.pressed ? 1u : 0u);
        // Removes this round's widgets, which ends the life of p and b, so that the next round
        // finds just its own button named go.
        screen->root().children.clear();
    }
}

TEST_F(ToolkitTest, PressFindsACaptionButAnIdWins) {
    // The word "add" is the id of the first button and the caption of the second. Pressing it must
    // reach the first. Pressing by caption still reports the id, so both log entries read the
    // same.
    button(screen->root(), "add", 0, 0, 80, 30, "Add project");
    button(screen->root(), "other", 0, 40, 80, 30, "add");
    EXPECT_TRUE(scene.press("Add project"));
    EXPECT_TRUE(scene.press("add"));
    EXPECT_EQ(log, (std::vector<std::string>{"Screen press add", "Screen press add"}));
    EXPECT_FALSE(scene.press("Nothing"));
}

// Closes itself from its own callback and opens the next window, as a wizard step does.
class Step : public Probe {
  public:
    // The flag in the map is set here and cleared by the destructor. It lies outside the window,
    // so a test can still read it after the window is gone.
    Step(std::vector<std::string>& log, Scene& scene, std::map<int, bool>& alive, int n)
        : Probe(log, "Step" + std::to_string(n)), scene_(scene), alive_(alive), n_(n) {
        alive_[n_] = true;
        button(root(), "next", 0, 0, 80, 30, "Next");
    }
    ~Step() override { alive_[n_] = false; }
    void onPress(const std::string& id) override {
        close();
        // Runs after close() and still uses the window's own members, so closing may only mark the
        // window, not destroy it.
        scene_.addPopup(std::make_unique<Step>(log_, scene_, alive_, n_ + 1));
        // Still in one piece after close(): the scene frees it once this returns.
        log_.push_back(name() + " " + id + (alive_[n_] ? " alive" : " gone"));
    }

  private:
    Scene& scene_;
    std::map<int, bool>& alive_;
    int n_;
};

TEST_F(ToolkitTest, AWindowClosedInItsCallbackIsFreedAfterIt) {
    scene.addPopup(std::make_unique<Step>(log, scene, alive, 1));
    ASSERT_TRUE(scene.press("next"));
    EXPECT_EQ(log, (std::vector<std::string>{"Step1 next alive"}));
    // The scene has freed the first step by the time press returns, without a separate call to
    // collectClosed.
    EXPECT_FALSE(alive[1]);
    EXPECT_TRUE(alive[2]);
    ASSERT_NE(scene.inputTarget(), nullptr);
    EXPECT_EQ(scene.inputTarget()->name(), "Step2");
    EXPECT_EQ(scene.visibleWindows().size(), 2u);
}

TEST_F(ToolkitTest, InputGoesToTheTopmostWindowOnly) {
    // All three windows have an ok button, so the log shows which one was chosen. The menu button
    // and the volume slider exist only on the covered screen and must be refused even though it is
    // still drawn.
    button(screen->root(), "ok", 0, 0, 80, 30, "OK");
    button(screen->root(), "menu", 0, 40, 80, 30, "Menu");
    auto* lower = scene.addPopup(std::make_unique<Probe>(log, "Lower"));
    button(lower->root(), "ok", 0, 0, 80, 30, "OK");
    auto* upper = scene.addPopup(std::make_unique<Probe>(log, "Upper"));
    button(upper->root(), "ok", 0, 0, 80, 30, "OK");
    slider(screen->root(), "volume", 0, 80, 100, 20, 0, 10, 1, 5);

    EXPECT_TRUE(scene.press("ok"));
    EXPECT_FALSE(scene.press("menu"));
    EXPECT_FALSE(scene.slide("volume", 3));
    upper->close();
    // No input is being handled here, so the test asks for the closed window to be freed itself.
    // The upper pointer must not be used after this.
    scene.collectClosed();
    EXPECT_TRUE(scene.press("ok"));
    EXPECT_EQ(log, (std::vector<std::string>{"Upper press ok", "Lower press ok"}));
    // Bottom to top, as they are drawn.
    ASSERT_EQ(scene.visibleWindows().size(), 2u);
    EXPECT_EQ(scene.visibleWindows()[0]->name(), "Screen");
}

TEST_F(ToolkitTest, SliderClampsAndSnapsToItsStep) {
    struct Case {
        double min, max, step, asked, expected;
    };
    // A value is first held to the range and then rounded to the nearest step counted from the
    // minimum. 52 is 10.4 steps of 5 and becomes 50, while 53 is 10.6 steps and becomes 55. From
    // 10 in steps of 3 the last stop is 19, so the maximum of 20 cannot be reached. A step of 0
    // means no rounding.
    const Case cases[] = {
        {0, 100, 5, 52, 50},
        {0, 100, 5, 53, 55},
        {0, 100, 5, -10, 0},
        {0, 100, 5, 1000, 100},
        {10, 20, 3, 20, 19},
        {0, 1, 0.25, 0.6, 0.5},
        {500, 5000, 0, 1234.5, 1234.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        screen->root().children.clear();
        log.clear();
        Widget& s = slider(screen->root(), "s", 0, 0, 100, 20, c.min, c.max, c.step, c.min);
        ASSERT_TRUE(scene.slide("s", c.asked));
        EXPECT_DOUBLE_EQ(s.value, c.expected);
        // The window hears the adjusted value, not the one asked for. It hears it even when
        // nothing moved: asking for -10 leaves the slider at its starting 0 and is still reported.
        EXPECT_EQ(log, (std::vector<std::string>{"Screen slide s " + std::to_string(c.expected)}));
    }
    std::string why;
    // Not-a-number has no place in a range, so it is refused instead of being clamped.
    EXPECT_FALSE(scene.slide("s", std::nan(""), &why));
}

TEST_F(ToolkitTest, TextFieldKeepsToItsLengthWithoutSplittingALetter) {
    // The length of 5 counts bytes, not letters. The second text has six bytes, the last two
    // forming one letter, so cutting at five would leave half of it and the whole letter goes.
    // Typing replaces the earlier text rather than adding to it.
    Widget& f = textField(screen->root(), "name", 0, 0, 200, 24, "", 5);
    ASSERT_TRUE(scene.type("name", "abcdefgh"));
    EXPECT_EQ(f.text, "abcde");
    ASSERT_TRUE(scene.type("name", "abcd\xC3\xA9"));  // the last letter would be cut in half
    EXPECT_EQ(f.text, "abcd");
    EXPECT_EQ(log.back(), "Screen text name abcd");
    f.enabled = false;
    EXPECT_FALSE(scene.type("name", "x"));
}

TEST_F(ToolkitTest, TypedTextDropsControlsAndBrokenLetters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Only the escape byte itself is dropped, so the printable "[31m" after it stays. A lead byte
    // without its continuation is dropped alone, and the b that follows is kept. That literal is
    // split into pieces because a hex escape would otherwise swallow the b and c as further
    // digits.
    const Case cases[] = {
        {"Ada\nLove\tlace", "AdaLovelace"},
        {"a\x1B[31mb\x7F", "a[31mb"},
        {"caf\xC3\xA9 \xE2\x80\x99s", "caf\xC3\xA9 \xE2\x80\x99s"},  // letters of two and three bytes stay
        {"x\xC2\x85y", "xy"},                                        // a C1 control
        {"a\xFF\xC3"
         "b\x80"
         "c",
         "abc"},                         // stray and cut-short bytes
        {"\xC0\xAFz\xED\xA0\x80", "z"},  // overlong form, surrogate
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
    };
    // The limit of 24 bytes is longer than any text kept below, so only the filtering decides the
    // result.
    Widget& f = textField(screen->root(), "name", 0, 0, 200, 24, "", 24);
    for (const Case& c : cases) {
        ASSERT_TRUE(scene.type("name", c.typed));
        EXPECT_EQ(f.text, c.kept) << c.typed;
        EXPECT_EQ(log.back(), std::string("Screen text name ") + c.kept);
    }
    // A letter past the length is left out whole, not cut.
    EXPECT_EQ(typedText("ab\xC3\xA9", 3), "ab");
    // Two plain letters and one of two bytes make exactly four bytes, which just fits.
    EXPECT_EQ(typedText("ab\xC3\xA9", 4), "ab\xC3\xA9");
}

// Two toggles bring the box back to its starting state, and each report carries the new state, not
// the old one.
TEST_F(ToolkitTest, CheckBoxFlipsAndReports) {
    Widget& c = checkBox(screen->root(), "suite", 0, 0, 200, 24, "Office suite", false);
    ASSERT_TRUE(scene.toggle("suite"));
    ASSERT_TRUE(scene.toggle("suite"));
    EXPECT_FALSE(c.checked);
    EXPECT_EQ(log, (std::vector<std::string>{"Screen toggle suite on", "Screen toggle suite off"}));
    c.visible = false;
    EXPECT_FALSE(scene.toggle("suite"));
}

TEST_F(ToolkitTest, HitFindsTheTopmostControlUnderAPoint) {
    Widget& p = panel(screen->root(), "box", 100, 100, 200, 100);
    // Positions are relative to the parent: the button covers x 110 to 160 and y 110 to 130 on the
    // canvas, so the point 115, 115 lies in it. The label is added later and lies over it, but
    // labels do not take the hit.
    Widget& b = button(p, "inner", 10, 10, 50, 20, "In");
    label(p, "caption", 0, 0, 200, 100, "Text over it");
    EXPECT_EQ(scene.hit(115, 115), &b);
    // This point is inside both the panel and the label, yet neither counts as a control.
    EXPECT_EQ(scene.hit(250, 180), nullptr);
    b.visible = false;
    EXPECT_EQ(scene.hit(115, 115), nullptr);
}

}  // namespace
}  // namespace qv::ui

namespace qv::ui {
namespace {

TEST(IndexedId, MakesAndReadsNumberedIds) {
    constexpr IndexedId slot{"slot_"};
    EXPECT_EQ(slot(0), "slot_0");
    EXPECT_EQ(slot(12), "slot_12");
    // Everything after the prefix must be digits that fit an int. Signs, an empty rest, trailing
    // letters and a number too large all give no value instead of a partial one, and "slot1" fails
    // because the underscore is part of the prefix.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"slot_0", 0},
        {"slot_12", 12},
        {"slot_", std::nullopt},
        {"slot_x", std::nullopt},
        {"slot_-1", std::nullopt},
        {"slot_+1", std::nullopt},
        {"slot_1a", std::nullopt},
        {"slot1", std::nullopt},
        {"other_1", std::nullopt},
        {"slot_99999999999", std::nullopt},
    };
    for (const auto& [id, number] : cases) EXPECT_EQ(slot.numberOf(id), number) << id;
}

}  // namespace
}  // namespace qv::ui
