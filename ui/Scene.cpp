#include "ui/Scene.h"

#include <algorithm>
#include <cmath>

namespace qv::ui {

Window* Scene::frontScreen() const {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        if (!(*it)->isClosed()) return it->get();
    }
    return nullptr;
}

std::vector<Window*> Scene::visibleWindows() const {
    std::vector<Window*> out;
    visibleWindows(out);
    return out;
}

void Scene::visibleWindows(std::vector<Window*>& out) const {
    out.clear();
    if (Window* s = frontScreen()) out.push_back(s);
    for (const auto& p : popups_) {
        if (!p->isClosed()) out.push_back(p.get());
    }
}

bool Scene::hasPopups() const {
    return std::any_of(popups_.begin(), popups_.end(), [](const auto& p) { return !p->isClosed(); });
}

Window* Scene::inputTarget() const {
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
        if (!(*it)->isClosed()) return it->get();
    }
    return frontScreen();
}

namespace {
template <typename Pred>
Widget* findIn(Widget& w, Pred pred) {
    if (!w.visible) return nullptr;
    if (pred(w)) return &w;
    for (auto& c : w.children) {
        if (Widget* f = findIn(*c, pred)) return f;
    }
    return nullptr;
}

bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}
}  // namespace

Widget* Scene::findPressable(Window& w, const std::string& target) const {
    auto isButton = [](const Widget& x) { return x.kind == WidgetKind::Button && x.enabled; };
    // An id wins over a caption, so a caption that happens to equal another id cannot steal it.
    if (Widget* byId = findIn(w.root(), [&](const Widget& x) { return isButton(x) && x.id == target; })) {
        return byId;
    }
    return findIn(w.root(),
                  [&](const Widget& x) { return isButton(x) && !x.text.empty() && x.text == target; });
}

bool Scene::press(const std::string& target, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* b = findPressable(*w, target);
    if (!b) {
        Widget* any = w->find(target);
        if (any && any->kind == WidgetKind::Button && any->shown() && !any->enabled) {
            return fail(why, "button '" + target + "' is disabled in " + w->name());
        }
        return fail(why, "no visible, enabled button '" + target + "' in " + w->name());
    }
    std::string id = b->id;
    w->onPress(id);
    collectClosed();
    return true;
}

namespace {
Widget* shownWidget(Window& w, const std::string& id, WidgetKind kind) {
    Widget* x = w.find(id);
    if (!x || x->kind != kind || !x->shown() || !x->enabled) return nullptr;
    return x;
}
}  // namespace

bool Scene::type(const std::string& target, const std::string& text, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* f = shownWidget(*w, target, WidgetKind::TextField);
    if (!f) return fail(why, "no visible, enabled text field '" + target + "' in " + w->name());
    std::string t = text;
    if (f->maxLength > 0 && static_cast<int>(t.size()) > f->maxLength) {
        t.resize(static_cast<std::size_t>(f->maxLength));
        // Never leave half a UTF-8 sequence behind.
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
        if (!t.empty() && (static_cast<unsigned char>(t.back()) & 0x80)) t.pop_back();
    }
    f->text = t;
    w->onText(target, t);
    collectClosed();
    return true;
}

bool Scene::slide(const std::string& target, double value, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* s = shownWidget(*w, target, WidgetKind::Slider);
    if (!s) return fail(why, "no visible, enabled slider '" + target + "' in " + w->name());
    if (std::isnan(value)) return fail(why, "not a number");
    double v = std::clamp(value, s->min, s->max);
    if (s->step > 0) v = std::clamp(s->min + std::round((v - s->min) / s->step) * s->step, s->min, s->max);
    s->value = v;
    w->onSlide(target, v);
    collectClosed();
    return true;
}

bool Scene::toggle(const std::string& target, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* c = shownWidget(*w, target, WidgetKind::CheckBox);
    if (!c) return fail(why, "no visible, enabled check box '" + target + "' in " + w->name());
    c->checked = !c->checked;
    w->onToggle(target, c->checked);
    collectClosed();
    return true;
}

Widget* Scene::hit(float px, float py) const {
    Window* w = inputTarget();
    if (!w) return nullptr;
    Widget* found = nullptr;
    // The last shown interactive widget under the point wins: later children draw on top.
    std::function<void(Widget&)> walk = [&](Widget& x) {
        if (!x.visible) return;
        float ax = x.absX(), ay = x.absY();
        bool inside = px >= ax && py >= ay && px < ax + x.w && py < ay + x.h;
        if (inside && x.kind != WidgetKind::Panel && x.kind != WidgetKind::Label &&
            x.kind != WidgetKind::Image) {
            found = &x;
        }
        for (auto& c : x.children) walk(*c);
    };
    walk(w->root());
    return found;
}

void Scene::update() {
    // Copy first: an update may open windows. The list keeps its room from tick to tick; it is
    // taken out while in use, so an update that runs a tick of its own cannot pull it from under us.
    std::vector<Window*> all;
    all.swap(updating_);
    all.clear();
    for (auto& s : screens_) all.push_back(s.get());
    for (auto& p : popups_) all.push_back(p.get());
    for (Window* w : all) {
        if (!w->isClosed()) w->update();
    }
    all.swap(updating_);
    collectClosed();
}

void Scene::collectClosed() {
    std::erase_if(popups_, [](const auto& p) { return p->isClosed(); });
    std::erase_if(screens_, [](const auto& s) { return s->isClosed(); });
}

void Scene::setCanvas(float w, float h) {
    canvasW_ = w;
    canvasH_ = h;
    for (auto& s : screens_) s->onCanvasResized(w, h);
}

}  // namespace qv::ui
