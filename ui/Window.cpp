/*
 * Keeps the focus and the key buttons as ids and looks them up again at each call through find(),
 * which runs syncWidgets() first, so no widget pointer is held between calls.
 */
#include "ui/Window.h"

#include <stdexcept>

namespace qv::ui {

Window::Window(std::string name, float width, float height) : name_(std::move(name)) {
    root_.kind = WidgetKind::Panel;
    root_.w = width;
    root_.h = height;
    root_.color = Color{246, 246, 250, 255};
}

Widget& Window::get(const std::string& id) {
    if (Widget* w = find(id)) return *w;
    throw std::logic_error("window " + name_ + " has no widget '" + id + "'");
}

void Window::setKeyButtons(std::vector<std::string> enter, std::vector<std::string> escape) {
    enterButtons_ = std::move(enter);
    escapeButtons_ = std::move(escape);
}

Widget* Window::firstPressable(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        Widget* w = find(id);
        if (w && w->kind == WidgetKind::Button && w->shown() && w->enabled) return w;
    }
    return nullptr;
}

Widget* Window::focused() {
    if (focus_.empty()) return nullptr;
    Widget* w = find(focus_);
    // The id stays in `focus_`, so the focus comes back once the widget is shown and enabled
    // again.
    if (!w || !w->shown() || !w->enabled) return nullptr;
    return w;
}

}  // namespace qv::ui
