#pragma once
// The headless driver: runs one game from a script, one command a line, as a player would play
// it, with no window and no audio device. docs/automation.md is its manual.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DeviceDate.h"

namespace qv {
class Game;
namespace ui {
class Scene;
class Window;
}
namespace platform {
class Offscreen;
}
}  // namespace qv

namespace qv::driver {

struct Options {
    std::string script;  // empty: standard input
    std::optional<DeviceDay> date;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    // zlib's level for `shot`: fast by default, 9 for pictures that are kept.
    int pngLevel = 1;
    // The interface scale to play at, in place of the settings file's (which is left as it is).
    std::optional<int> scale;
    bool help = false;
};

extern const char* const usage;

// Reads the command line (without the program name); false with a message for the user.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
// "YYYY-MM-DD" of a real calendar day.
std::optional<DeviceDay> parseDate(const std::string& text);
// Splits a script line into words; double quotes hold a word with blanks (\" and \\ inside).
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

// What the player sees: each visible window bottom to top, a line "== NAME", then one line per
// visible widget, "KIND ID: TEXT".
std::string screenText(const ui::Scene& scene);

class Driver {
  public:
    Driver(Game& game, std::string assetRoot, std::ostream& out, int pngLevel = 1);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs a whole script: 0 when every command succeeded, else 1 with "line N: REASON" on `err`
    // for the first command that failed.
    int run(std::istream& script, std::ostream& err);
    // One command, already split into words; false with a reason.
    bool command(const std::vector<std::string>& words, std::string& why);
    // The application has ended (quit, or the title screen's Exit); nothing more runs.
    bool ended() const { return ended_; }
    // The driver plays in a window of 1024 x 600 whose canvas follows the interface scale of the
    // settings in effect, as the desktop's does.
    static constexpr int windowWidth = 1024, windowHeight = 600;

  private:
    void tick();
    // Lays the canvas out for the driver's window at the scale of these settings.
    void applyDisplay(int percent);
    std::optional<std::string> clockHeld() const;
    bool shows(const std::string& text);
    bool days(int count, std::string& why);
    bool until(const std::string& text, int maxDays, std::string& why);
    bool shot(const std::string& file, std::optional<std::pair<int, int>> size, std::string& why);

    Game& game_;
    std::string assetRoot_;
    std::ostream& out_;
    std::unique_ptr<platform::Offscreen> offscreen_;
    int pngLevel_;
    int scale_ = 100;
    std::vector<ui::Window*> windows_;
    bool ended_ = false;
};

// The whole program: options, a fresh game on the title screen, the script. Exit status 2 for
// bad options.
int runDriver(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace qv::driver
