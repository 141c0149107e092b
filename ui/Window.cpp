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

}  // namespace qv::ui
