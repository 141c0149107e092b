/*
 * Builds the widget tree and answers questions about it. Each builder sets the fields of its kind
 * on a node from make(), which hands ownership to the parent through add(). find() then walks down
 * through the children, while shown() climbs the parent pointers that add() set. The chart
 * functions work from a finished widget: one turns a canvas position into a column index, the
 * other turns its data into a line of text.
 */
#include "ui/Widget.h"

#include <cmath>
#include <cstdio>

namespace qv::ui {

const char* kindName(WidgetKind k) {
    switch (k) {
        case WidgetKind::Panel:
            return "panel";
        case WidgetKind::Label:
            return "label";
        case WidgetKind::Button:
            return "button";
        case WidgetKind::Slider:
            return "slider";
        case WidgetKind::TextField:
            return "field";
        case WidgetKind::CheckBox:
            return "check";
        case WidgetKind::Image:
            return "image";
        case WidgetKind::Chart:
            return "chart";
    }
    return "widget";
}

Widget& Widget::add(std::unique_ptr<Widget> child) {
    // The pointer is set before the move, since `child` is null afterwards. The returned reference
    // survives later additions: the vector moves its unique_ptrs when it grows, not the widgets.
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

Widget* Widget::find(const std::string& wanted) {
    return const_cast<Widget*>(static_cast<const Widget*>(this)->find(wanted));
}

const Widget* Widget::find(const std::string& wanted) const {
    // An empty id never matches, so decoration without an id cannot be found. The search is depth
    // first, a widget before its children, so of duplicate ids the first in that order wins.
    if (!wanted.empty() && id == wanted) return this;
    for (const auto& c : children) {
        if (const Widget* f = c->find(wanted)) return f;
    }
    return nullptr;
}

bool Widget::shown() const {
    for (const Widget* w = this; w; w = w->parent) {
        if (!w->visible) return false;
    }
    return true;
}

const std::string& Widget::label() const {
    if (kind == WidgetKind::Image) return image;
    // A caption wins over a picture; a button without one answers its image path, so an icon
    // button still has something to be named by.
    if (kind == WidgetKind::Button && text.empty()) return image;
    return text;
}

static Widget& make(Widget& parent, WidgetKind kind, const std::string& id, float x, float y, float w,
                    float h) {
    auto c = std::make_unique<Widget>();
    c->kind = kind;
    c->id = id;
    c->x = x;
    c->y = y;
    c->w = w;
    c->h = h;
    return parent.add(std::move(c));
}

Widget& panel(Widget& parent, const std::string& id, float x, float y, float w, float h) {
    Widget& p = make(parent, WidgetKind::Panel, id, x, y, w, h);
    // The default colour is a dark text colour, but a panel uses the field as its fill.
    p.color = Color{246, 246, 250, 255};
    return p;
}

Widget& label(Widget& parent, const std::string& id, float x, float y, float w, float h,
              const std::string& text, bool bold) {
    Widget& l = make(parent, WidgetKind::Label, id, x, y, w, h);
    l.text = text;
    l.bold = bold;
    return l;
}

Widget& button(Widget& parent, const std::string& id, float x, float y, float w, float h,
               const std::string& caption) {
    Widget& b = make(parent, WidgetKind::Button, id, x, y, w, h);
    b.text = caption;
    return b;
}

Widget& iconButton(Widget& parent, const std::string& id, float x, float y, float w, float h,
                   const std::string& path) {
    Widget& b = make(parent, WidgetKind::Button, id, x, y, w, h);
    b.image = path;
    return b;
}

Widget& slider(Widget& parent, const std::string& id, float x, float y, float w, float h, double min,
               double max, double step, double value) {
    Widget& s = make(parent, WidgetKind::Slider, id, x, y, w, h);
    // The numbers are stored as given: `value` is not clamped to the range or rounded to a step
    // here.
    s.min = min;
    s.max = max;
    s.step = step;
    s.value = value;
    return s;
}

Widget& textField(Widget& parent, const std::string& id, float x, float y, float w, float h,
                  const std::string& text, int maxLength) {
    Widget& t = make(parent, WidgetKind::TextField, id, x, y, w, h);
    t.text = text;
    t.maxLength = maxLength;
    return t;
}

Widget& checkBox(Widget& parent, const std::string& id, float x, float y, float w, float h,
                 const std::string& caption, bool checked) {
    Widget& c = make(parent, WidgetKind::CheckBox, id, x, y, w, h);
    c.text = caption;
    c.checked = checked;
    return c;
}

Widget& image(Widget& parent, const std::string& id, float x, float y, float w, float h,
              const std::string& path) {
    Widget& i = make(parent, WidgetKind::Image, id, x, y, w, h);
    i.image = path;
    return i;
}

Widget& chart(Widget& parent, const std::string& id, float x, float y, float w, float h) {
    Widget& c = make(parent, WidgetKind::Chart, id, x, y, w, h);
    c.color = Color{252, 253, 255, 255};
    return c;
}

// Columns share the width equally. With the left edge at 100, width 300 and 12 columns, each is 25
// wide, so x = 160 gives 60 / 25 = 2.4, column 2. The right edge is outside: x = 400 gives -1.
int chartColumnAt(const Widget& chart, float canvasX) {
    const float left = chart.absX();
    // Refusing an empty chart or a width of zero here also keeps the division below from dividing
    // by zero.
    if (chart.columns.empty() || chart.w <= 0 || canvasX < left || canvasX >= left + chart.w) return -1;
    const int n = static_cast<int>(chart.columns.size());
    const int column = static_cast<int>((canvasX - left) / (chart.w / static_cast<float>(n)));
    // Rounding in the float division can reach n just inside the right edge, so the result is held
    // to the last column.
    return column < n ? column : n - 1;
}

namespace {
// The shortest text of a figure: whole values without a point, others with up to two decimals.
std::string figure(double v) {
    // NaN and infinities have no figure to print and come out as 0.
    if (!std::isfinite(v)) return "0";
    char buffer[64];
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f", v);
        std::string s = buffer;
        while (!s.empty() && s.back() == '0') s.pop_back();
        return s;
    }
    return buffer;
}
}  // namespace

// Columns Jan and Feb with a bar series Cash of 3 and 4.5 give "Jan, Feb | Cash (bars): 3, 4.5".
std::string chartText(const Widget& chart) {
    std::string out;
    for (std::size_t i = 0; i < chart.columns.size(); ++i) out += (i ? ", " : "") + chart.columns[i];
    for (const ChartSeries& s : chart.series) {
        out += " | " + s.name + (s.style == ChartSeries::Style::Line ? " (line): " : " (bars): ");
        for (std::size_t i = 0; i < s.values.size(); ++i) out += (i ? ", " : "") + figure(s.values[i]);
    }
    return out;
}

}  // namespace qv::ui
