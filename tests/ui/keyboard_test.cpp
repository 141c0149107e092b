#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Scene.h"

namespace qv::ui {
namespace {

// A small dialog: a name field, a slider, OK and Cancel, and a hidden and a disabled button that
// the focus must skip. It writes down what reaches it.
class Form : public Window {
  public:
    explicit Form(std::vector<std::string>& log) : Window("Form", 400, 300), log_(log) {
        Widget& r = root();
        textField(r, "name", 10, 10, 200, 30, "");
        slider(r, "share", 10, 50, 200, 30, 0, 100, 5, 50);
        button(r, "hidden", 10, 90, 80, 30, "Hidden").visible = false;
        button(r, "off", 100, 90, 80, 30, "Off").enabled = false;
        button(r, "ok", 10, 130, 80, 30, "OK");
        button(r, "cancel", 100, 130, 80, 30, "Cancel");
        label(r, "rule", 10, 170, 200, 20, "Workload 20").tip = "A member takes up to 100.";
    }
    void onPress(const std::string& id) override { log_.push_back("press " + id); }
    void onSlide(const std::string& id, double v) override {
        log_.push_back("slide " + id + " " + std::to_string(static_cast<int>(v)));
    }
    bool onKey(Key k, bool) override {
        log_.push_back(std::string("key ") + keyName(k));
        return k == Key::F;
    }

  private:
    std::vector<std::string>& log_;
};

struct KeyboardTest : ::testing::Test {
    std::vector<std::string> log;
    Scene scene;
    Form* form = nullptr;
    void SetUp() override {
        scene.addScreen(std::make_unique<Window>("Screen"));
        form = scene.addPopup(std::make_unique<Form>(log));
    }
    std::string focus() const {
        const Widget* w = scene.focused();
        return w ? w->id : "";
    }
};

TEST_F(KeyboardTest, TabWalksTheShownEnabledControlsBothWays) {
    const std::vector<std::string> forward = {"name", "share", "ok", "cancel", "name"};
    for (const std::string& id : forward) {
        const auto before = scene.revision();
        ASSERT_TRUE(scene.key(Key::Tab, false));
        EXPECT_EQ(focus(), id);
        EXPECT_GT(scene.revision(), before);  // the ring moved: draw again
    }
    ASSERT_TRUE(scene.key(Key::Tab, true));
    EXPECT_EQ(focus(), "cancel");
    // A focused control that goes away takes the focus with it.
    form->get("cancel").visible = false;
    EXPECT_EQ(focus(), "");
}

TEST_F(KeyboardTest, EnterAndEscPressTheFocusedOrTheWindowsButtons) {
    struct Case {
        const char* name;
        std::vector<std::string> tabs;  // Tab presses before the key
        Key key;
        const char* pressed;  // empty: nothing pressed, the key refused
    };
    const Case cases[] = {
        {"Enter with nothing focused", {}, Key::Return, "press ok"},
        {"Enter on the field still means OK", {"name"}, Key::Return, "press ok"},
        {"Enter on a focused button", {"name", "share", "ok", "cancel"}, Key::Return, "press cancel"},
        {"Space on a focused button", {"name", "share", "ok", "cancel"}, Key::Space, "press cancel"},
        {"Esc", {"name", "share", "ok"}, Key::Escape, "press cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->setFocus("");
        for (std::size_t i = 0; i < c.tabs.size(); ++i) scene.key(Key::Tab, false);
        log.clear();
        EXPECT_TRUE(scene.key(c.key, false));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), c.pressed);
    }
    // Without the window's buttons the keys have nothing to press, and say so.
    form->setKeyButtons({"missing"}, {});
    form->setFocus("");
    std::string why;
    EXPECT_FALSE(scene.key(Key::Return, false, &why));
    EXPECT_NE(why.find("Enter"), std::string::npos);
    EXPECT_FALSE(scene.key(Key::Escape, false, &why));
}

TEST_F(KeyboardTest, ArrowsStepTheFocusedOrHoveredSliderWithinItsRange) {
    Widget& share = form->get("share");
    struct Case {
        Key key;
        bool shift;
        double expected;
    };
    const Case steps[] = {
        {Key::Right, false, 55}, {Key::Left, true, 5}, {Key::Down, false, 0}, {Key::Up, true, 50}};
    scene.key(Key::Tab, false);
    scene.key(Key::Tab, false);  // the slider
    for (const Case& c : steps) {
        EXPECT_TRUE(scene.key(c.key, c.shift));
        EXPECT_DOUBLE_EQ(share.value, c.expected);
    }
    EXPECT_EQ(log.back(), "slide share 50");
    // At the end of its range a step changes nothing and says so.
    share.value = 100;
    std::string why;
    EXPECT_FALSE(scene.key(Key::Right, false, &why));
    EXPECT_NE(why.find("end"), std::string::npos);

    // Unfocused, the slider under the pointer moves.
    form->setFocus("");
    share.value = 50;
    scene.pointerAt(form->getPosX() + 50, form->getPosY() + 60);
    EXPECT_TRUE(scene.key(Key::Left, false));
    EXPECT_DOUBLE_EQ(share.value, 45);
    scene.pointerGone();
    EXPECT_FALSE(scene.key(Key::Left, false));
}

TEST_F(KeyboardTest, ATextFieldWithTheFocusKeepsTheTypingKeys) {
    scene.key(Key::Tab, false);  // the field
    log.clear();
    EXPECT_FALSE(scene.key(Key::F, false));
    EXPECT_FALSE(scene.key(Key::Space, false));
    // Nor a slider under the pointer: the arrows move the field's caret.
    scene.pointerAt(form->getPosX() + 50, form->getPosY() + 60);
    EXPECT_FALSE(scene.key(Key::Right, false));
    EXPECT_DOUBLE_EQ(form->get("share").value, 50);
    EXPECT_TRUE(log.empty());  // not even the window's own keys
    form->setFocus("");
    EXPECT_TRUE(scene.key(Key::F, false));
    EXPECT_EQ(log.back(), "key f");
}

TEST_F(KeyboardTest, ATipShowsAfterHalfASecondOfRestAndGoesWithThePointer) {
    const float x = form->getPosX() + 20, y = form->getPosY() + 175;  // on the "rule" label
    scene.pointerAt(x, y);
    for (int i = 1; i < Scene::tipDelayTicks; ++i) scene.update();
    EXPECT_EQ(scene.shownTip(), nullptr);
    const auto before = scene.revision();
    scene.update();
    ASSERT_NE(scene.shownTip(), nullptr);
    EXPECT_EQ(scene.shownTip()->tip, "A member takes up to 100.");
    EXPECT_GT(scene.revision(), before);
    // Small moves over the same widget keep it; leaving it takes it away and starts again.
    scene.pointerAt(x + 5, y);
    EXPECT_NE(scene.shownTip(), nullptr);
    scene.pointerAt(form->getPosX() + 300, form->getPosY() + 280);
    EXPECT_EQ(scene.shownTip(), nullptr);
    // A window opening over it takes the tip away too.
    scene.pointerAt(x, y);
    for (int i = 0; i < Scene::tipDelayTicks; ++i) scene.update();
    ASSERT_NE(scene.shownTip(), nullptr);
    scene.addPopup(std::make_unique<Window>("Over"));
    scene.update();
    EXPECT_EQ(scene.shownTip(), nullptr);
}

}  // namespace
}  // namespace qv::ui
