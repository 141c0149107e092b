/*
 * Holds the screens and pop-ups and sends input to a single window: the last open pop-up, or the
 * front screen when there is none. An action finds its widget there, changes it where needed,
 * calls the window's handler and then runs collectClosed(), which drops closed windows, refreshes
 * the others and puts pop-ups back in their room. Actions that cannot be done return false and
 * write the reason to `why` when it is given. The pointer's window, widget, column and tick count
 * are shared by the tips and the charts, and update() advances the count.
 */
#include "ui/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::ui {

// The last screen in the list is the front one. Closed screens stay listed until collectClosed(),
// so they are skipped here.
Window* Scene::frontScreen() const {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        if (!(*it)->isClosed()) return it->get();
    }
    return nullptr;
}

const Window* Scene::comingScreen() const {
    const Window* front = frontScreen();
    return front ? front->comingScreen() : nullptr;
}

std::vector<Window*> Scene::visibleWindows() const {
    std::vector<Window*> out;
    visibleWindows(out);
    return out;
}

// Clears and refills the caller's vector, so its memory can be reused. The order is from bottom to
// top: the front screen, then the open pop-ups.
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

// An open pop-up keeps all input from the screen and from the pop-ups before it.
Window* Scene::inputTarget() const {
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
        if (!(*it)->isClosed()) return it->get();
    }
    return frontScreen();
}

namespace {
template <typename Pred>
Widget* findIn(Widget& w, Pred pred) {
    // A hidden widget hides its whole subtree from the search, even children whose own flag is
    // set.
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
    // The check for an empty caption keeps an empty target from pressing a button that has no
    // text.
    return findIn(w.root(),
                  [&](const Widget& x) { return isButton(x) && !x.text.empty() && x.text == target; });
}

bool Scene::press(const std::string& target, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* b = findPressable(*w, target);
    if (!b) {
        // The second lookup only serves the message: it tells a disabled button from one that is
        // missing or hidden.
        Widget* any = w->find(target);
        if (any && any->kind == WidgetKind::Button && any->shown() && !any->enabled) {
            return fail(why, "button '" + target + "' is disabled in " + w->name());
        }
        return fail(why, "no visible, enabled button '" + target + "' in " + w->name());
    }
    // A copy, because the handler may rebuild the widgets and destroy the button while the id is
    // still in use.
    std::string id = b->id;
    w->onPress(id);
    // May destroy `w`, so the window must not be touched after this.
    collectClosed();
    return true;
}

namespace {

// The length of the well-formed UTF-8 letter at the start of `s`, or 0 when it is not one
// (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut short).
std::size_t letterLength(std::string_view s) {
    // `s` must not be empty, as its first byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(0);
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (c < 0x80) return 1;
    // C0 and C1 are left out: they could only begin an overlong form of an ASCII character.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After E0 a second byte below A0 would be overlong, and after ED one above 9F would
        // encode a surrogate.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would pass
        // U+10FFFF.
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so that the second byte is read only when it is there.
    if (s.size() < n || byte(1) < lo || byte(1) > hi) return 0;
    for (std::size_t i = 2; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return n;
}

}  // namespace

// Keeps the well-formed, printable letters of `text`, up to `maxBytes` bytes, and never cuts a
// letter in two. With a limit of 2, "a" followed by a two-byte letter gives just "a", since 1 + 2
// is over the limit.
std::string typedText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = letterLength(text.substr(i));
        if (n == 0) {
            // Drops one bad byte only and tries again at the next, so a good letter right after it
            // is kept.
            ++i;
            continue;
        }
        const std::string_view letter = text.substr(i, n);
        i += n;
        const auto c = static_cast<unsigned char>(letter[0]);
        // Control characters (C0, DEL and C1) show as nothing or as boxes, and a name is one line.
        const bool control =
            c < 0x20 || c == 0x7F || (c == 0xC2 && static_cast<unsigned char>(letter[1]) < 0xA0);
        if (control) continue;
        // Ends the text here instead of skipping the letter; otherwise a shorter one further on
        // could slip in and leave a gap.
        if (out.size() + n > maxBytes) break;
        out.append(letter);
    }
    return out;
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
    // A maxLength of 0 or less means no limit: the text's own size is passed, which the result
    // cannot exceed. The field and the handler both get the filtered text.
    const std::string t =
        typedText(text, f->maxLength > 0 ? static_cast<std::size_t>(f->maxLength) : text.size());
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
    // Has to come before the clamp, which would let a NaN through because every comparison with it
    // is false.
    if (std::isnan(value)) return fail(why, "not a number");
    double v = std::clamp(value, s->min, s->max);
    // Steps are counted from `min`, not from 0. The outer clamp is needed when the range is not a
    // whole number of steps: with 0 to 100 in steps of 40, a value of 100 rounds 2.5 up to 3
    // steps, or 120, and is brought back to 100.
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
    // The part of a pop-up that lies outside its room is not drawn, so it cannot be hit either.
    if (clippedAway(*w, px, py)) return nullptr;
    Widget* found = nullptr;
    // The last shown interactive widget under the point wins: later children draw on top.
    std::function<void(Widget&)> walk = [&](Widget& x) {
        if (!x.visible) return;
        float ax = x.absX(), ay = x.absY();
        // The left and top edges belong to the widget, the right and bottom ones do not, so
        // widgets side by side never share a point.
        bool inside = px >= ax && py >= ay && px < ax + x.w && py < ay + x.h;
        if (inside && x.kind != WidgetKind::Panel && x.kind != WidgetKind::Label &&
            x.kind != WidgetKind::Image) {
            // Panels, labels and images let the point through to what was found before them. A
            // disabled widget is still found.
            found = &x;
        }
        // Children are tried even when the point is outside their parent, as they may reach beyond
        // it.
        for (auto& c : x.children) walk(*c);
    };
    walk(w->root());
    return found;
}

const Widget* Scene::focused() const {
    Window* w = inputTarget();
    return w ? w->focused() : nullptr;
}

// Setting the focus that is already there leaves the revision alone.
void Scene::setFocus(const std::string& id) {
    Window* w = inputTarget();
    if (!w || w->focusId() == id) return;
    w->setFocus(id);
    ++revision_;
}

namespace {
bool focusable(const Widget& w) {
    // The focus is kept by id, so a widget without one cannot hold it.
    return !w.id.empty() && w.enabled && w.w > 0 && w.h > 0 &&
           (w.kind == WidgetKind::Button || w.kind == WidgetKind::Slider || w.kind == WidgetKind::TextField ||
            w.kind == WidgetKind::CheckBox);
}

// Gathers the widgets in tree order, parents first, which is the order Tab follows.
void collectFocusable(Widget& w, std::vector<Widget*>& out) {
    if (!w.visible) return;
    if (focusable(w)) out.push_back(&w);
    for (auto& c : w.children) collectFocusable(*c, out);
}
}  // namespace

bool Scene::moveFocus(Window& w, bool back, std::string* why) {
    std::vector<Widget*> all;
    collectFocusable(w.root(), all);
    if (all.empty()) return fail(why, "nothing in " + w.name() + " takes the focus");
    const Widget* now = w.focused();
    auto at = std::find(all.begin(), all.end(), now);
    std::size_t next = 0;
    if (at == all.end()) {
        // With no focus yet, or one on a widget that is not in the list, Tab starts at the first
        // and Shift+Tab at the last.
        next = back ? all.size() - 1 : 0;
    } else {
        const std::size_t i = static_cast<std::size_t>(at - all.begin());
        // Wraps at both ends. Going back adds size - 1 because the index is unsigned: from 0 of 3
        // it gives (0 + 2) % 3 = 2.
        next = back ? (i + all.size() - 1) % all.size() : (i + 1) % all.size();
    }
    w.setFocus(all[next]->id);
    bringIntoView(w, *all[next]);
    ++revision_;
    return true;
}

bool Scene::stepSlider(Widget& s, int steps, std::string* why) {
    // A slider without a step moves by a hundredth of its range.
    const double step = s.step > 0 ? s.step : (s.max - s.min) / 100;
    const double target = std::clamp(s.value + step * steps, s.min, s.max);
    // At the end of the range nothing would move, so the key fails and onSlide() is not called.
    if (target == s.value) return fail(why, "the slider '" + s.id + "' is at its end");
    return slide(s.id, target, why);
}

// Tries the uses of a key in a fixed order: Tab, Escape and Return first, which onKey() therefore
// never sees, then the keys a focused text field keeps, then the window's own onKey(), and last
// the defaults for scrolling, sliders and Space.
bool Scene::key(Key k, bool shift, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* focus = w->focused();
    const bool typing = focus && focus->kind == WidgetKind::TextField;
    // For the paths that do not end in press(), slide() or toggle(), which collect closed windows
    // themselves.
    auto done = [&](bool ok) {
        collectClosed();
        return ok;
    };

    if (k == Key::Tab) return moveFocus(*w, shift, why);
    if (k == Key::Escape) {
        Widget* b = w->escapeButton();
        if (!b) return fail(why, "Esc has nothing to press in " + w->name());
        return press(b->id, why);
    }
    if (k == Key::Return) {
        if (focus && focus->kind == WidgetKind::Button) return press(focus->id, why);
        Widget* b = w->enterButton();
        if (!b) return fail(why, "Enter has nothing to press in " + w->name());
        return press(b->id, why);
    }
    // The field types those keys and moves its caret with the arrows.
    const bool arrow = k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down;
    if (typing && (typesText(k) || arrow))
        return fail(why, "the text field '" + focus->id + "' has the focus");
    if (w->onKey(k, shift)) return done(true);

    const bool page = k == Key::PageUp || k == Key::PageDown;
    if (page) {
        const Rect r = popupRoom();
        // A page is the height of the room less two scroll steps, so some of the old view stays
        // visible. In a very low room it is still at least one step.
        const float room = r.y1 - r.y0 - 2 * scrollStep;
        return done(scroll(0, (k == Key::PageUp ? -1.f : 1.f) * std::max(scrollStep, room), why));
    }
    if (arrow) {
        // A focused slider comes before the one under the pointer.
        Widget* s = focus && focus->kind == WidgetKind::Slider ? focus : nullptr;
        if (!s) {
            Widget* p = pointed();
            if (p && p->kind == WidgetKind::Slider && p->enabled) s = p;
        }
        // Off a slider, the arrows scroll a pop-up larger than the room.
        if (!s && popupClip(*w)) {
            const float dx = k == Key::Left ? -scrollStep : k == Key::Right ? scrollStep : 0;
            const float dy = k == Key::Up ? -scrollStep : k == Key::Down ? scrollStep : 0;
            return done(scroll(dx, dy, why));
        }
        if (!s) return fail(why, "no slider has the focus or the pointer in " + w->name());
        // Left and Down lower the value, Right and Up raise it; Shift makes it ten steps.
        const int sign = (k == Key::Left || k == Key::Down) ? -1 : 1;
        return stepSlider(*s, sign * (shift ? 10 : 1), why);
    }
    // A focused text field never gets this far with Space, as it was turned away above.
    if (k == Key::Space && focus) {
        if (focus->kind == WidgetKind::Button) return press(focus->id, why);
        if (focus->kind == WidgetKind::CheckBox) return toggle(focus->id, why);
    }
    return fail(why, std::string("the key ") + keyName(k) + " does nothing in " + w->name());
}

Widget* Scene::underPointer(float px, float py) const {
    Window* w = inputTarget();
    if (!w) return nullptr;
    if (clippedAway(*w, px, py)) return nullptr;
    Widget* found = nullptr;
    // The last shown widget under the point that takes input or has a tip: later children draw
    // on top, and panels, labels and pictures without a tip are only decoration.
    std::function<void(Widget&)> walk = [&](Widget& x) {
        if (!x.visible) return;
        const float ax = x.absX(), ay = x.absY();
        const bool inside = px >= ax && py >= ay && px < ax + x.w && py < ay + x.h;
        const bool decoration =
            x.kind == WidgetKind::Panel || x.kind == WidgetKind::Label || x.kind == WidgetKind::Image;
        // The root is left out, since it is the window's own background and not something to point
        // at.
        if (inside && &x != &w->root() && (!decoration || !x.tip.empty())) found = &x;
        for (auto& c : x.children) walk(*c);
    };
    walk(w->root());
    return found;
}

namespace {
// Whether `x` is still part of the tree (a window may have rebuilt a part of itself).
Widget* within(Widget& tree, const Widget* x) {
    // Compares addresses only and never reads through `x`, which may point to a widget that has
    // been destroyed.
    if (&tree == x) return &tree;
    for (auto& c : tree.children) {
        if (Widget* f = within(*c, x)) return f;
    }
    return nullptr;
}
}  // namespace

// Gives nothing once another window takes the input, or when the remembered widget has left the
// tree or is hidden.
Widget* Scene::pointed() const {
    Window* w = inputTarget();
    if (!w || w != pointerWindow_ || !pointerWidget_) return nullptr;
    Widget* x = within(w->root(), pointerWidget_);
    return x && x->shown() ? x : nullptr;
}

void Scene::setPointerOn(const Widget* x, int column) {
    const Window* w = x ? inputTarget() : nullptr;
    // Only charts have columns; -1 stands for none.
    if (!x || x->kind != WidgetKind::Chart) column = -1;
    // Staying on the same widget keeps the tick count, so small moves do not put off its tip.
    if (w == pointerWindow_ && x == pointerWidget_) {
        pointColumn(column);
        return;
    }
    // Clears the column of the old chart while the pointer fields still name it; after the
    // assignments below it could no longer be found.
    pointColumn(-1);
    // A tip on show is about to vanish, which changes the picture.
    if (shownTip()) ++revision_;
    pointerWindow_ = w;
    pointerWidget_ = x;
    pointerTicks_ = 0;
    // Comes last, because pointColumn() finds the chart through the fields just set.
    pointColumn(column);
}

void Scene::pointColumn(int column) {
    if (column == pointerColumn_) return;
    pointerColumn_ = column;
    // The pointer's window is still in the scene: collectClosed takes the pointer off first.
    Window* w = nullptr;
    // The lists are searched because pointerWindow_ points to a const window, and both the chart
    // and onPoint() need one that can be changed.
    for (auto& p : popups_) {
        if (p.get() == pointerWindow_) w = p.get();
    }
    for (auto& s : screens_) {
        if (s.get() == pointerWindow_) w = s.get();
    }
    Widget* chart = w && pointerWidget_ ? within(w->root(), pointerWidget_) : nullptr;
    if (!chart || chart->kind != WidgetKind::Chart) return;
    chart->pointed = column;
    ++revision_;
    w->onPoint(chart->id, column);
}

void Scene::pointerAt(float x, float y) {
    Widget* under = underPointer(x, y);
    setPointerOn(under, under && under->kind == WidgetKind::Chart ? chartColumnAt(*under, x) : -1);
}

void Scene::pointerGone() {
    setPointerOn(nullptr);
}

bool Scene::hover(const std::string& target, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* x = w->find(target);
    // A caption without an id (a skill's name, say) is found by its text.
    if (!x || !x->shown())
        x = findIn(w->root(), [&](const Widget& c) { return c.id.empty() && c.text == target; });
    if (!x || !x->shown()) return fail(why, "no visible widget '" + target + "' in " + w->name());
    setPointerOn(x);
    return true;
}

bool Scene::point(const std::string& target, int column, std::string* why) {
    Window* w = inputTarget();
    if (!w) return fail(why, "nothing on screen");
    Widget* x = w->find(target);
    if (!x || !x->shown() || x->kind != WidgetKind::Chart)
        return fail(why, "no visible chart '" + target + "' in " + w->name());
    // The size is cast to int so that -1 compares as a negative number. With 5 columns, -1 to 4
    // are accepted, and -1 takes the pointer off.
    if (column < -1 || column >= static_cast<int>(x->columns.size()))
        return fail(why, "the chart '" + target + "' has " + std::to_string(x->columns.size()) +
                             " columns, counted from 0; not " + std::to_string(column));
    if (column < 0) {
        setPointerOn(nullptr);
    } else {
        setPointerOn(x, column);
    }
    return true;
}

const Widget* Scene::shownTip() const {
    if (pointerTicks_ < tipDelayTicks) return nullptr;
    const Widget* x = pointed();
    return x && !x->tip.empty() ? x : nullptr;
}

void Scene::update() {
    // The pointer rests while no new widget comes under it; a window opening over it moves it off.
    if (pointerWindow_ && pointerWindow_ != inputTarget()) setPointerOn(nullptr);
    if (pointerWindow_ && pointerTicks_ < tipDelayTicks) {
        // The count stops at the delay, so the revision rises once, on the very tick the tip
        // appears, and only if there is a tip.
        if (++pointerTicks_ == tipDelayTicks && shownTip()) ++revision_;
    }
    // Copy first: an update may open windows. The list keeps its room from tick to tick; it is
    // taken out while in use, so an update that runs a tick of its own cannot pull it from under us.
    std::vector<Window*> all;
    all.swap(updating_);
    all.clear();
    // Windows opened by an update below are not in this copy and have their first update on the
    // next tick.
    for (auto& s : screens_) all.push_back(s.get());
    for (auto& p : popups_) all.push_back(p.get());
    for (Window* w : all) {
        // Asked at each turn, as the update of an earlier window may have closed this one.
        if (!w->isClosed()) w->update();
    }
    all.swap(updating_);
    collectClosed();
}

// Says how many ticks can pass before one has something to do. The tick that shows the tip does
// not count: with 3 to go until the tip, 2 are quiet. The result is the lowest number over the
// pointer and all windows, and never negative.
int Scene::quietTicks() const {
    int quiet = std::numeric_limits<int>::max();
    // The tip shows on time.
    if (pointerWindow_ && pointerTicks_ < tipDelayTicks) quiet = tipDelayTicks - pointerTicks_ - 1;
    // A closed window still waits for collectClosed(), so it allows no quiet ticks.
    for (const auto& s : screens_) quiet = std::min(quiet, s->isClosed() ? 0 : s->quietTicks());
    for (const auto& p : popups_) quiet = std::min(quiet, p->isClosed() ? 0 : p->quietTicks());
    return std::max(0, quiet);
}

void Scene::collectClosed() {
    const auto closing = [this](const auto& w) { return w->isClosed() && w.get() == pointerWindow_; };
    if (std::any_of(popups_.begin(), popups_.end(), closing) ||
        std::any_of(screens_.begin(), screens_.end(), closing)) {
        // Must happen before the erasing: it may still clear the chart's column and call onPoint()
        // on the closing window.
        setPointerOn(nullptr);
    }
    std::erase_if(popups_, [](const auto& p) { return p->isClosed(); });
    std::erase_if(screens_, [](const auto& s) { return s->isClosed(); });
    for (auto& s : screens_) s->refresh();
    for (auto& p : popups_) p->refresh();
    // Comes after the refreshes, so the pop-ups are placed by the sizes and the bar height the
    // windows have now.
    keepInRoom();
}

void Scene::setCanvas(float w, float h) {
    canvasW_ = w;
    canvasH_ = h;
    // Screens hear of the new size first, because the room for the pop-ups depends on the bar of
    // the front screen.
    for (auto& s : screens_) s->onCanvasResized(w, h);
    keepInRoom();
}

// The canvas below the front screen's bar. On a canvas of 1024 by 600 with a bar of 40 it runs
// from (0, 40) to (1024, 600).
Rect Scene::popupRoom() const {
    const Window* s = frontScreen();
    const float top = s ? std::clamp(s->barHeight(), 0.f, canvasH_) : 0.f;
    return {0, top, canvasW_, canvasH_};
}

namespace {
// The place along one axis of a window of `size` in a room from `lo` to `hi`: as near to where it
// stands as keeps it whole in the room when it fits, and leaves no part of the room empty when not.
float inRoom(float pos, float size, float lo, float hi) {
    // A size of 200 in a room from 0 to 600 may stand from 0 to 400.
    if (size <= hi - lo) return std::clamp(pos, lo, hi - size);
    // The bounds change places when the window is larger than the room: a size of 900 in 0 to 600
    // may stand from -300 to 0.
    return std::clamp(pos, hi - size, lo);
}
}  // namespace

bool Scene::clippedAway(const Window& w, float x, float y) const {
    const auto clip = popupClip(w);
    return clip && (x < clip->x0 || y < clip->y0 || x >= clip->x1 || y >= clip->y1);
}

// Empty for screens and for pop-ups that fit. Having a clip thus also means that the window can
// scroll, which scroll() and key() rely on.
std::optional<Rect> Scene::popupClip(const Window& w) const {
    if (w.isScreen()) return std::nullopt;
    const Rect room = popupRoom();
    if (w.getWidth() <= room.x1 - room.x0 && w.getHeight() <= room.y1 - room.y0) return std::nullopt;
    return room;
}

void Scene::keepInRoom(Window& w) const {
    if (w.isScreen()) return;
    const Rect room = popupRoom();
    w.setPosX(inRoom(w.getPosX(), w.getWidth(), room.x0, room.x1));
    w.setPosY(inRoom(w.getPosY(), w.getHeight(), room.y0, room.y1));
}

void Scene::keepInRoom() {
    for (auto& p : popups_) {
        if (!p->isClosed()) keepInRoom(*p);
    }
}

bool Scene::scroll(float dx, float dy, std::string* why) {
    Window* w = inputTarget();
    if (!w || w->isScreen()) return fail(why, "no window is open to scroll");
    if (!popupClip(*w)) return fail(why, "the window " + w->name() + " fits on the screen; nothing to scroll");
    if (std::isnan(dx) || std::isnan(dy)) return fail(why, "not a number");
    // Remembered to tell afterwards whether the window really moved.
    const float x = w->getPosX(), y = w->getPosY();
    const Rect room = popupRoom();
    // Only the way it overflows; keepInRoom stops it at the ends.
    if (w->getWidth() > room.x1 - room.x0) w->setPosX(x - dx);
    if (w->getHeight() > room.y1 - room.y0) w->setPosY(y - dy);
    keepInRoom(*w);
    // Also reached when the move was only along an axis on which the window fits, since that part
    // is ignored.
    if (w->getPosX() == x && w->getPosY() == y) return fail(why, "the window " + w->name() + " is scrolled to its end");
    ++revision_;
    return true;
}

// Scrolls as little as needed to show `x`. `w` must be the window that takes the input, because
// scroll() moves that one.
void Scene::bringIntoView(Window& w, const Widget& x) {
    const auto clip = popupClip(w);
    if (!clip) return;
    // A little room around it, so the focus ring shows too.
    constexpr float margin = 8;
    const float x0 = x.absX() - margin, y0 = x.absY() - margin;
    const float x1 = x.absX() + x.w + margin, y1 = x.absY() + x.h + margin;
    float dx = 0, dy = 0;
    // The far edges are dealt with first and the near ones after them, so a widget larger than the
    // room shows its left and top. In a room from 0 to 600, a widget from 650 to 680 ends at 688
    // with its margin and asks for a scroll of 88.
    if (x1 > clip->x1) dx = x1 - clip->x1;
    if (x0 - dx < clip->x0) dx = x0 - clip->x0;
    if (y1 > clip->y1) dy = y1 - clip->y1;
    if (y0 - dy < clip->y0) dy = y0 - clip->y0;
    // The result is not needed: at the end of its travel the window just stays where it is.
    if (dx != 0 || dy != 0) scroll(dx, dy);
}

}  // namespace qv::ui
