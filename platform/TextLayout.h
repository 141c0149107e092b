#pragma once
// Lays texts out in lines with a font's own metrics, and fits a widget's text into its box.
// The renderer draws what this lays out, and the layout check measures the same, so what the
// check passes is what the player sees.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Widget.h"

struct ImFont;

namespace qv::platform {

constexpr float lineSpacing = 1.18f;

// A line as offsets into the text it was laid out from.
struct TextLine {
    std::size_t begin = 0, end = 0;
    float width = 0;
};

// Splits at line breaks and, when wrapWidth is positive, where a reader expects a line to end:
// between words, never inside a number or between a number and its unit ("3.12 GB"), and not
// inside a bracketed phrase that fits on a line of its own. A word wider than the line is cut
// between characters, or with cutWords false left whole on a line of its own. Spaces at the start
// and end of a line are not drawn. Returns the number of words wider than the line.
int layoutText(ImFont* f, float size, std::string_view text, float wrapWidth, std::vector<TextLine>& lines,
               bool cutWords = true);

// The height a number of lines takes, from the top of the first to the foot of the last.
inline float linesHeight(std::size_t count, float size) {
    return count == 0 ? 0 : (static_cast<float>(count) - 1) * size * lineSpacing + size;
}

// A widget's text as it is drawn: the size it got, its lines, and the text they point into,
// which is the widget's own unless it had to be cut.
struct FittedText {
    float size = 16;
    std::string cutText;
    bool cut = false;
    std::vector<TextLine> lines;
    const char* base(const std::string& original) const { return cut ? cutText.data() : original.data(); }
};

// The font of one weight at a size.
using FontAt = std::function<ImFont*(float size)>;

// Lays out `text` in a box of boxW x boxH as `fit` asks. A box height of 0 or less does not limit.
void fitText(const FontAt& font, const std::string& text, float size, float boxW, float boxH, bool wrap,
             ui::Fit fit, float minSize, FittedText& out);

}  // namespace qv::platform
