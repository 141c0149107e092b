#pragma once
// A window builds its widget tree once and reacts to input by widget id in one place.
// A button that ends a window announces its event, then calls close(); the scene frees closed
// windows after the callback has returned, never inside it.

#include <string>
#include <vector>

#include "ui/Keys.h"
#include "ui/Widget.h"

namespace qv::ui {

class Scene;

class Window {
  public:
    explicit Window(std::string name, float width = 600, float height = 400);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    // A look from outside the scene's own round (a test calling a handler) brings the texts up
    // to date first; the scene has already done so before anything is drawn (see refresh).
    Widget& root() {
        syncWidgets();
        return root_;
    }
    const Widget& root() const { return root_; }
    Widget* find(const std::string& id) { return root().find(id); }
    const Widget* find(const std::string& id) const { return root().find(id); }
    // Like find(), but a missing id is a programming error worth a clear message.
    Widget& get(const std::string& id);

    void setPosX(float x) { root_.x = x; }
    void setPosY(float y) { root_.y = y; }
    float getPosX() const { return root_.x; }
    float getPosY() const { return root_.y; }
    float getWidth() const { return root_.w; }
    float getHeight() const { return root_.h; }
    void setSize(float w, float h) {
        root_.w = w;
        root_.h = h;
    }

    void close() { closed_ = true; }
    bool isClosed() const { return closed_; }

    // Input, by widget id. The scene has already checked the widget is shown and enabled.
    virtual void onPress(const std::string& id) { (void)id; }
    virtual void onSlide(const std::string& id, double value) { (void)id, (void)value; }
    virtual void onToggle(const std::string& id, bool checked) { (void)id, (void)checked; }
    virtual void onText(const std::string& id, const std::string& text) { (void)id, (void)text; }
    // The pointer came onto a column of the chart `id`, or left it (-1).
    virtual void onPoint(const std::string& id, int column) { (void)id, (void)column; }
    // A key the scene does not answer for every window (Space, F, N, C, arrows off a slider);
    // true when the window used it.
    virtual bool onKey(Key key, bool shift) { return (void)key, (void)shift, false; }
    // One fixed-rate update tick (1/60 s).
    virtual void update() {}
    // How many of the next ticks change nothing shown and start nothing, so they may run late,
    // together, right before the one after them (a desktop with nothing to draw then wakes a few
    // times a second rather than sixty). None, unless the window knows.
    virtual int quietTicks() const { return 0; }
    // The logical canvas changed; screens lay themselves out again.
    virtual void onCanvasResized(float width, float height) { (void)width, (void)height; }

    // The screen this one most likely opens next, laid out on the canvas but not shown, so a
    // renderer can get its fonts and pictures ready while this one stands idle; null for none.
    virtual const Window* comingScreen() const { return nullptr; }

    // Screens fill the canvas and draw no window frame; pop-ups are framed panels.
    bool isScreen() const { return screen_; }
    // The height of a screen's bar along its top, which pop-ups over it keep clear of.
    float barHeight() const { return barHeight_; }

    // The buttons the keyboard presses: Enter the first shown, enabled one of `enter`, Esc the
    // first of `escape` (the one that changes nothing; empty where none does). By default `ok`
    // and `cancel` or `close`.
    void setKeyButtons(std::vector<std::string> enter, std::vector<std::string> escape);
    Widget* enterButton() { return firstPressable(enterButtons_); }
    Widget* escapeButton() { return firstPressable(escapeButtons_); }

    // The widget Tab moved to, while it is shown and enabled; null otherwise.
    Widget* focused();
    const std::string& focusId() const { return focus_; }
    void setFocus(std::string id) { focus_ = std::move(id); }

    // Writes the texts marked stale; the scene calls it after every input and every tick, so
    // drawing only ever reads.
    void refresh() { syncWidgets(); }

  protected:
    void setScreen(bool s) { screen_ = s; }
    void setBarHeight(float h) { barHeight_ = h; }
    // A window whose texts follow numbers that change many times a day (cash on every donation)
    // marks them stale and writes them here, once per input or tick.
    virtual void syncWidgets() {}
    // The widgets as they stand, for syncWidgets itself.
    Widget& widgets() { return root_; }

  private:
    Widget* firstPressable(const std::vector<std::string>& ids);

    std::string name_;
    Widget root_;
    std::vector<std::string> enterButtons_{"ok"};
    std::vector<std::string> escapeButtons_{"cancel", "close"};
    std::string focus_;
    bool closed_ = false;
    bool screen_ = false;
    float barHeight_ = 0;
};

}  // namespace qv::ui
