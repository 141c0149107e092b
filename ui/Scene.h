#pragma once
// The scene holds the screens (title, main) and the pop-up windows in z-order. Pop-ups are
// modal: input goes to the topmost one only. Only the front screen is drawn and takes input.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Keys.h"
#include "ui/Window.h"

namespace qv::ui {

// What a text field keeps of typed text: well-formed UTF-8 without control characters, cut at a
// letter's boundary to at most `maxBytes`; so the name saved is the name shown.
std::string typedText(std::string_view text, std::size_t maxBytes);

// An area of the logical canvas, edges left, top, right, bottom.
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Scene {
  public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Screens stack; the last one added and not closed is in front.
    template <typename T>
    T* addScreen(std::unique_ptr<T> w) {
        T* raw = w.get();
        screens_.push_back(std::move(w));
        return raw;
    }
    template <typename T>
    T* addPopup(std::unique_ptr<T> w) {
        T* raw = w.get();
        popups_.push_back(std::move(w));
        return raw;
    }

    Window* frontScreen() const;
    // The screen the front one most likely opens next (see Window::comingScreen), if any.
    const Window* comingScreen() const;
    // The windows a player sees, bottom to top: the front screen, then every open pop-up.
    std::vector<Window*> visibleWindows() const;
    // The same into a list the caller keeps, so asking every tick allocates nothing.
    void visibleWindows(std::vector<Window*>& out) const;
    // Where input goes: the topmost open pop-up, otherwise the front screen.
    Window* inputTarget() const;
    bool hasPopups() const;

    // Input as a player gives it. Each answers false with a reason when the target cannot take it.
    bool press(const std::string& target, std::string* why = nullptr);
    bool type(const std::string& target, const std::string& text, std::string* why = nullptr);
    bool slide(const std::string& target, double value, std::string* why = nullptr);
    bool toggle(const std::string& target, std::string* why = nullptr);
    // The widget under a point of the logical canvas, in the input target (for the renderer).
    Widget* hit(float x, float y) const;

    // A key as the player presses it, to the input target. Tab moves the focus through its text
    // field, sliders, buttons and check boxes in building order (Shift: backwards); the arrows
    // move the focused, else the hovered, slider by a step (Shift: ten); Enter presses the
    // focused button, else the window's Enter button; Space the focused button or check box; Esc
    // the window's Esc button. The window's onKey comes first for every key but Tab, Enter and
    // Esc, and no key but those reaches anything while a text field has the focus (it types, and
    // its caret takes the arrows).
    bool key(Key key, bool shift, std::string* why = nullptr);
    // The focused widget of the input target, if any (the renderer rings it); setFocus moves it
    // there (a click into a text field), or nowhere with an empty id.
    const Widget* focused() const;
    void setFocus(const std::string& id);

    // Where the pointer is on the canvas (the renderer, after each frame), or that it left.
    void pointerAt(float x, float y);
    void pointerGone();
    // As if the pointer rested on the widget `target` of the input target (the driver's `hover`):
    // an id, or the text of a widget that has none.
    bool hover(const std::string& target, std::string* why = nullptr);
    // As if the pointer rested on column `column` of the chart `target` (the driver's `point`);
    // -1 takes it off the chart.
    bool point(const std::string& target, int column, std::string* why = nullptr);
    // The widget whose tip shows: the pointer has rested on it for tipDelayTicks.
    static constexpr int tipDelayTicks = 30;  // half a second
    const Widget* shownTip() const;

    // Counts changes of what the scene shows beyond its windows' widgets (the focus ring, a tip
    // coming or going), so a renderer that draws only on change knows to draw again.
    std::uint64_t revision() const { return revision_; }
    // The renderer needs one more frame although nothing above changed (a text field that was
    // given the keyboard takes it in the frame after).
    void markChanged() { ++revision_; }

    // One fixed-rate tick for every screen and window.
    void update();
    // The ticks every window, and the scene's own tip, can let run late (see Window::quietTicks).
    int quietTicks() const;
    // Frees closed windows and brings the texts of the others up to date; called after input and
    // after each tick, outside every callback.
    void collectClosed();

    // The room pop-ups are shown in: the canvas below the front screen's bar. A pop-up larger than
    // the room (a small canvas, a large interface scale) keeps the place its screen gave it as far
    // as it can, is clipped to the room and scrolls inside it.
    Rect popupRoom() const;
    // The area the pop-up is drawn in and takes input in when it overflows the room; none when it
    // fits (it is then drawn whole, shadow and all).
    std::optional<Rect> popupClip(const Window& w) const;
    // Scrolls the topmost pop-up by (dx, dy) canvas units, as far as it overflows the room: a
    // positive dy brings its lower part into view. Fails with a reason when it fits the room.
    bool scroll(float dx, float dy, std::string* why = nullptr);
    // How far a notch of the wheel or an arrow key scrolls.
    static constexpr float scrollStep = 40;

    float canvasWidth() const { return canvasW_; }
    float canvasHeight() const { return canvasH_; }
    void setCanvas(float w, float h);

    // Ends the application (the title screen's Exit, or the window being closed).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    Widget* findPressable(Window& w, const std::string& target) const;
    Widget* underPointer(float x, float y) const;
    // On a chart the pointer also has a column; the chart's window hears of every change.
    void setPointerOn(const Widget* w, int column = -1);
    void pointColumn(int column);
    Widget* pointed() const;
    bool stepSlider(Widget& s, int steps, std::string* why);
    bool moveFocus(Window& w, bool back, std::string* why);
    // Whether a point of the canvas lies outside the room a pop-up larger than it is clipped to.
    bool clippedAway(const Window& w, float x, float y) const;
    // Moves every pop-up back inside the room as far as its size allows.
    void keepInRoom();
    void keepInRoom(Window& w) const;
    // Scrolls the pop-up so the widget is in view.
    void bringIntoView(Window& w, const Widget& x);
    std::vector<std::unique_ptr<Window>> screens_;
    std::vector<std::unique_ptr<Window>> popups_;
    std::vector<Window*> updating_;  // kept between ticks so a tick allocates nothing
    float canvasW_ = 1024, canvasH_ = 600;
    bool quitRequested_ = false;
    // The pointer: the window and widget it rests on, for how many ticks.
    const Window* pointerWindow_ = nullptr;
    const Widget* pointerWidget_ = nullptr;  // only compared, until found in the window again
    int pointerTicks_ = 0;
    int pointerColumn_ = -1;
    std::uint64_t revision_ = 0;
};

}  // namespace qv::ui
