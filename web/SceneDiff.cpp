/*
 * Describes the visible windows of a scene as JSON records and returns only what differs from the
 * previous call. frame() builds a record for each window and passes it to walk(), which compares
 * it with last_ under its key, stores it in the new map and goes down into the children with
 * records made by describe(). Keys found in last_ but not in the new map become the deletions, and
 * then the new map replaces last_. Since the output builds on earlier calls, every result has to
 * reach the same receiver in order; a fresh object sends everything again.
 */
#include "web/SceneDiff.h"

#include <cmath>
#include <cstdio>

namespace qv::web {

namespace {

// Writes s as a quoted JSON string. The loop variable is unsigned because a signed char would make
// UTF-8 bytes such as 0xC3 negative, and they would then be escaped as control characters. Bytes
// from 0x80 up are copied as they are.
void appendEscaped(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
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

// JSON has no NaN or infinity, so both are written as 0. Ten significant digits are kept: 640
// gives "640", and two values that differ only beyond the tenth digit give the same text and so
// count as unchanged.
void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    out += buf;
}

// Starts with a comma, so a member must already stand before it in the object. The name is not
// escaped and has to be a plain literal.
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
    // This text is also what walk() compares, so a property left out here can change without the
    // page hearing of it. The members come in a fixed order, which keeps the text of an unchanged
    // widget identical.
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
    flag(out, "ra", w.rightAligned);
    // The enum goes out as its number, so reordering its enumerators changes what the page
    // receives.
    field(out, "fi", static_cast<double>(static_cast<int>(w.fit)));
    field(out, "mf", w.minFontSize);
    field(out, "tp", w.tip);
    field(out, "im", w.image);
    flag(out, "ka", w.keepAspect);
    flag(out, "fl", w.flat);
    flag(out, "pr", w.pressed);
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
    if (w.kind == ui::WidgetKind::Chart) {
        out += ",\"cols\":[";
        for (std::size_t i = 0; i < w.columns.size(); ++i) {
            if (i) out += ',';
            appendEscaped(out, w.columns[i]);
        }
        out += "],\"se\":[";
        for (std::size_t i = 0; i < w.series.size(); ++i) {
            const ui::ChartSeries& c = w.series[i];
            // The name opens the object because flag() and colour() both begin with a comma.
            out += i ? ",{\"n\":" : "{\"n\":";
            appendEscaped(out, c.name);
            flag(out, "bars", c.style == ui::ChartSeries::Style::Bars);
            colour(out, c.color);
            out += ",\"v\":[";
            for (std::size_t j = 0; j < c.values.size(); ++j) {
                if (j) out += ',';
                appendNumber(out, c.values[j]);
            }
            out += "]}";
        }
        out += ']';
        field(out, "sel", static_cast<double>(w.selected));
        field(out, "pt", static_cast<double>(w.pointed));
    }
    out += '}';
    return out;
}

}  // namespace

// The widgets that changed since the last call, as JSON: the windows bottom to top ("order"),
// every new or changed widget ("set", parents before children) and the keys gone ("del").
std::string SceneDiff::frame(const ui::Scene& scene) {
    // now collects the record of each widget met in this frame, changed or not; set gets only the
    // text of those that changed.
    std::unordered_map<std::string, std::string> now;
    std::string set, order;
    focused_ = scene.focused();
    // walk() fills this in when it meets the focused widget, so it stays empty if that widget is
    // in none of the visible windows.
    focusKey_.clear();
    const std::vector<ui::Window*> windows = scene.visibleWindows();
    const ui::Window* target = scene.inputTarget();
    std::map<const ui::Window*, int> seen;
    for (const ui::Window* w : windows) {
        int& serial = serials_[w];
        // A window not met before gets 0 from the map, and real serials start at 1. A different
        // name at a known address also counts as a new window: its new serial changes the keys of
        // all its widgets, so the old ones are deleted and the new ones sent.
        if (serial == 0 || names_[w] != w->name()) {
            serial = ++nextSerial_;
            names_[w] = w->name();
        }
        seen[w] = serial;
        const std::string key = "w" + std::to_string(serial);
        // The order is listed in full on each call, so restacking needs no change to the records
        // themselves.
        if (!order.empty()) order += ',';
        appendEscaped(order, key);
        const ui::Widget& root = w->root();
        std::string rec = "{\"k\":";
        appendEscaped(rec, key);
        field(rec, "t", std::string("window"));
        field(rec, "id", w->name());
        flag(rec, "sc", w->isScreen());
        flag(rec, "in", w == target);
        // A screen is placed at the origin with the canvas's size instead of its root's, so
        // resizing the canvas changes its record.
        field(rec, "x", w->isScreen() ? 0.0 : root.x);
        field(rec, "y", w->isScreen() ? 0.0 : root.y);
        field(rec, "w", w->isScreen() ? scene.canvasWidth() : root.w);
        field(rec, "h", w->isScreen() ? scene.canvasHeight() : root.h);
        flag(rec, "v", root.visible);
        colour(rec, root.color);
        flag(rec, "fr", root.framed);
        // A pop-up larger than its room is drawn and touched only inside the room.
        if (auto clip = scene.popupClip(*w)) {
            rec += ",\"cl\":[";
            appendNumber(rec, clip->x0);
            rec += ',';
            appendNumber(rec, clip->y0);
            rec += ',';
            // The clip comes as two corners and is sent as a size: x0 = 40 and x1 = 300 give a
            // width of 260.
            appendNumber(rec, clip->x1 - clip->x0);
            rec += ',';
            appendNumber(rec, clip->y1 - clip->y0);
            rec += ']';
        }
        rec += '}';
        // The window's record stands in for its root widget, so the root's first child in window
        // "w3" has the key "w3.0".
        walk(root, key, std::move(rec), now, set);
    }
    // Forget windows that have gone, so a new window at the same address starts afresh.
    for (auto it = serials_.begin(); it != serials_.end();) {
        if (!seen.count(it->first)) {
            // The name goes first because it is looked up through the iterator that the next line
            // invalidates. A window that is merely hidden is dropped too, and is sent whole under
            // a new serial when it returns.
            names_.erase(it->first);
            it = serials_.erase(it);
        } else {
            ++it;
        }
    }
    std::string del;
    // This has to run before last_ is replaced. A vanished parent brings the keys of all its
    // descendants with it, in no particular order.
    for (const auto& [key, rec] : last_) {
        if (!now.count(key)) {
            if (!del.empty()) del += ',';
            appendEscaped(del, key);
        }
    }
    last_ = std::move(now);
    // The canvas, the focus ring and the tip are the scene's, not a widget's: sent every frame,
    // they are small.
    std::string extra = ",\"cv\":[";
    appendNumber(extra, scene.canvasWidth());
    extra += ',';
    appendNumber(extra, scene.canvasHeight());
    extra += "],\"focus\":";
    appendEscaped(extra, focusKey_);
    if (const ui::Widget* tip = scene.shownTip()) {
        extra += ",\"tip\":{\"tx\":";
        appendEscaped(extra, tip->tip);
        field(extra, "x", tip->absX());
        field(extra, "y", tip->absY());
        field(extra, "w", tip->w);
        field(extra, "h", tip->h);
        extra += '}';
    }
    return "{\"order\":[" + order + "],\"set\":[" + set + "],\"del\":[" + del + "]" + extra + "}";
}

void SceneDiff::walk(const ui::Widget& w, const std::string& key, std::string rec,
                     std::unordered_map<std::string, std::string>& now, std::string& set) {
    auto it = last_.find(key);
    if (it == last_.end() || it->second != rec) {
        // Appending before the loop over the children puts parents first, and it must come before
        // rec is moved into now.
        if (!set.empty()) set += ',';
        set += rec;
    }
    now.emplace(key, std::move(rec));
    if (&w == focused_) focusKey_ = key;
    for (std::size_t i = 0; i < w.children.size(); ++i) {
        const ui::Widget& c = *w.children[i];
        // Keys follow the place in the list, not the widget. If the first of three children is
        // removed, the other two move to places 0 and 1 and are compared with the records of their
        // predecessors there, while key 2 is reported as gone.
        const std::string ck = key + "." + std::to_string(i);
        walk(c, ck, describe(c, ck, key), now, set);
    }
}

}  // namespace qv::web
