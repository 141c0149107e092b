#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Scene.h"

namespace qv::ui {
namespace {

// A screen with a bar along its top, like the main screen's status bar.
class BarScreen : public Window {
  public:
    BarScreen() : Window("BarScreen", 640, 360) {
        setScreen(true);
        setBarHeight(60);
        button(root(), "bar_button", 0, 0, 200, 60, "Bar");
    }
};

// A pop-up taller than a small canvas's room: a slider at the top, OK at the bottom.
class Tall : public Window {
  public:
    explicit Tall(std::vector<std::string>& log) : Window("Tall", 400, 500), log_(log) {
        slider(root(), "share", 10, 10, 200, 30, 0, 100, 5, 50);
        button(root(), "top", 10, 50, 80, 30, "Top");
        button(root(), "ok", 10, 460, 80, 30, "OK");
        setPosX(120);
        setPosY(60);
    }
    void onPress(const std::string& id) override { log_.push_back(id); }

  private:
    std::vector<std::string>& log_;
};

struct ScrollTest : ::testing::Test {
    std::vector<std::string> log;
    Scene scene;
    Tall* tall = nullptr;
    void SetUp() override {
        scene.addScreen(std::make_unique<BarScreen>());
        scene.setCanvas(640, 360);
        tall = scene.addPopup(std::make_unique<Tall>(log));
        scene.collectClosed();
    }
};

TEST_F(ScrollTest, APopUpLargerThanTheRoomIsClippedToItAndScrollsToItsEnds) {
    const auto clip = scene.popupClip(*tall);
    ASSERT_TRUE(clip);
    EXPECT_EQ(*clip, (Rect{0, 60, 640, 360}));
    EXPECT_EQ(tall->getPosY(), 60);

    std::string why;
    EXPECT_FALSE(scene.scroll(0, -10, &why)) << "already at the top";
    EXPECT_NE(why.find("end"), std::string::npos);
    ASSERT_TRUE(scene.scroll(0, 100));
    EXPECT_EQ(tall->getPosY(), -40);
    ASSERT_TRUE(scene.scroll(0, 1000));
    EXPECT_EQ(tall->getPosY(), 360 - 500) << "its bottom edge meets the canvas's";
    EXPECT_EQ(tall->getPosX(), 120) << "it fits across, so it does not move sideways";

    // Grown, it fits again and stays whole in the room; a scroll then has nothing to do.
    scene.setCanvas(1024, 600);
    EXPECT_FALSE(scene.popupClip(*tall));
    EXPECT_GE(tall->getPosY(), 60);
    EXPECT_LE(tall->getPosY() + tall->getHeight(), 600);
    EXPECT_FALSE(scene.scroll(0, 10, &why));
    EXPECT_NE(why.find("fits"), std::string::npos);
}

TEST_F(ScrollTest, WhatTheClipHidesTakesNoPointer) {
    scene.scroll(0, 200);  // the slider and Top now lie under the bar, OK in view
    const Widget* top = tall->find("top");
    const float x = top->absX() + 5, y = top->absY() + 5;
    ASSERT_LT(y, 60);
    EXPECT_EQ(scene.hit(x, y), nullptr);
    const Widget* ok = tall->find("ok");
    EXPECT_EQ(scene.hit(ok->absX() + 5, ok->absY() + 5), ok);
}

TEST_F(ScrollTest, TheKeyboardScrollsAndTabBringsTheFocusIntoView) {
    // Tab from the slider past Top to OK, which lies below the room.
    ASSERT_TRUE(scene.key(Key::Tab, false));
    ASSERT_TRUE(scene.key(Key::Tab, false));
    ASSERT_TRUE(scene.key(Key::Tab, false));
    const Widget* ok = tall->find("ok");
    ASSERT_EQ(scene.focused(), ok);
    EXPECT_LE(ok->absY() + ok->h, 360);
    EXPECT_GE(ok->absY(), 60);
    ASSERT_TRUE(scene.key(Key::Return, false));
    EXPECT_EQ(log, (std::vector<std::string>{"ok"}));

    ASSERT_TRUE(scene.key(Key::PageUp, false));
    EXPECT_EQ(tall->getPosY(), 60);
    scene.setFocus("");
    ASSERT_TRUE(scene.key(Key::Down, false));
    EXPECT_EQ(tall->getPosY(), 60 - Scene::scrollStep);
    // A focused slider still takes the arrows.
    scene.setFocus("share");
    ASSERT_TRUE(scene.key(Key::Up, false));
    EXPECT_EQ(tall->find("share")->value, 55);
    EXPECT_EQ(tall->getPosY(), 60 - Scene::scrollStep);
}

TEST(ScrollRoom, AScreenWithoutABarGivesTheWholeCanvasAndPopUpsThatFitNeverScroll) {
    Scene scene;
    scene.addScreen(std::make_unique<Window>("Plain"));
    auto* w = scene.addPopup(std::make_unique<Window>("Small", 300, 200));
    w->setPosY(100);
    scene.collectClosed();
    EXPECT_EQ(scene.popupRoom(), (Rect{0, 0, 1024, 600}));
    EXPECT_FALSE(scene.popupClip(*w));
    std::string why;
    EXPECT_FALSE(scene.scroll(0, 50, &why));
    EXPECT_EQ(w->getPosY(), 100);
    // A screen is never a pop-up: it has no clip however large.
    EXPECT_FALSE(scene.popupClip(*scene.frontScreen()));
}

}  // namespace
}  // namespace qv::ui
