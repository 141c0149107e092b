/*
 * Plays a game from text commands, one a line, and stops at the first that fails. runDriver turns
 * the arguments into Options, builds the game and a Driver, and hands the script to Driver::run,
 * which cuts a line with splitWords and passes the words to command. Commands act on the game's
 * ui::Scene or advance its clock through tick; shows and screenText read the scene back through
 * the same walk over visible widgets. A failure travels up as false with its reason in a string,
 * which run prints beside the line number. Once ended_ is set, no further line runs.
 */
#include "app/Driver.h"

#include "core/Number.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "app/Lifecycle.h"
#include "core/Audio.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "game/Game.h"
#include "game/MainScreen.h"
#ifdef QV_DRIVER_NO_SHOT
namespace qv::platform {
// Driver owns a std::unique_ptr to this class, whose destructor needs a complete type, so an empty
// definition is enough to compile ~Driver.
class Offscreen {};  // the WebAssembly driver has no renderer to take screenshots with
}  // namespace qv::platform
#else
#include "platform/Offscreen.h"
#endif
#include "platform/Paths.h"

namespace qv::driver {

const char* const usage =
    "usage: quorvale-driver [--script FILE] [--date YYYY-MM-DD] [--seed N] [--data-dir DIR] [--png-level "
    "0-9] [--scale 90-150]\n"
    "Runs Quorvale from a script (standard input without --script), one command a line:\n"
    "  press TARGET | type TARGET TEXT | slide TARGET VALUE | toggle TARGET\n"
    "  key [shift+]NAME | hover TARGET | expect-tip TEXT | point TARGET COLUMN|off\n"
    "  ticks N | days N | until TEXT [MAXDAYS] | screen | expect TEXT | expect-not TEXT\n"
    "  shot FILE [W H] | quit\n";

namespace {

// Bounds W and H of `shot` before a canvas is laid out for them.
constexpr int maxShotSide = 8192;
// Ticks without a new day before `days` and `until` give up: a day takes 65 at most.
constexpr int ticksWithoutDayLimit = MainScreen::ticksPerDay * 4;

// Rejects empty text, signs and blanks, so the number parsers below never see the "-1" or " 5"
// that strtoull and stoll would accept.
bool allDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<std::uint64_t> parseSeed(const std::string& s) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. A 20-digit number may still
    // be too large, which strtoull reports through errno; hence errno is cleared before the call.
    if (!allDigits(s) || s.size() > 20) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0') return std::nullopt;
    return static_cast<std::uint64_t>(v);
}

// A whole number in [lo, hi].
std::optional<int> parseCount(const std::string& s, int lo, int hi) {
    // Ten digits hold any int, and the most they can spell, 9999999999, fits a long long, so stoll
    // cannot throw; the range test then makes the cast to int lossless.
    if (!allDigits(s) || s.size() > 10) return std::nullopt;
    long long v = std::stoll(s);
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<double> parseReal(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // Trailing text fails because end stops short of the terminator ("5x" leaves it at the x).
    // strtod also reads "inf" and "nan", which the isfinite test turns away.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The shortest text that reads back as the same number; a whole value has no exponent.
std::string shortest(double v) {
    return Number(v).toString();
}

// Keeps a widget's text on one output line: a newline becomes the two characters \n and a carriage
// return is dropped, so a CR LF pair also gives a single \n.
std::string oneLine(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// The kinds for which screenText reports a disabled state; on other kinds the enabled flag is not
// printed.
bool interactive(ui::WidgetKind k) {
    return k == ui::WidgetKind::Button || k == ui::WidgetKind::Slider || k == ui::WidgetKind::TextField ||
           k == ui::WidgetKind::CheckBox;
}

// The text a player reads on a widget; sliders read as their value.
std::string widgetText(const ui::Widget& w) {
    switch (w.kind) {
        case ui::WidgetKind::Slider:
            return shortest(w.value);
        case ui::WidgetKind::CheckBox:
            return (w.checked ? "[x] " : "[ ] ") + w.text;
        case ui::WidgetKind::Chart:
            return ui::chartText(w);
        default:
            return w.label();
    }
}

// Every widget `screen` prints: visible ones, panels being only their contents.
template <typename F>
void forEachShown(const ui::Widget& w, F&& f) {
    for (const auto& c : w.children) {
        // A hidden widget takes its whole subtree with it, even children whose own visible flag is
        // set.
        if (!c->visible) continue;
        // A panel is not passed to f, but the walk still goes on into its children.
        if (c->kind != ui::WidgetKind::Panel) f(*c);
        forEachShown(*c, f);
    }
}

template <typename F>
void forEachShown(const ui::Scene& scene, F&& f) {
    for (ui::Window* win : scene.visibleWindows()) {
        // The root widget is not passed to f itself; its visible flag decides whether its
        // descendants are walked.
        if (win->root().visible) forEachShown(win->root(), f);
    }
}

// Stores the reason and returns false, so a caller can report and leave in one statement: return
// fail(why, ...).
bool fail(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

bool arity(const std::vector<std::string>& words, std::size_t lo, std::size_t hi, const char* form,
           std::string& why) {
    // words[0] is the command itself, so the list must not be empty: the subtraction is unsigned
    // and would wrap. command returns early on an empty list before it gets here.
    const std::size_t n = words.size() - 1;
    if (n >= lo && n <= hi) return true;
    return fail(why, std::string("usage: ") + form);
}

}  // namespace

std::optional<DeviceDay> parseDate(const std::string& t) {
    // The fixed length and dash positions make the three substr calls valid and force leading
    // zeros: "2024-3-05" has 9 characters and is refused.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    const std::string ys = t.substr(0, 4), ms = t.substr(5, 2), ds = t.substr(8, 2);
    if (!allDigits(ys) || !allDigits(ms) || !allDigits(ds)) return std::nullopt;
    // At most four digits each, all checked, so stoi can neither throw nor overflow.
    const int y = std::stoi(ys), m = std::stoi(ms), d = std::stoi(ds);
    if (y < 1 || m < 1 || m > 12 || d < 1) return std::nullopt;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // February gains a day in leap years: 2024-02-29 passes with 28 + 1, while 1900-02-29 fails
    // because 1900 divides by 100 but not by 400.
    if (d > lengths[m - 1] + (m == 2 && leap ? 1 : 0)) return std::nullopt;
    return DeviceDay{y, m, d, dayOfWeek(y, m, d)};
}

// Accepts both "--seed 5" and "--seed=5". A repeated option overwrites the earlier value, and
// parsing stops at the first error, with the options read until then already stored in o.
bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool hasValue = false;
        if (name == "--help" || name == "-h") {
            // Parsing goes on after --help, so a bad option later on the line is still reported as
            // an error instead of showing the help.
            o.help = true;
            continue;
        }
        // Cuts at the first '=', so a value may hold more of them: "--script=a=b" gives the name
        // --script and the value "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        // Names are checked before a value is fetched, so an unknown option at the end is called
        // unknown, not short of a value. "--help=x" also ends here, since the help test above
        // wants the bare word.
        if (name != "--script" && name != "--date" && name != "--seed" && name != "--data-dir" &&
            name != "--png-level" && name != "--scale") {
            error = name.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument '" + name + "'";
            return false;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            // Takes the next argument whatever it looks like, even one that starts with a dash,
            // and moves i past it so it is not read as an option.
            value = args[++i];
        }
        if (name == "--script") {
            if (value.empty()) {
                error = "--script needs a file name";
                return false;
            }
            o.script = value;
        } else if (name == "--date") {
            o.date = parseDate(value);
            if (!o.date) {
                error = "--date wants a calendar day as YYYY-MM-DD, not '" + value + "'";
                return false;
            }
        } else if (name == "--seed") {
            o.seed = parseSeed(value);
            if (!o.seed) {
                error = "--seed wants a whole number from 0 to 18446744073709551615, not '" + value + "'";
                return false;
            }
        } else if (name == "--png-level") {
            const auto level = parseCount(value, 0, 9);
            if (!level) {
                error = "--png-level wants a whole number from 0 to 9, not '" + value + "'";
                return false;
            }
            o.pngLevel = *level;
        } else if (name == "--scale") {
            // The limits come from Settings, and the message below is built from the same
            // constants, so the two stay in step.
            o.scale = parseCount(value, Settings::minScale, Settings::maxScale);
            if (!o.scale) {
                error = "--scale wants a whole number from " + std::to_string(Settings::minScale) + " to " +
                        std::to_string(Settings::maxScale) + ", not '" + value + "'";
                return false;
            }
        } else {
            if (value.empty()) {
                error = "--data-dir needs a directory";
                return false;
            }
            o.dataDir = value;
        }
    }
    return true;
}

// A quote toggles quoted mode and is itself dropped, also in the middle of a word: say" a b"c
// becomes the one word "say a bc". On an unclosed quote the words cut so far stay in the list.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    // Carriage return counts as blank, so scripts with CR LF line ends leave no stray character on
    // the last word.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n) {
        while (i < n && blank(line[i])) ++i;
        if (i >= n) break;
        std::string word;
        bool quoted = false;
        while (i < n && (quoted || !blank(line[i]))) {
            char c = line[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
                word += line[i++];
            } else {
                word += c;
            }
        }
        if (quoted) {
            error = "a double quote is not closed";
            return false;
        }
        // Pushed even when empty: a pair of quotes with nothing between them is a word of its own,
        // which lets a script pass empty text to `type`.
        words.push_back(std::move(word));
    }
    return true;
}

std::string screenText(const ui::Scene& scene) {
    std::ostringstream out;
    for (ui::Window* win : scene.visibleWindows()) {
        // The window's name is printed before its root is tested, so a window with a hidden root
        // still shows as a heading with no lines under it.
        out << "== " << win->name() << '\n';
        if (!win->root().visible) continue;
        forEachShown(win->root(), [&](const ui::Widget& w) {
            out << ui::kindName(w.kind);
            if (!w.id.empty()) out << ' ' << w.id;
            out << ": " << oneLine(widgetText(w));
            if (w.kind == ui::WidgetKind::Slider) {
                // A slider with min 0, max 100 and step 5 gets " [0..100 step 5]" after its value.
                out << " [" << shortest(w.min) << ".." << shortest(w.max) << " step " << shortest(w.step)
                    << ']';
            }
            if (w.kind == ui::WidgetKind::Chart) {
                const auto column = [&w](int i) { return w.columns[static_cast<std::size_t>(i)]; };
                const int n = static_cast<int>(w.columns.size());
                // The index is checked against the columns on both sides, so a negative or
                // outdated one prints nothing and never reaches the lambda's unchecked access.
                if (w.selected >= 0 && w.selected < n) out << " [selected " << column(w.selected) << ']';
                if (w.pointed >= 0 && w.pointed < n) out << " [pointed " << column(w.pointed) << ']';
            }
            if (w.kind == ui::WidgetKind::Button && w.pressed) out << " [pressed]";
            if (interactive(w.kind) && !w.enabled) out << " [disabled]";
            if (!w.tip.empty()) out << " (tip: " << oneLine(w.tip) << ')';
            out << '\n';
        });
    }
    return out.str();
}

// The handler captures this and stays in the game until ~Driver, so the game must outlive the
// driver. It covers later changes; the settings already in effect are applied once by hand.
Driver::Driver(Game& game, std::string assetRoot, std::ostream& out, int pngLevel)
    : game_(game), assetRoot_(std::move(assetRoot)), out_(out), pngLevel_(pngLevel) {
    // The settings window's scale slider lays the canvas out again, as on the desktop.
    game_.onDisplay = [this](const Settings& s) { applyDisplay(s.interfaceScale); };
    applyDisplay(game_.settings().interfaceScale);
}

Driver::~Driver() {
    // The handler points at this object, and a settings change after its end would call into freed
    // memory.
    game_.onDisplay = nullptr;
}

void Driver::applyDisplay(int percent) {
    // The scale is kept even if scaledCanvas gives no canvas, in which case the scene keeps the
    // canvas it had; shot uses it for its own sizes.
    scale_ = percent;
    if (auto canvas = scaledCanvas(windowWidth, windowHeight, scale_)) {
        game_.scene.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
    }
}

// Stops at the first failing command, so later lines never run on a state the script did not
// expect. A script that ends the game returns 0, and the lines after that point are not read.
int Driver::run(std::istream& script, std::ostream& err) {
    std::string line;
    int number = 0;
    while (!ended_ && std::getline(script, line)) {
        ++number;
        const std::size_t first = line.find_first_not_of(" \t\r");
        // Blank lines and lines whose first visible character is '#' are skipped but still
        // counted, so the reported number matches the one in an editor.
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> words;
        std::string why;
        bool ok = splitWords(line, words, why);
        if (ok) {
            try {
                ok = command(words, why);
            } catch (const std::exception& e) {
                ok = fail(why, std::string("the game failed: ") + e.what());
            }
        }
        // Flushed before the error is written, so the output of earlier commands comes out ahead
        // of the message.
        out_.flush();
        if (!ok) {
            err << "line " << number << ": " << why << '\n';
            return 1;
        }
    }
    return 0;
}

// Every step of the clock in this class goes through here, so an exit asked for during an update
// is noticed before the next one; callers test ended_ after it.
void Driver::tick() {
    game_.update();
    if (game_.scene.quitRequested()) ended_ = true;
}

// Gives the reason why ticks would not bring a new day, or nothing when the clock can run. The
// order matters: the screen pointer is tested before it is read, and an open window is named ahead
// of a pause.
std::optional<std::string> Driver::clockHeld() const {
    const MainScreen* m = game_.mainScreen();
    if (!m) return "no game is running";
    if (!m->isGameStarted) return "the game has not started";
    const std::vector<ui::Window*> windows = game_.scene.visibleWindows();
    if (game_.scene.hasPopups()) return "the window " + windows.back()->name() + " is open";
    if (m->pauseGame) return "the game is paused";
    return std::nullopt;
}

bool Driver::shows(const std::string& text) {
    bool found = false;
    // Fills a member vector instead of returning a new one, so the repeated looks of until reuse
    // its storage.
    game_.scene.visibleWindows(windows_);
    for (const ui::Window* win : windows_) {
        if (found || !win->root().visible) continue;
        forEachShown(win->root(), [&](const ui::Widget& w) {
            // The walk cannot be cut short, so once the text is found the remaining widgets are
            // passed over without a search.
            if (found) return;
            // Most widgets read as their own text or picture: looked at where it is, not copied.
            const bool plain = w.kind != ui::WidgetKind::Slider && w.kind != ui::WidgetKind::CheckBox &&
                               w.kind != ui::WidgetKind::Chart;
            found = (plain ? w.label().find(text) : widgetText(w).find(text)) != std::string::npos;
        });
    }
    return found;
}

// Counts days by the change in projectAge, not by ticks. The clock is tested before each tick, so
// a window that opens halfway fails the command with the number of days done; a count of 0
// succeeds at once, even with the clock held.
bool Driver::days(int count, std::string& why) {
    int done = 0, idle = 0;
    while (done < count) {
        if (auto held = clockHeld()) {
            return fail(why, "the clock is held after " + std::to_string(done) + " of " +
                                 std::to_string(count) + " days: " + *held);
        }
        const int before = game_.global.projectAge;
        tick();
        if (ended_) return fail(why, "the game ended after " + std::to_string(done) + " days");
        const int after = game_.global.projectAge;
        if (after > before) {
            // Adds the difference, so a tick that moves the age from 10 to 12 counts as two days.
            done += after - before;
            idle = 0;
        } else if (++idle > ticksWithoutDayLimit) {
            return fail(why, "the clock does not advance");
        }
    }
    return true;
}

bool Driver::until(const std::string& text, int maxDays, std::string& why) {
    int done = 0, idle = 0;
    // The clock runs only while the main screen is alone, and its ticks change nothing on screen
    // but at the turn of a day: the texts are read again only then, or when a window came or went.
    bool look = true;
    std::size_t windows = 0;
    while (true) {
        // Looked for before the clock and the limit are tested: text in a window that has just
        // opened is found although that window holds the clock, and so is text that appears on the
        // last allowed day. With a MAXDAYS of 0 the screen is read once and no tick runs.
        if (look && shows(text)) return true;
        if (auto held = clockHeld()) {
            return fail(why, "'" + text + "' not shown after " + std::to_string(done) +
                                 " days; the clock is held: " + *held);
        }
        if (done >= maxDays)
            return fail(why, "'" + text + "' not shown after " + std::to_string(done) + " days");
        const int before = game_.global.projectAge;
        tick();
        if (ended_) return fail(why, "the game ended before '" + text + "' showed");
        game_.scene.visibleWindows(windows_);
        // windows starts at 0, so with any window visible the first tick always leads to a second
        // look; after that it takes a new day or a different number of windows.
        look = game_.global.projectAge != before || windows_.size() != windows;
        windows = windows_.size();
        if (game_.global.projectAge > before) {
            ++done;
            idle = 0;
        } else if (++idle > ticksWithoutDayLimit) {
            return fail(why, "the clock does not advance");
        }
    }
}

bool Driver::shot(const std::string& file, std::optional<std::pair<int, int>> size, std::string& why) {
    ui::Scene& scene = game_.scene;
    // The caller's canvas size is kept here, because a shot with its own size lays the live scene
    // out anew.
    const float keepW = scene.canvasWidth(), keepH = scene.canvasHeight();
    int w = windowWidth, h = windowHeight;
    if (size) {
        w = size->first;
        h = size->second;
        // Laid out as a window of that size would show it at the scale in effect, then back as
        // it was.
        auto canvas = scaledCanvas(w, h, scale_);
        if (canvas) scene.setCanvas(static_cast<float>(canvas->width), static_cast<float>(canvas->height));
    }
#ifdef QV_DRIVER_NO_SHOT
    (void)file, (void)pngLevel_;
    std::string reason = "this build of the driver takes no screenshots";
    bool ok = false;
#else
    // The renderer is made at the first shot and kept for later ones, so a script without `shot`
    // never creates it.
    if (!offscreen_) {
        offscreen_ = std::make_unique<platform::Offscreen>(assetRoot_);
        // Each shot is drawn once: large pictures are not kept between them.
        offscreen_->setOneOff(true);
    }
    std::string reason;
    // The picture is saved only if drawing succeeded, so reason holds the message of whichever
    // step failed.
    bool ok = offscreen_->draw(scene, w, h, &reason) && offscreen_->savePng(file, &reason, pngLevel_);
#endif
    // Done before the result is tested, so a failed shot also leaves the layout as later commands
    // expect it.
    if (size) scene.setCanvas(keepW, keepH);
    if (!ok) return fail(why, reason);
    return true;
}

// Runs the first branch whose name matches, each checking its word count before it reads an
// argument. Branches that hand &why to the scene leave the reason to it.
bool Driver::command(const std::vector<std::string>& words, std::string& why) {
    if (words.empty()) return true;
    const std::string& c = words[0];
    // run stops by itself once the game has ended; this test serves callers that use command
    // directly.
    if (ended_) return fail(why, "the game has ended");
    ui::Scene& scene = game_.scene;

    if (c == "press") {
        if (!arity(words, 1, 1, "press TARGET", why)) return false;
        if (!scene.press(words[1], &why)) return false;
        // A press can ask to quit without a tick, so the request is checked here as well as in
        // tick.
        if (scene.quitRequested()) ended_ = true;
        return true;
    }
    if (c == "type") {
        if (!arity(words, 2, 2, "type TARGET TEXT", why)) return false;
        return scene.type(words[1], words[2], &why);
    }
    if (c == "slide") {
        if (!arity(words, 2, 2, "slide TARGET VALUE", why)) return false;
        auto v = parseReal(words[2]);
        if (!v) return fail(why, "slide wants a number, not '" + words[2] + "'");
        return scene.slide(words[1], *v, &why);
    }
    if (c == "scroll") {
        if (!arity(words, 2, 2, "scroll DX DY", why)) return false;
        auto dx = parseReal(words[1]), dy = parseReal(words[2]);
        // The bound keeps both distances well inside float range before the casts below; 1000000
        // itself is still accepted.
        if (!dx || !dy || std::abs(*dx) > 1e6 || std::abs(*dy) > 1e6)
            return fail(why, "scroll wants two distances in canvas units, not '" + words[1] + " " + words[2] + "'");
        return scene.scroll(static_cast<float>(*dx), static_cast<float>(*dy), &why);
    }
    if (c == "toggle") {
        if (!arity(words, 1, 1, "toggle TARGET", why)) return false;
        return scene.toggle(words[1], &why);
    }
    if (c == "key") {
        if (!arity(words, 1, 1, "key [shift+]NAME", why)) return false;
        std::string name = words[1];
        const bool shift = name.rfind("shift+", 0) == 0;
        // Drops the six characters of "shift+", so "shift+tab" looks up "tab" with shift set; the
        // error message keeps the word as written.
        if (shift) name = name.substr(6);
        const auto k = ui::keyFromName(name);
        if (!k) return fail(why, "no key named '" + words[1] + "'");
        if (!scene.key(*k, shift, &why)) return false;
        if (scene.quitRequested()) ended_ = true;
        return true;
    }
    if (c == "point") {
        if (!arity(words, 2, 2, "point TARGET COLUMN|off", why)) return false;
        // -1 stands for "off"; parseCount admits only numbers from 0, so a script cannot give it
        // as a column.
        int column = -1;
        if (words[2] != "off") {
            auto n = parseCount(words[2], 0, std::numeric_limits<int>::max());
            if (!n) return fail(why, "point wants a column from 0, or off, not '" + words[2] + "'");
            column = *n;
        }
        return scene.point(words[1], column, &why);
    }
    if (c == "hover") {
        if (!arity(words, 1, 1, "hover TARGET", why)) return false;
        return scene.hover(words[1], &why);
    }
    if (c == "expect-tip") {
        if (!arity(words, 1, 1, "expect-tip TEXT", why)) return false;
        const ui::Widget* tip = scene.shownTip();
        if (!tip) return fail(why, "no tip shows");
        if (tip->tip.find(words[1]) == std::string::npos)
            return fail(why, "the tip shown is '" + tip->tip + "', not '" + words[1] + "'");
        return true;
    }
    if (c == "ticks") {
        if (!arity(words, 1, 1, "ticks N", why)) return false;
        auto n = parseCount(words[1], 0, std::numeric_limits<int>::max());
        if (!n) return fail(why, "ticks wants a whole number, not '" + words[1] + "'");
        // If the game ends partway, the remaining ticks are dropped and the command still
        // succeeds, unlike `days`, which fails then.
        for (int i = 0; i < *n && !ended_; ++i) tick();
        return true;
    }
    if (c == "days") {
        if (!arity(words, 1, 1, "days N", why)) return false;
        auto n = parseCount(words[1], 0, std::numeric_limits<int>::max());
        if (!n) return fail(why, "days wants a whole number, not '" + words[1] + "'");
        return days(*n, why);
    }
    if (c == "until") {
        if (!arity(words, 1, 2, "until TEXT [MAXDAYS]", why)) return false;
        // The limit when the script gives no MAXDAYS.
        int maxDays = 3650;
        if (words.size() == 3) {
            auto n = parseCount(words[2], 0, std::numeric_limits<int>::max());
            if (!n) return fail(why, "until wants a whole number of days, not '" + words[2] + "'");
            maxDays = *n;
        }
        return until(words[1], maxDays, why);
    }
    if (c == "screen") {
        if (!arity(words, 0, 0, "screen", why)) return false;
        out_ << screenText(scene);
        return true;
    }
    if (c == "expect" || c == "expect-not") {
        if (!arity(words, 1, 1, c == "expect" ? "expect TEXT" : "expect-not TEXT", why)) return false;
        const bool seen = shows(words[1]);
        if (c == "expect" && !seen) return fail(why, "nothing on screen shows '" + words[1] + "'");
        if (c == "expect-not" && seen) return fail(why, "the screen shows '" + words[1] + "'");
        return true;
    }
    if (c == "shot") {
        if (!arity(words, 1, 3, "shot FILE [W H]", why)) return false;
        // arity lets one to three arguments through, but a width without a height makes no size,
        // so exactly two are refused here.
        if (words.size() == 3) return fail(why, "usage: shot FILE [W H]");
        std::optional<std::pair<int, int>> size;
        if (words.size() == 4) {
            auto w = parseCount(words[2], 1, maxShotSide), h = parseCount(words[3], 1, maxShotSide);
            if (!w || !h)
                return fail(why, "shot wants a width and height from 1 to " + std::to_string(maxShotSide));
            size = std::make_pair(*w, *h);
        }
        return shot(words[1], size, why);
    }
    if (c == "quit") {
        if (!arity(words, 0, 0, "quit", why)) return false;
        // Takes the same path as closing the desktop window, saving included. ended_ is set by
        // hand because no tick follows to notice the quit request.
        onWindowClose(game_);
        ended_ = true;
        return true;
    }
    return fail(why, "unknown command '" + c + "'");
}

// Returns 2 when the options, script file or data directory cannot be used, before a game exists;
// otherwise the result of run, 0 or 1.
int runDriver(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options o;
    std::string error;
    if (!parseOptions(args, o, error)) {
        err << "quorvale-driver: " << error << '\n' << usage;
        return 2;
    }
    if (o.help) {
        out << usage;
        return 0;
    }
    std::ifstream file;
    // Points at standard input or at the local file, which is declared out here so that it stays
    // open until run returns.
    std::istream* script = &in;
    if (!o.script.empty()) {
        file.open(o.script);
        if (!file) {
            err << "quorvale-driver: cannot read the script " << o.script << '\n';
            return 2;
        }
        script = &file;
    }
    std::string dataDir;
    if (o.dataDir) {
        std::error_code ec;
        std::filesystem::create_directories(*o.dataDir, ec);
        // This test decides, not the error from create_directories: a directory that already
        // exists is fine, while a plain file of that name is refused.
        if (!std::filesystem::is_directory(*o.dataDir, ec)) {
            err << "quorvale-driver: cannot use " << *o.dataDir << " as the data directory\n";
            return 2;
        }
        dataDir = *o.dataDir;
    } else {
        dataDir = platform::userDataDir();
    }

    // The random source, date and audio are declared before the game that uses them, so they are
    // destroyed after it.
    std::unique_ptr<RandomSource> random =
        o.seed ? std::make_unique<EngineRandom>(*o.seed) : std::make_unique<EngineRandom>();
    std::unique_ptr<DateSource> date = o.date
                                           ? std::unique_ptr<DateSource>(std::make_unique<FixedDate>(*o.date))
                                           : std::make_unique<SystemDate>();
    SilentAudio audio;
    Game game({*random, *date, audio, dataDir});
    game.openTitleScreen();
    Driver driver(game, platform::findAssetRoot(), out, o.pngLevel);
    // Applied once the driver exists, so its onDisplay handler is already in place when the
    // settings change. Only the scale differs in the copy; the other settings stay as the game has
    // them.
    if (o.scale) {
        Settings s = game.settings();
        s.interfaceScale = *o.scale;
        game.applySettings(s);
    }
    return driver.run(*script, err);
}

}  // namespace qv::driver
