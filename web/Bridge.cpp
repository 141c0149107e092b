// The page's game: the same game library as the desktop, driven by the page's script. Input goes
// through the scene's own press path; after an update the page asks for the widgets that changed
// and redraws only those.

#include <emscripten.h>
#include <emscripten/bind.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Audio.h"
#include "core/DeviceDate.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "game/Game.h"
#include "ui/Scene.h"
#include "web/PageCanvas.h"
#include "web/SceneDiff.h"

namespace qv::web {

// Where IndexedDB is mounted (see the page's boot).
constexpr const char* saveDir = "/save";

// Sound goes to the page's Web Audio player; it stays silent until the first tap.
EM_JS(void, qv_audio_play, (int channel, const char* path), {
    if (Module.qvAudio) Module.qvAudio.play(channel, UTF8ToString(path));
});

class WebAudio : public Audio {
  public:
    void playMusic(const std::string& path) override {
        musicFinished = false;
        qv_audio_play(0, path.c_str());
    }
    bool takeMusicFinished() override {
        bool f = musicFinished;
        musicFinished = false;
        return f;
    }
    void playClick() override { qv_audio_play(1, "musics/click.wav"); }
    void playEffect(const std::string& path) override { qv_audio_play(2, path.c_str()); }
    bool musicFinished = false;
};

class Page {
  public:
    Page(std::uint64_t seed, const std::string& day) {
        random_ = seed ? std::make_unique<EngineRandom>(seed) : std::make_unique<EngineRandom>();
        std::optional<DeviceDay> fixed;
        if (!day.empty()) {
            int y = 0, m = 0, d = 0;
            if (std::sscanf(day.c_str(), "%d-%d-%d", &y, &m, &d) == 3) fixed = DeviceDay{y, m, d};
        }
        date_ = fixed ? std::unique_ptr<DateSource>(std::make_unique<FixedDate>(*fixed))
                      : std::make_unique<SystemDate>();
        game_ = std::make_unique<Game>(GamePorts{*random_, *date_, audio_, saveDir});
        // The settings window's interface scale lays the canvas out again, as on the desktop.
        game_->onDisplay = [this](const Settings&) { applyCanvas(); };
        game_->openTitleScreen();
    }
    ~Page() { game_->onDisplay = nullptr; }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Runs whole update ticks; answers whether the game asked to end (the title's Exit).
    bool tick(int count) {
        for (int i = 0; i < count && !game_->scene.quitRequested(); ++i) game_->update();
        return game_->scene.quitRequested();
    }

    bool press(const std::string& id) { return game_->scene.press(id); }
    bool slide(const std::string& id, double v) { return game_->scene.slide(id, v); }
    bool toggle(const std::string& id) { return game_->scene.toggle(id); }
    bool type(const std::string& id, const std::string& text) { return game_->scene.type(id, text); }
    // The mouse over the canvas (logical units), for hover and tips; touch has none.
    void pointerAt(double x, double y) {
        game_->scene.pointerAt(static_cast<float>(x), static_cast<float>(y));
    }
    void pointerGone() { game_->scene.pointerGone(); }
    // A tap on a chart's column, as the mouse resting on it (a finger has no hover).
    bool point(const std::string& id, int column) { return game_->scene.point(id, column); }
    // A drag or the wheel over a pop-up larger than its room, in canvas units.
    bool scroll(double dx, double dy) {
        return game_->scene.scroll(static_cast<float>(dx), static_cast<float>(dy));
    }
    // A tap or click into a text field gives it the keyboard, as on the desktop.
    void setFocus(const std::string& id) { game_->scene.setFocus(id); }
    // A key by its name ("space", "escape", "f", ...), as the desktop's keyboard gives it.
    bool key(const std::string& name, bool shift) {
        auto k = ui::keyFromName(name);
        return k && game_->scene.key(*k, shift);
    }

    // The viewport changed: the canvas follows the desktop's rule for a window of that size, but
    // for a phone held sideways (see pageCanvas).
    std::string resize(double w, double h) {
        viewW_ = w;
        viewH_ = h;
        applyCanvas();
        char buf[64];
        std::snprintf(buf, sizeof buf, "[%.10g,%.10g]", game_->scene.canvasWidth(),
                      game_->scene.canvasHeight());
        return buf;
    }

    // The widgets that changed since the last call (see SceneDiff).
    std::string frame() { return diff_.frame(game_->scene); }

    // A running game is saved as a closed desktop window saves it.
    bool saveOnHide() { return game_->saveOnWindowClose(); }
    bool gameRunning() const { return game_->mainScreen() != nullptr; }
    bool onTitle() const { return game_->mainScreen() == nullptr && !game_->scene.hasPopups(); }
    bool hasSave() const { return game_->files.hasSave(); }
    static double maxImportBytes() { return static_cast<double>(Files::maxFileBytes) + 1; }

    // The save file's text for a download; empty when there is none.
    std::string saveText() const {
        std::ifstream in(game_->files.savePath(), std::ios::binary);
        if (!in) return {};
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A save file brought from elsewhere is continued through the title screen's own Continue, so
    // it meets the same all-or-nothing read (an oversized file included: the page hands over at
    // most one byte past the limit, and the read refuses it). Refused, the save that was here before is put
    // back and the title screen says why.
    bool importSave(const std::string& text) {
        if (!onTitle()) return false;
        const std::string path = game_->files.savePath();
        std::optional<std::string> previous;
        if (game_->files.hasSave()) previous = saveText();
        if (!writeWhole(path, text)) {
            restore(path, previous);
            return false;
        }
        game_->scene.press("continue");
        if (game_->mainScreen()) return true;
        restore(path, previous);
        return false;
    }

  private:
    void applyCanvas() {
        if (auto c = pageCanvas(viewW_, viewH_, game_->settings().interfaceScale)) {
            game_->scene.setCanvas(static_cast<float>(c->width), static_cast<float>(c->height));
        }
    }

    static bool writeWhole(const std::string& path, const std::string& text) {
        const std::string tmp = path + ".import";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            if (!out) return false;
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            if (!out) return false;
        }
        std::error_code ec;
        std::filesystem::rename(tmp, path, ec);
        return !ec;
    }

    void restore(const std::string& path, const std::optional<std::string>& previous) {
        std::error_code ec;
        if (previous) {
            writeWhole(path, *previous);
        } else {
            std::filesystem::remove(path, ec);
        }
    }

    double viewW_ = 0, viewH_ = 0;  // the viewport in CSS pixels, none until the page says
    WebAudio audio_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<DateSource> date_;
    std::unique_ptr<Game> game_;
    SceneDiff diff_;

  public:
    void musicFinished() { audio_.musicFinished = true; }
};

}  // namespace qv::web

namespace {
// A seed of 0 draws from the clock, as the desktop does.
qv::web::Page* makePage(double seed, std::string day) {
    return new qv::web::Page(seed > 0 ? static_cast<std::uint64_t>(seed) : 0, day);
}
}  // namespace

EMSCRIPTEN_BINDINGS(quorvale) {
    using qv::web::Page;
    emscripten::class_<Page>("Page")
        .constructor(&makePage, emscripten::allow_raw_pointers())
        .function("tick", &Page::tick)
        .function("press", &Page::press)
        .function("slide", &Page::slide)
        .function("toggle", &Page::toggle)
        .function("type", &Page::type)
        .function("key", &Page::key)
        .function("pointerAt", &Page::pointerAt)
        .function("pointerGone", &Page::pointerGone)
        .function("setFocus", &Page::setFocus)
        .function("point", &Page::point)
        .function("scroll", &Page::scroll)
        .function("resize", &Page::resize)
        .function("frame", &Page::frame)
        .function("saveOnHide", &Page::saveOnHide)
        .function("gameRunning", &Page::gameRunning)
        .function("onTitle", &Page::onTitle)
        .function("hasSave", &Page::hasSave)
        .function("saveText", &Page::saveText)
        .function("importSave", &Page::importSave)
        .function("musicFinished", &Page::musicFinished)
        .class_function("maxImportBytes", &Page::maxImportBytes);
}
