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
#include "game/Game.h"
#include "ui/Scene.h"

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

namespace {

void appendEscaped(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    out += buf;
}

void field(std::string& out, const char* name, const std::string& v) {
    out += ",\"";
    out += name;
    out += "\":";
    appendEscaped(out, v);
}

void field(std::string& out, const char* name, double v) {
    out += ",\"";
    out += name;
    out += "\":";
    appendNumber(out, v);
}

void flag(std::string& out, const char* name, bool v) {
    out += ",\"";
    out += name;
    out += v ? "\":1" : "\":0";
}

void colour(std::string& out, const ui::Color& c) {
    char buf[48];
    std::snprintf(buf, sizeof buf, ",\"co\":[%d,%d,%d,%d]", c.r, c.g, c.b, c.a);
    out += buf;
}

// One widget as the page needs it, without its children.
std::string describe(const ui::Widget& w, const std::string& key, const std::string& parent) {
    std::string out = "{\"k\":";
    appendEscaped(out, key);
    field(out, "p", parent);
    field(out, "t", ui::kindName(w.kind));
    field(out, "id", w.id);
    field(out, "x", w.x);
    field(out, "y", w.y);
    field(out, "w", w.w);
    field(out, "h", w.h);
    flag(out, "v", w.visible);
    flag(out, "e", w.enabled);
    field(out, "tx", w.text);
    flag(out, "b", w.bold);
    flag(out, "wr", w.wrap);
    field(out, "fs", w.fontSize);
    flag(out, "c", w.centered);
    field(out, "im", w.image);
    flag(out, "ka", w.keepAspect);
    flag(out, "fl", w.flat);
    colour(out, w.color);
    flag(out, "fr", w.framed);
    if (w.kind == ui::WidgetKind::Slider) {
        field(out, "mn", w.min);
        field(out, "mx", w.max);
        field(out, "st", w.step);
        field(out, "va", w.value);
    }
    if (w.kind == ui::WidgetKind::CheckBox) flag(out, "ch", w.checked);
    if (w.kind == ui::WidgetKind::TextField) field(out, "ml", static_cast<double>(w.maxLength));
    out += '}';
    return out;
}

}  // namespace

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
        game_->openTitleScreen();
    }

    // Runs whole update ticks; answers whether the game asked to end (the title's Exit).
    bool tick(int count) {
        for (int i = 0; i < count && !game_->scene.quitRequested(); ++i) game_->update();
        return game_->scene.quitRequested();
    }

    bool press(const std::string& id) { return game_->scene.press(id); }
    bool slide(const std::string& id, double v) { return game_->scene.slide(id, v); }
    bool toggle(const std::string& id) { return game_->scene.toggle(id); }
    bool type(const std::string& id, const std::string& text) { return game_->scene.type(id, text); }
    // A key by its name ("space", "escape", "f", ...), as the desktop's keyboard gives it.
    bool key(const std::string& name, bool shift) {
        auto k = ui::keyFromName(name);
        return k && game_->scene.key(*k, shift);
    }

    // The viewport changed: the canvas follows the desktop's rule for a window of that size.
    std::string resize(double w, double h) {
        if (auto c = Global::window_resize(w, h)) {
            game_->scene.setCanvas(static_cast<float>(c->width), static_cast<float>(c->height));
        }
        std::string out = "[";
        appendNumber(out, game_->scene.canvasWidth());
        out += ',';
        appendNumber(out, game_->scene.canvasHeight());
        return out + "]";
    }

    // The widgets that changed since the last call, as JSON: the windows bottom to top ("order"),
    // every new or changed widget ("set", parents before children) and the keys gone ("del").
    std::string frame() {
        std::unordered_map<std::string, std::string> now;
        std::string set, order;
        const std::vector<ui::Window*> windows = game_->scene.visibleWindows();
        const ui::Window* target = game_->scene.inputTarget();
        std::map<const ui::Window*, int> seen;
        for (const ui::Window* w : windows) {
            int& serial = serials_[w];
            if (serial == 0 || names_[w] != w->name()) {
                serial = ++nextSerial_;
                names_[w] = w->name();
            }
            seen[w] = serial;
            const std::string key = "w" + std::to_string(serial);
            if (!order.empty()) order += ',';
            appendEscaped(order, key);
            const ui::Widget& root = w->root();
            std::string rec = "{\"k\":";
            appendEscaped(rec, key);
            field(rec, "t", std::string("window"));
            field(rec, "id", w->name());
            flag(rec, "sc", w->isScreen());
            flag(rec, "in", w == target);
            field(rec, "x", w->isScreen() ? 0.0 : root.x);
            field(rec, "y", w->isScreen() ? 0.0 : root.y);
            field(rec, "w", w->isScreen() ? game_->scene.canvasWidth() : root.w);
            field(rec, "h", w->isScreen() ? game_->scene.canvasHeight() : root.h);
            flag(rec, "v", root.visible);
            colour(rec, root.color);
            flag(rec, "fr", root.framed);
            rec += '}';
            walk(root, key, std::move(rec), now, set);
        }
        // Forget windows that have gone, so a new window at the same address starts afresh.
        for (auto it = serials_.begin(); it != serials_.end();) {
            if (!seen.count(it->first)) {
                names_.erase(it->first);
                it = serials_.erase(it);
            } else {
                ++it;
            }
        }
        std::string del;
        for (const auto& [key, rec] : last_) {
            if (!now.count(key)) {
                if (!del.empty()) del += ',';
                appendEscaped(del, key);
            }
        }
        last_ = std::move(now);
        return "{\"order\":[" + order + "],\"set\":[" + set + "],\"del\":[" + del + "]}";
    }

    // A running game is saved as a closed desktop window saves it.
    bool saveOnHide() { return game_->saveOnWindowClose(); }
    bool gameRunning() const { return game_->mainScreen() != nullptr; }
    bool onTitle() const {
        return game_->mainScreen() == nullptr && !game_->scene.hasPopups();
    }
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
    // most one byte past the limit, and the read refuses it). Refused, the save that was here before is put back
    // and the title screen says why.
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

    void walk(const ui::Widget& w, const std::string& key, std::string rec,
              std::unordered_map<std::string, std::string>& now, std::string& set) {
        auto it = last_.find(key);
        if (it == last_.end() || it->second != rec) {
            if (!set.empty()) set += ',';
            set += rec;
        }
        now.emplace(key, std::move(rec));
        for (std::size_t i = 0; i < w.children.size(); ++i) {
            const ui::Widget& c = *w.children[i];
            const std::string ck = key + "." + std::to_string(i);
            walk(c, ck, describe(c, ck, key), now, set);
        }
    }

    WebAudio audio_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<DateSource> date_;
    std::unique_ptr<Game> game_;
    std::unordered_map<std::string, std::string> last_;
    std::map<const ui::Window*, int> serials_;
    std::map<const ui::Window*, std::string> names_;
    int nextSerial_ = 0;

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
