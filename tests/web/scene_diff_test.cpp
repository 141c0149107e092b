/*
 * Checks the frames that a scene's diff produces, parsed back from their JSON text. A diff
 * remembers what it has sent, so the first frame of a test carries the whole scene and a later one
 * only the difference; the tests take a frame, change the scene and then look at the next. Records
 * in "set" are looked up by widget id, while "p", "order" and "focus" refer to widgets and windows
 * by the key "k".
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ui/Scene.h"
#include "web/SceneDiff.h"

namespace qv::web {
namespace {

using Json = nlohmann::json;

class Screen : public ui::Window {
  public:
    Screen() : ui::Window("Screen", 1024, 600) {
        setScreen(true);
        ui::label(root(), "date", 10, 10, 200, 20, "March 20, 2026");
        ui::Widget& box = ui::panel(root(), "box", 10, 40, 300, 200);
        ui::button(box, "go", 5, 5, 80, 30, "Go");
    }
};

class Popup : public ui::Window {
  public:
    // The default height of 200 fits the 600 of the canvas. The quotes and the line break in the
    // field's text have to be escaped in JSON.
    explicit Popup(std::string name, float h = 200) : ui::Window(std::move(name), 300, h) {
        ui::button(root(), "ok", 10, 10, 80, 30, "OK");
        ui::textField(root(), "name", 10, 50, 200, 30, "Ana \"Zed\"\n");
    }
};

// The order of the members matters: `screen` is initialised by a call on `scene`, which must exist
// by then. The scene owns the screen and the pointer only borrows it.
struct Fixture {
    ui::Scene scene;
    SceneDiff diff;
    Screen* screen = scene.addScreen(std::make_unique<Screen>());
    // Each call uses up the pending changes, so two calls in a row do not give the same frame.
    Json frame() { return Json::parse(diff.frame(scene)); }
};

std::set<std::string> ids(const Json& f) {
    std::set<std::string> out;
    for (const Json& r : f["set"]) out.insert(r["id"].get<std::string>());
    return out;
}

// The record sent for the widget (or window) `id`; null when none was.
Json sent(const Json& f, const std::string& id) {
    for (const Json& r : f["set"]) {
        if (r["id"] == id) return r;
    }
    // Becomes a JSON null, which callers can test with is_null().
    return nullptr;
}

TEST(SceneDiff, SendsEverythingOnceThenOnlyWhatChanged) {
    Fixture t;
    Json first = t.frame();
    EXPECT_EQ(ids(first), (std::set<std::string>{"Screen", "date", "box", "go"}));
    // Parents come before their children, and a child names its parent's key.
    const Json& set = first["set"];
    // Stops the test here on a wrong count, because indexing a const array past its end is
    // undefined.
    ASSERT_EQ(set.size(), 4u);
    EXPECT_EQ(set[2]["id"], "box");
    EXPECT_EQ(set[3]["p"], set[2]["k"]);
    EXPECT_EQ(first["order"], Json::array({set[0]["k"]}));
    EXPECT_EQ(first["cv"], Json::array({1024, 600})) << "the canvas, for the page to fit it";

    EXPECT_TRUE(t.frame()["set"].empty()) << "a quiet frame sends nothing";

    t.screen->get("date").text = "March 21, 2026";
    t.screen->get("go").enabled = false;
    Json changed = t.frame();
    EXPECT_EQ(ids(changed), (std::set<std::string>{"date", "go"}));
    EXPECT_EQ(sent(changed, "date")["tx"], "March 21, 2026");
    EXPECT_EQ(sent(changed, "go")["e"], 0);
    EXPECT_TRUE(changed["del"].empty());
}

TEST(SceneDiff, APopupTakesTheInputAndItsWidgetsGoWhenItCloses) {
    Fixture t;
    t.frame();
    Popup* popup = t.scene.addPopup(std::make_unique<Popup>("Dialog"));
    Json opened = t.frame();
    EXPECT_EQ(ids(opened), (std::set<std::string>{"Screen", "Dialog", "ok", "name"}))
        << "the screen is sent again: it no longer takes the input";
    EXPECT_EQ(sent(opened, "Screen")["in"], 0);
    EXPECT_EQ(sent(opened, "Dialog")["in"], 1);
    EXPECT_EQ(sent(opened, "name")["tx"], "Ana \"Zed\"\n") << "text survives quotes and breaks";
    ASSERT_EQ(opened["order"].size(), 2u);

    popup->close();
    t.scene.collectClosed();
    Json closed = t.frame();
    EXPECT_EQ(closed["del"].size(), 3u) << "the window and its two widgets";
    EXPECT_EQ(closed["order"].size(), 1u);

    // A window of another name is new, even where the old one lived.
    t.scene.addPopup(std::make_unique<Popup>("Other"));
    const Json other = sent(t.frame(), "Other");
    ASSERT_FALSE(other.is_null());
    for (const Json& k : opened["order"]) EXPECT_NE(other["k"], k);
}

TEST(SceneDiff, APopupLargerThanItsRoomCarriesItsClipAndMovesAsItScrolls) {
    Fixture t;
    t.scene.addPopup(std::make_unique<Popup>("Short"));
    // 900 is higher than the canvas of 600, so this one can scroll. Being opened last, it is also
    // the window that scroll() moves.
    t.scene.addPopup(std::make_unique<Popup>("Tall", 900));
    Json f = t.frame();
    EXPECT_FALSE(sent(f, "Short").contains("cl")) << "a pop-up that fits is drawn whole";
    const Json tall = sent(f, "Tall");
    EXPECT_EQ(tall["cl"], Json::array({0, 0, 1024, 600}));

    ASSERT_TRUE(t.scene.scroll(0, 100));
    Json scrolled = t.frame();
    EXPECT_EQ(ids(scrolled), (std::set<std::string>{"Tall"})) << "its widgets move with it";
    // Scrolling down by 100 moves the window up by 100. Its y can run from 600 - 900 = -300 to 0.
    EXPECT_EQ(sent(scrolled, "Tall")["y"], tall["y"].get<double>() - 100);
}

TEST(SceneDiff, HiddenWidgetsAreSentWithTheirState) {
    Fixture t;
    t.frame();
    // Only the flag of the box changes; its button keeps its own flag, so a single record is
    // expected.
    t.screen->get("box").visible = false;
    Json f = t.frame();
    ASSERT_EQ(f["set"].size(), 1u);
    EXPECT_EQ(f["set"][0]["v"], 0);
}

TEST(SceneDiff, TheFocusAndTheTipAreSentEveryFrame) {
    Fixture t;
    t.screen->get("go").tip = "Go on with the game";
    Json first = t.frame();
    EXPECT_EQ(first["focus"], "");
    EXPECT_FALSE(first.contains("tip"));
    ASSERT_TRUE(t.scene.hover("go"));
    // hover() starts the count of ticks at 0, so the tip is due after tipDelayTicks updates; one
    // more is run.
    for (int i = 0; i < ui::Scene::tipDelayTicks + 1; ++i) t.scene.update();
    t.scene.setFocus("go");
    Json f = t.frame();
    ASSERT_TRUE(f.contains("tip"));
    EXPECT_EQ(f["tip"]["tx"], "Go on with the game");
    // The panel stands at x 10 and the button at 5 within it: 10 + 5 = 15.
    EXPECT_EQ(f["tip"]["x"], 15);  // on the canvas, not in its panel
    // The key comes from the first frame, which is sure to hold a record for the button.
    EXPECT_EQ(f["focus"], sent(first, "go")["k"]);
}

}  // namespace
}  // namespace qv::web
