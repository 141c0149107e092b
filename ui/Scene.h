#pragma once
// The scene holds the screens (title, main) and the pop-up windows in z-order. Pop-ups are
// modal: input goes to the topmost one only. Only the front screen is drawn and takes input.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Window.h"

namespace qv::ui {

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

    // One fixed-rate tick for every screen and window.
    void update();
    // Frees closed windows; called after input and after each tick, outside every callback.
    void collectClosed();

    float canvasWidth() const { return canvasW_; }
    float canvasHeight() const { return canvasH_; }
    void setCanvas(float w, float h);

    // Ends the application (the title screen's Exit, or the window being closed).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    Widget* findPressable(Window& w, const std::string& target) const;
    std::vector<std::unique_ptr<Window>> screens_;
    std::vector<std::unique_ptr<Window>> popups_;
    std::vector<Window*> updating_;  // kept between ticks so a tick allocates nothing
    float canvasW_ = 1024, canvasH_ = 600;
    bool quitRequested_ = false;
};

}  // namespace qv::ui
