// Every screen and window, built as the game builds it, has exactly the widget ids its table in
// docs/automation.md lists: a renamed, added or dropped id fails here until the page says so.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "LifecycleFixture.h"

namespace qv {
namespace {

using Ids = std::set<std::string>;

// The ids of each section's first table, by the window name the section gives (`== NAME`).
// `a` … `b` spans numbered ids; `<skill>_inc` stands for each id of the last row without a
// placeholder.
std::map<std::string, Ids> documentedIds() {
    std::ifstream in(std::string(QV_ASSET_ROOT) + "/docs/automation.md");
    std::map<std::string, Ids> out;
    std::string line, window;
    bool inTable = false, tableDone = false;
    std::vector<std::string> lastRow;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            // The heading serves as the key until the section gives a window name. Both flags are
            // reset here, so each section can contribute one table.
            window = line.substr(3);
            inTable = tableDone = false;
            continue;
        }
        if (const auto at = line.find("`== "); at != std::string::npos && !inTable) {
            const auto end = line.find('`', at + 1);
            // The name starts four characters after the opening backtick. For `== GameInfo` at the
            // start of a line, at is 0 and end is 12, so substr(4, 8) gives GameInfo.
            const std::string named = line.substr(at + 4, end - at - 4);
            if (named != window) out.erase(window);
            window = named;
            continue;
        }
        if (line.rfind("|-", 0) == 0) continue;  // under the header row
        const bool row = line.rfind("| ", 0) == 0;
        // The first line that is not a row closes the table, and tableDone then keeps further
        // tables of the same section out of the result.
        if (!row) {
            if (inTable) tableDone = true;
            inTable = false;
            continue;
        }
        if (tableDone || line.rfind("| Id ", 0) == 0) {
            inTable = !tableDone;
            continue;
        }
        if (!inTable) continue;
        // The first cell lies between the leading bar and the next " |". In a row starting "| `ok`
        // |" that bar is found at 6, so four characters from position 2 are taken, backticks
        // included.
        const std::string cell = line.substr(2, line.find(" |", 2) - 2);
        std::vector<std::string> tokens;
        // Backticks are read in pairs, p at the opening one and q at the closing one. Moving p to
        // q makes the next search start behind the pair.
        for (std::size_t p = cell.find('`'); p != std::string::npos; p = cell.find('`', p + 1)) {
            const std::size_t q = cell.find('`', p + 1);
            tokens.push_back(cell.substr(p + 1, q - p - 1));
            p = q;
        }
        Ids& ids = out[window];
        const bool span = cell.find("…") != std::string::npos && tokens.size() == 2;
        if (span) {
            const std::string& a = tokens[0];
            // Splits the first id where its trailing digits begin. A span from `item_8` to
            // `item_11` gives the prefix "item_" and the numbers 8 to 11, both ends included. The
            // second id is cut at the same position, so both need a prefix of equal length.
            const std::size_t digits = a.find_last_not_of("0123456789") + 1;
            const std::string prefix = a.substr(0, digits);
            for (int n = std::stoi(a.substr(digits)); n <= std::stoi(tokens[1].substr(digits)); ++n) {
                ids.insert(prefix + std::to_string(n));
            }
            // A span row leaves lastRow alone, so a placeholder below it still refers to the plain
            // row above.
            continue;
        }
        bool placeholder = false;
        for (const std::string& t : tokens) {
            const std::size_t open = t.find('<');
            if (open == std::string::npos) {
                ids.insert(t);
                continue;
            }
            // The text before and after the angle brackets is kept around each id of the last
            // plain row. With `x` and `y` in that row, `<skill>_inc` gives x_inc and y_inc.
            placeholder = true;
            const std::string rest = t.substr(t.find('>') + 1);
            for (const std::string& base : lastRow) ids.insert(t.substr(0, open) + base + rest);
        }
        // Rows with a placeholder are not remembered, so several of them in a row can build on the
        // same plain row.
        if (!placeholder) lastRow = tokens;
    }
    return out;
}

// Hidden widgets are walked too, since the table lists what is built and not what is visible.
// Widgets without an id are skipped, and an id used twice counts once.
void collect(const ui::Widget& w, Ids& ids) {
    if (!w.id.empty()) ids.insert(w.id);
    for (const auto& c : w.children) collect(*c, ids);
}

std::string listed(const Ids& ids) {
    std::string s;
    for (const std::string& id : ids) s += " " + id;
    return s.empty() ? " (none)" : s;
}

void expectIdsAsDocumented(const ui::Window& w, const std::map<std::string, Ids>& docs) {
    const auto it = docs.find(w.name());
    // A failed ASSERT leaves just this helper; the caller goes on, so one undocumented window does
    // not hide the results of the others.
    ASSERT_NE(it, docs.end()) << w.name() << " has no table in docs/automation.md";
    Ids built;
    collect(w.root(), built);
    // The difference is taken in both directions, so that a renamed id shows up once as missing
    // and once as extra in a single message.
    Ids missing, extra;
    for (const std::string& id : it->second) {
        if (!built.count(id)) missing.insert(id);
    }
    for (const std::string& id : built) {
        if (!it->second.count(id)) extra.insert(id);
    }
    EXPECT_TRUE(missing.empty() && extra.empty())
        << w.name() << ": documented but not built:" << listed(missing)
        << "; built but not documented:" << listed(extra);
}

TEST(WindowIds, EveryWindowHasTheIdsItsTableLists) {
    const std::map<std::string, Ids> docs = documentedIds();
    // An unopened page yields no tables. Stopping here gives one clear failure instead of one for
    // each window.
    ASSERT_FALSE(docs.empty());
    using Open = std::function<void(MainScreen&, Game&)>;
    // Each name does double duty: it must equal the name of the window on top after the call, and
    // it is the key of the table in the page.
    const std::pair<const char*, Open> windows[] = {
        {"GameInfo", [](MainScreen& ms, Game&) { ms.showGameInfo(); }},
        {"CreatePlayer", [](MainScreen& ms, Game&) { ms.showCreatePlayer(); }},
        {"DialogWindow", [](MainScreen& ms, Game&) { ms.showDialogWindow("Hello", 1); }},
        {"ConfirmDialogWindow",
         [](MainScreen& ms, Game&) { ms.showConfirmDialogWindow(0, -1, "Sure?", "Quit"); }},
        {"FinanceInfo", [](MainScreen& ms, Game&) { ms.showFinanceInfo(); }},
        {"NewsInfo", [](MainScreen& ms, Game&) { ms.showNewsInfo(); }},
        {"DistroLinuxInfo", [](MainScreen& ms, Game&) { ms.showDistroLinuxInfo(1); }},
        {"ProjectInfo", [](MainScreen& ms, Game&) { ms.showProjectInfo(); }},
        {"ProjectList", [](MainScreen& ms, Game&) { ms.showProjectList(); }},
        {"ProjectOSComponents",
         [](MainScreen& ms, Game& g) { ms.showProjectOSComponents(g.project.dockPanelProjectInfo, false); }},
        {"DevCompleteProjectOSComponents",
         [](MainScreen& ms, Game& g) {
             ms.showDevCompleteProjectOSComponents(g.project.dockPanelProjectInfo);
         }},
        {"ProjectLinuxDistro", [](MainScreen& ms, Game&) { ms.showProjectLinuxDistro(0, false); }},
        {"DevCompleteLinuxDistro",
         [](MainScreen& ms, Game& g) { ms.showDevCompleteLinuxDistro(g.project.linuxDistroProject); }},
        {"ResearchInfo", [](MainScreen& ms, Game&) { ms.showResearchInfo(); }},
        {"ResearchList", [](MainScreen& ms, Game&) { ms.showResearchList(); }},
        {"ResearchProject",
         [](MainScreen& ms, Game& g) { ms.showResearchProject(g.research.availableResearchArray.front()); }},
        {"ResearchComplete",
         [](MainScreen& ms, Game& g) { ms.showResearchComplete(g.research.availableResearchArray.front()); }},
        {"PlayerInfo", [](MainScreen& ms, Game&) { ms.showPlayerInfo(); }},
        {"FindMembers", [](MainScreen& ms, Game&) { ms.showFindMembers(); }},
        {"SalaryNegotiation", [](MainScreen& ms, Game&) { ms.showSalaryNegotiation(3); }},
        {"SettingsWindow", [](MainScreen& ms, Game&) { ms.showSettings(); }},
    };
    // A fresh session for each window, so that no popup from the previous round can be on top or
    // change what gets built.
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        testing::Session s(2026, 3, 20);
        MainScreen& ms = s.newGame();
        open(ms, s.game);
        ASSERT_EQ(s.topName(), name);
        expectIdsAsDocumented(*s.top(), docs);
    }

    // These two are screens rather than popups, so they are taken from the game directly instead
    // of from the top of the stack.
    testing::Session s(2026, 3, 20);
    expectIdsAsDocumented(*s.game.welcomeScreen(), docs);
    expectIdsAsDocumented(s.newGame(), docs);
}

}  // namespace
}  // namespace qv
