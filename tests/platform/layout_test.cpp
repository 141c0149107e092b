// Every window with the longest texts a game can give it: the widest names a player can type,
// the largest sums, a late game's lists. Each text is laid out by the renderer itself and must stay
// inside its parent and cross none of its siblings.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "game/LifecycleFixture.h"
#include "platform/Offscreen.h"
#include "platform/Paths.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;
using qv::testing::Session;
using qv::testing::TempDir;

// The late game of tools/screens/07-late-long-names.txt, quit and saved: its player is called
// "Maximilian Alexander von", its distributions twenty-four W.
const std::string kSavedPlayer = "Maximilian Alexander von";
const std::string kSavedDistro(24, 'W');

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) {
        s.replace(p, from.size(), to);
    }
    return s;
}

constexpr float kTolerance = 0.5f;
// The narrowest canvas a large interface scale leaves (150 % of a 1024 x 600 window gives 683):
// a pop-up wider than this would scroll sideways there.
constexpr float kWidestPopup = 680;

Area boxOf(const ui::Widget& w) {
    return {w.absX(), w.absY(), w.absX() + w.w, w.absY() + w.h};
}
bool inside(const Area& a, const Area& outer) {
    return a.x0 >= outer.x0 - kTolerance && a.y0 >= outer.y0 - kTolerance && a.x1 <= outer.x1 + kTolerance &&
           a.y1 <= outer.y1 + kTolerance;
}
bool overlaps(const Area& a, const Area& b) {
    return a.x0 < b.x1 - kTolerance && b.x0 < a.x1 - kTolerance && a.y0 < b.y1 - kTolerance &&
           b.y0 < a.y1 - kTolerance;
}
std::string show(const Area& a) {
    std::ostringstream o;
    o << "[" << a.x0 << "," << a.y0 << " - " << a.x1 << "," << a.y1 << "]";
    return o.str();
}
std::string nameOf(const ui::Widget& w) {
    return w.id.empty() ? "'" + w.text.substr(0, 30) + "'" : w.id;
}

class LayoutCheck {
  public:
    explicit LayoutCheck(const SceneRenderer& r) : r_(r) {}
    std::vector<std::string> faults;

    void window(const ui::Window& win, float canvasW, float canvasH) {
        const ui::Widget& root = win.root();
        const Area canvas{0, 0, canvasW, canvasH};
        const Area area = win.isScreen() ? canvas : boxOf(root);
        if (!inside(area, canvas)) faults.push_back(win.name() + " leaves the canvas: " + show(area));
        children(root, area, win.name());
    }

  private:
    // What a widget shows of itself: a label its text, a bare panel what it holds, others their box.
    void footprint(const ui::Widget& w, std::vector<Area>& out) const {
        if (!w.shown()) return;
        if (w.kind == ui::WidgetKind::Label) {
            if (auto e = r_.textExtent(w)) out.push_back(e->ink);
        } else if (w.kind == ui::WidgetKind::Panel && !w.framed) {
            for (const auto& c : w.children) footprint(*c, out);
        } else {
            out.push_back(boxOf(w));
        }
    }

    void children(const ui::Widget& parent, const Area& parentArea, const std::string& path) {
        for (const auto& child : parent.children) {
            const ui::Widget& c = *child;
            if (!c.shown()) continue;
            const std::string where = path + "/" + nameOf(c);
            if (auto e = r_.textExtent(c)) {
                checkText(c, *e, parentArea, where);
                for (const std::string& line : e->lines) {
                    const std::size_t start = line.find_first_not_of(' ');
                    if (start != std::string::npos && line.find("  ", start) != std::string::npos)
                        faults.push_back(where + " has a doubled space: '" + line + "'");
                }
            }
            const Area own = boxOf(c);
            children(c, c.kind == ui::WidgetKind::Panel && !c.framed ? parentArea : own, where);
        }
    }

    void checkText(const ui::Widget& c, const TextExtent& e, const Area& parentArea,
                   const std::string& where) {
        if (!inside(e.ink, parentArea))
            faults.push_back(where + " text " + show(e.ink) + " leaves its parent " + show(parentArea));
        if (c.kind == ui::WidgetKind::Button && !inside(e.ink, boxOf(c)))
            faults.push_back(where + " caption " + show(e.ink) + " leaves its button " + show(boxOf(c)));
        // Its siblings, and those of each panel it lies in (a status text and the clock beside the
        // status bar).
        for (const ui::Widget* a = &c; a->parent; a = a->parent) {
            for (const auto& s : a->parent->children) {
                if (s.get() == a) continue;
                std::vector<Area> marks;
                footprint(*s, marks);
                for (const Area& m : marks) {
                    // A sibling wholly under the text is its backdrop (a picture, a veil).
                    if (overlaps(e.ink, m) && !inside(e.ink, m)) {
                        faults.push_back(where + " text " + show(e.ink) + " crosses " + nameOf(*s) + " " +
                                         show(m));
                        break;
                    }
                }
            }
        }
    }

    const SceneRenderer& r_;
};

struct Names {
    std::string player, distro;
};
void PrintTo(const Names& n, std::ostream* os) {
    *os << n.player << " / " << n.distro;
}

class LongestTexts : public ::testing::TestWithParam<Names> {
  protected:
    TempDir dir;
    std::unique_ptr<Session> s;
    Offscreen offscreen{findAssetRoot()};

    void SetUp() override {
        const Names& n = GetParam();
        std::ifstream in(fs::path(__FILE__).parent_path() / "fixtures" / "late-long-names.cfg",
                         std::ios::binary);
        ASSERT_TRUE(in) << "the late save fixture";
        std::stringstream text;
        text << in.rdbuf();
        std::ofstream(fs::path(dir.str()) / "data_quorvale.cfg", std::ios::binary)
            << replaceAll(replaceAll(text.str(), kSavedDistro, n.distro), kSavedPlayer, n.player);
        s = std::make_unique<Session>(2026, 3, 20, dir.str(), 4);
        s->press("continue");
        ASSERT_NE(s->game.mainScreen(), nullptr) << "the save reads back";
        // The largest sums the status bar shows, and a distribution leading the ranking.
        Project& p = s->game.project;
        p.cash = Number(-1234567.5);
        p.donation = 1234567;
        p.linuxDistroProject->activeUser = Number(98765432);
        MainScreen& ms = *s->game.mainScreen();
        ms.updateDonationStat();
        ms.updateActiveUserStat();
        ms.displayDistroList();
    }

    // Draws the scene and checks every window in it.
    void check(const std::string& step) {
        ASSERT_TRUE(offscreen.draw(s->game.scene, 1024, 600));
        LayoutCheck c(*offscreen.renderer());
        const ui::Window& top = *s->game.scene.visibleWindows().back();
        c.window(top, 1024, 600);
        if (!top.isScreen() && top.root().w > kWidestPopup)
            c.faults.push_back(top.name() + " is " + std::to_string(static_cast<int>(top.root().w)) +
                               " across, more than " + std::to_string(static_cast<int>(kWidestPopup)));
        std::string all;
        for (const std::string& f : c.faults) all += "\n  " + f;
        EXPECT_TRUE(c.faults.empty()) << step << ":" << all;
    }
};

struct WindowCase {
    const char* name;
    std::function<void(MainScreen&, Game&)> open;
    const char* pager;  // pressed to see each further page, if the window has pages
};

TEST_P(LongestTexts, EveryWindowKeepsItsTextsInPlace) {
    using Open = std::function<void(MainScreen&, Game&)>;
    const std::vector<WindowCase> cases = {
        {"main screen", Open([](MainScreen&, Game&) {}), nullptr},
        {"game info", Open([](MainScreen& ms, Game&) { ms.showGameInfo(); }), nullptr},
        {"player creation", Open([](MainScreen& ms, Game&) { ms.showCreatePlayer(); }), nullptr},
        {"distribution info", Open([](MainScreen& ms, Game&) { ms.showDistroLinuxInfo(0); }), nullptr},
        {"distribution info, rolling", Open([](MainScreen& ms, Game&) { ms.showDistroLinuxInfo(1); }),
         nullptr},
        {"members", Open([](MainScreen& ms, Game&) { ms.showPlayerInfo(); }), "slot1"},
        {"recruitment", Open([](MainScreen& ms, Game&) { ms.showFindMembers(); }), "next"},
        {"negotiation", Open([](MainScreen& ms, Game&) { ms.showSalaryNegotiation(1); }), nullptr},
        {"message with a portrait",
         Open([](MainScreen& ms, Game&) { ms.showDialogWindow("Sorry, you're bankrupt!\n", 0); }), nullptr},
        {"dismissal", Open([](MainScreen& ms, Game&) { ms.playerInfo_Fire_button_pressed_handler(3); }),
         nullptr},
        {"project overview", Open([](MainScreen& ms, Game&) { ms.showProjectInfo(); }), "page"},
        // The first page's second entry is a version in development, its third a component.
        {"project overview, in development", Open([](MainScreen& ms, Game&) { ms.showProjectInfo(); }),
         "slot_1"},
        {"project overview, a component", Open([](MainScreen& ms, Game&) { ms.showProjectInfo(); }), "slot_2"},
        {"project list", Open([](MainScreen& ms, Game&) { ms.showProjectList(); }), "next"},
        {"distribution setup",
         Open([](MainScreen& ms, Game&) { ms.showProjectLinuxDistro(Platform_X64, true); }), "ok"},
        {"board distribution setup",
         Open([](MainScreen& ms, Game&) { ms.showProjectLinuxDistro(Platform_ARM, true); }), "ok"},
        {"component setup", Open([](MainScreen& ms, Game& g) {
             ms.showProjectOSComponents(g.project.dockPanelProjectInfo, true);
         }),
         "ok"},
        {"distribution review",
         Open([](MainScreen& ms, Game& g) { ms.showDevCompleteLinuxDistro(g.project.linuxDistroProject); }),
         "ok"},
        {"board distribution review", Open([](MainScreen& ms, Game& g) {
             ms.showDevCompleteLinuxDistro(g.project.linuxDistroARMProject);
         }),
         "ok"},
        {"component review", Open([](MainScreen& ms, Game& g) {
             ms.showDevCompleteProjectOSComponents(g.project.dockPanelProjectInfo);
         }),
         "ok"},
        {"research overview", Open([](MainScreen& ms, Game&) { ms.showResearchInfo(); }), "slot_1"},
        {"research list", Open([](MainScreen& ms, Game&) { ms.showResearchList(); }), "next"},
        {"research setup",
         Open([](MainScreen& ms, Game& g) { ms.showResearchProject(g.research.linuxOnCloud); }), "ok"},
        {"research complete",
         Open([](MainScreen& ms, Game& g) { ms.showResearchComplete(g.research.linuxDistroSpec); }), "ok"},
        {"news", Open([](MainScreen& ms, Game&) { ms.showNewsInfo(); }), "news3"},
        {"finance", Open([](MainScreen& ms, Game&) { ms.showFinanceInfo(); }), "prev"},
        {"quit", Open([](MainScreen& ms, Game&) { ms.quitButtonPressed_handler(); }), nullptr},
        {"settings", Open([](MainScreen& ms, Game&) { ms.showSettings(); }), nullptr},
        {"game saved", Open([](MainScreen& ms, Game&) { ms.showSavedNotice(); }), nullptr},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (HasFatalFailure()) return;
        MainScreen& ms = *s->game.mainScreen();
        c.open(ms, s->game);
        check(std::string(c.name) + ", first page");
        if (!c.pager) continue;
        for (int page = 2; page <= 8; ++page) {
            ui::Window* top = s->top();
            const ui::Widget* next = top ? top->find(c.pager) : nullptr;
            // A wizard's last step starts the work; the check stops before it.
            if (!next || !next->shown() || !next->enabled || next->text == "Start") break;
            if (!s->press(c.pager)) break;
            if (s->top() != top) break;
            check(std::string(c.name) + ", page " + std::to_string(page));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LongestTexts,
                         ::testing::Values(Names{"Maximilian Alexander von", std::string(24, 'W')},
                                           Names{std::string(24, 'W'), "Maximilian Alexander von"}),
                         [](const ::testing::TestParamInfo<Names>& info) {
                             return info.param.player[0] == 'W' ? std::string("WidestPlayer")
                                                                : std::string("WidestDistribution");
                         });

// The title and main screens on every canvas from the smallest they are laid out for: the texts in
// place, no two of their parts on top of each other, nothing off the canvas, and touch-sized
// buttons in the compact arrangement.
struct Canvas {
    float w, h;
};
void PrintTo(const Canvas& c, std::ostream* os) {
    *os << c.w << " x " << c.h;
}

class CompactLayout : public ::testing::TestWithParam<Canvas> {
  protected:
    TempDir dir;
    Offscreen offscreen{findAssetRoot()};

    bool compact() const { return GetParam().w < 1024 || GetParam().h < 600; }

    // Draws the scene at the canvas's size and checks the screen on top.
    using Pairs = std::set<std::pair<std::string, std::string>>;
    void check(Session& s, const std::string& step, const Pairs& layered) {
        const Canvas c = GetParam();
        const int pw = static_cast<int>(std::ceil(c.w)), ph = static_cast<int>(std::ceil(c.h));
        ASSERT_TRUE(offscreen.draw(s.game.scene, pw, ph));
        const ui::Window& screen = *s.game.scene.frontScreen();
        LayoutCheck texts(*offscreen.renderer());
        texts.window(screen, c.w, c.h);
        std::vector<std::string> faults = texts.faults;
        // Every label's letters within its own box.
        const std::function<void(const ui::Widget&)> labels = [&](const ui::Widget& w) {
            for (const auto& child : w.children) {
                if (!child->shown()) continue;
                if (child->kind == ui::WidgetKind::Label) {
                    auto e = offscreen.renderer()->textExtent(*child);
                    if (e && !inside(e->ink, boxOf(*child)))
                        faults.push_back(nameOf(*child) + " text " + show(e->ink) + " leaves its box " +
                                         show(boxOf(*child)));
                }
                labels(*child);
            }
        };
        labels(screen.root());
        const Area canvas{0, 0, c.w, c.h};
        std::vector<const ui::Widget*> parts;
        for (const auto& child : screen.root().children) {
            if (child->shown()) parts.push_back(child.get());
        }
        const auto allowed = [&](const ui::Widget& a, const ui::Widget& b) {
            return layered.count({a.id, b.id}) || layered.count({b.id, a.id}) || layered.count({a.id, "*"}) ||
                   layered.count({b.id, "*"});
        };
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const ui::Widget& a = *parts[i];
            if (!inside(boxOf(a), canvas) && !layered.count({a.id, "*"}))
                faults.push_back(nameOf(a) + " leaves the canvas: " + show(boxOf(a)));
            if (compact() && a.kind == ui::WidgetKind::Button && !a.flat && a.image.empty() && a.h < 44)
                faults.push_back(nameOf(a) + " is only " + std::to_string(a.h) + " high");
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const ui::Widget& b = *parts[j];
                if (!allowed(a, b) && overlaps(boxOf(a), boxOf(b)))
                    faults.push_back(nameOf(a) + " " + show(boxOf(a)) + " overlaps " + nameOf(b) + " " +
                                     show(boxOf(b)));
            }
        }
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << step << ":" << all;
    }
};

TEST_P(CompactLayout, TheScreensFitTheCanvas) {
    // A damaged save beside a backup: the title screen shows its message and the backup's button.
    for (const char* name : {"data_quorvale.cfg", "data_quorvale.cfg.bak"}) {
        std::ofstream(fs::path(dir.str()) / name) << "{ not a save";
    }
    Session s(2026, 3, 20, dir.str());
    s.game.scene.setCanvas(GetParam().w, GetParam().h);
    s.press("continue");
    ASSERT_EQ(s.game.mainScreen(), nullptr);
    ASSERT_TRUE(s.game.welcomeScreen()->get("continue_backup").visible);
    // The card is the backdrop of the rest; at full size the gear sits on a bare corner of the
    // art's box, as it always has.
    Pairs title = {{"", "*"}};
    if (!compact()) title.insert({"title", "settings"});
    check(s, "title screen", title);
    // The longest message the title screen gives.
    s.game.welcomeScreen()->get("message").text =
        "The previous save could not be read either: part of the game is missing from the file.";
    check(s, "title screen, the longest message", title);

    MainScreen& ms = s.newGame();
    s.ticks(40 * MainScreen::ticksPerDay);  // a month closed: the users chart has a line
    Project& p = s.game.project;
    p.cash = Number(-1234567.5);
    p.donation = 1234567;
    p.linuxDistroProject->activeUser = Number(98765432);
    ms.updateDonationStat();
    ms.updateActiveUserStat();
    ms.displayDistroList();
    // The widest counters: many items, one at full progress.
    for (const char* id : {"members_count", "members_busy", "projects_count", "research_count"}) {
        ms.get(id).text = "18";
    }
    for (const char* id : {"projects_dev", "research_dev"}) ms.get(id).text = "18 (100%)";
    // The backdrop and the veil lie under and over everything; the clock sits on the status bar.
    check(s, "main screen",
          {{"background", "*"}, {"pause_overlay", "*"}, {"status_bar", "clock_panel"}});
    // Closer together, not smaller.
    for (const char* id : {"projects_dev", "research_dev", "date", "rank_title", "users_title"}) {
        auto e = offscreen.renderer()->textExtent(ms.get(id));
        ASSERT_TRUE(e) << id;
        EXPECT_EQ(e->size, ms.get(id).fontSize) << id;
        EXPECT_FALSE(e->cut) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Canvases, CompactLayout,
                         ::testing::Values(Canvas{640, 360}, Canvas{1024 / 1.5f, 400}, Canvas{740, 360},
                                           Canvas{822, 400}, Canvas{915, 412}, Canvas{1024, 400},
                                           Canvas{1024, 600}, Canvas{1200, 600}, Canvas{1024, 768},
                                           Canvas{1024 / 1.5f, 1403}, Canvas{1024, 2105}),
                         [](const ::testing::TestParamInfo<Canvas>& info) {
                             return std::to_string(static_cast<int>(info.param.w)) + "x" +
                                    std::to_string(static_cast<int>(info.param.h));
                         });

}  // namespace
}  // namespace qv::platform
