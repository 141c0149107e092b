#pragma once
// The toolkit model: widgets are plain data the game owns. The renderer draws them, the headless
// driver and the tests press them; nobody else changes them while drawing.

#include <memory>
#include <string>
#include <vector>

namespace qv::ui {

enum class WidgetKind { Panel, Label, Button, Slider, TextField, CheckBox, Image, Chart };

const char* kindName(WidgetKind k);

// What a text too big for its box does: spill over it, shrink (down to the widget's smallest
// size, then cut), or be cut at once. A cut text ends with an ellipsis, keeping a closing
// bracketed part such as a count, and shows whole as a tooltip.
enum class Fit { Spill, Shrink, Cut };

struct Color {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

// One row of figures of a chart: a value per column, drawn as a line or as bars.
struct ChartSeries {
    enum class Style { Line, Bars };
    std::string name;
    Style style = Style::Bars;
    Color color;
    std::vector<double> values;
    friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

struct Widget {
    WidgetKind kind = WidgetKind::Panel;
    std::string id;  // stable, unique within its window; may be empty for decoration
    // Position relative to the parent, size; logical units of the 1024 x 600 canvas.
    float x = 0, y = 0, w = 0, h = 0;
    bool visible = true;
    bool enabled = true;  // buttons, sliders, fields, check boxes

    std::string text;   // label text, button caption, field content, check box caption
    std::string tip;    // shown after the pointer rests on the widget a moment; empty for none
    bool bold = false;  // labels
    bool wrap = true;   // labels wrap to their width
    float fontSize = 16;
    bool centered = false;         // labels: centre the text in the box
    bool rightAligned = false;     // labels: end each line at the box's right edge
    Fit fit = Fit::Spill;          // labels and buttons
    float minFontSize = 12;        // the smallest size a shrinking text takes
    std::string image;             // image asset path; a button with an image is an icon button
    bool keepAspect = false;       // images: fit inside the box, centred, instead of filling it
    bool cover = false;            // images: fill the box in the picture's own shape, cutting off the rest
    bool flat = false;             // a button drawn as plain text (the ranking labels)
    bool pressed = false;          // buttons: drawn held down, the chosen one of a group
    Color color{40, 40, 48, 255};  // text colour; panels use it as fill
    bool framed = true;            // panels: draw a fill and border

    // Slider
    double min = 0, max = 100, step = 1, value = 0;
    // Check box
    bool checked = false;
    // Text field
    int maxLength = 64;
    // Chart: columns left to right (a month each, say), every series with a value per column, all
    // on one scale from zero. The window marks the selected column; the scene the pointed one.
    std::vector<std::string> columns;
    std::vector<ChartSeries> series;
    int selected = -1;
    int pointed = -1;

    Widget* parent = nullptr;
    std::vector<std::unique_ptr<Widget>> children;

    Widget& add(std::unique_ptr<Widget> child);
    Widget* find(const std::string& id);
    const Widget* find(const std::string& id) const;
    // Visible only when every ancestor is visible too.
    bool shown() const;
    float absX() const { return parent ? parent->absX() + x : x; }
    float absY() const { return parent ? parent->absY() + y : y; }
    const std::string& label() const;  // what a player reads on it: caption, text or image path
};

// Builders: each returns the new child so the caller can set more fields.
Widget& panel(Widget& parent, const std::string& id, float x, float y, float w, float h);
Widget& label(Widget& parent, const std::string& id, float x, float y, float w, float h,
              const std::string& text, bool bold = false);
Widget& button(Widget& parent, const std::string& id, float x, float y, float w, float h,
               const std::string& caption);
Widget& iconButton(Widget& parent, const std::string& id, float x, float y, float w, float h,
                   const std::string& image);
Widget& slider(Widget& parent, const std::string& id, float x, float y, float w, float h, double min,
               double max, double step, double value);
Widget& textField(Widget& parent, const std::string& id, float x, float y, float w, float h,
                  const std::string& text, int maxLength = 64);
Widget& checkBox(Widget& parent, const std::string& id, float x, float y, float w, float h,
                 const std::string& caption, bool checked);
Widget& image(Widget& parent, const std::string& id, float x, float y, float w, float h,
              const std::string& path);
Widget& chart(Widget& parent, const std::string& id, float x, float y, float w, float h);
// The column of a chart under a canvas x, or -1 outside it or when it has no columns.
int chartColumnAt(const Widget& chart, float canvasX);
// The chart's figures as the driver prints them: "COLUMN, … | NAME (line): V, … | …".
std::string chartText(const Widget& chart);

}  // namespace qv::ui
