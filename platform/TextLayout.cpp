#include "platform/TextLayout.h"

#include <imgui.h>

#include <cfloat>
#include <cmath>

namespace qv::platform {

namespace {

constexpr const char* ellipsis = "\u2026";
// Measures are sums of glyph advances; this much over the box is rounding, not overflow.
constexpr float slack = 0.5f;

float measure(ImFont* f, float size, const char* b, const char* e) {
    return b < e ? f->CalcTextSizeA(size, FLT_MAX, 0, b, e).x : 0;
}

float measure(ImFont* f, float size, std::string_view s) {
    return measure(f, size, s.data(), s.data() + s.size());
}

std::size_t nextCodepoint(std::string_view t, std::size_t p) {
    ++p;
    while (p < t.size() && (static_cast<unsigned char>(t[p]) & 0xC0) == 0x80) ++p;
    return p;
}

std::size_t previousCodepoint(std::string_view t, std::size_t p) {
    if (p == 0) return 0;
    --p;
    while (p > 0 && (static_cast<unsigned char>(t[p]) & 0xC0) == 0x80) --p;
    return p;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isClosing(char c) {
    return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?' || c == ')';
}

// A short unit after a number ("GB", "XP", "K)"), which stays on the number's line.
bool isUnit(std::string_view w) {
    while (!w.empty() && isClosing(w.back())) w.remove_suffix(1);
    if (w.empty() || w.size() > 3) return false;
    for (char c : w) {
        if (!isLetter(c)) return false;
    }
    return true;
}

// A number right at its end: "3.12", "66%"; not "2.3." that ends a sentence.
bool endsInNumber(std::string_view w) {
    return !w.empty() && (isDigit(w.back()) || w.back() == '%');
}

struct Word {
    std::size_t begin, end;
    bool glued;  // the spaces before it do not break a line
};

int layoutParagraph(ImFont* f, float size, std::string_view t, std::size_t b, std::size_t e, float wrapWidth,
                    bool cutWords, std::vector<TextLine>& lines) {
    while (b < e && t[b] == ' ') ++b;
    std::size_t trimmed = e;
    while (trimmed > b && t[trimmed - 1] == ' ') --trimmed;
    auto push = [&](std::size_t from, std::size_t to) {
        lines.push_back({from, to, measure(f, size, t.data() + from, t.data() + to)});
    };
    if (wrapWidth <= 0 || b == trimmed) {
        push(b, trimmed);
        return 0;
    }

    // Kept from call to call, so laying out a frame's texts allocates nothing for them.
    static std::vector<Word> words;
    words.clear();
    int depth = 0;
    for (std::size_t p = b; p < trimmed;) {
        const bool inBracket = depth > 0;
        std::size_t q = p;
        while (q < trimmed && t[q] != ' ') {
            if (t[q] == '(') ++depth;
            if (t[q] == ')' && depth > 0) --depth;
            ++q;
        }
        const std::string_view word = t.substr(p, q - p);
        bool glued = false;
        if (!words.empty()) {
            const Word& prev = words.back();
            glued = inBracket || (endsInNumber(t.substr(prev.begin, prev.end - prev.begin)) && isUnit(word));
        }
        words.push_back({p, q, glued});
        p = q;
        while (p < trimmed && t[p] == ' ') ++p;
    }

    int cuts = 0;
    auto width = [&](std::size_t from, std::size_t to) {
        return measure(f, size, t.data() + from, t.data() + to);
    };
    std::size_t i = 0;
    while (i < words.size()) {
        const std::size_t lineBegin = words[i].begin;
        // Whole groups of glued words, as many as fit.
        std::size_t end = i;
        for (std::size_t k = i; k < words.size();) {
            std::size_t m = k + 1;
            while (m < words.size() && words[m].glued) ++m;
            if (width(lineBegin, words[m - 1].end) > wrapWidth + slack) break;
            end = k = m;
        }
        if (end == i) {
            // The group is wider than a whole line: it breaks between its own words.
            std::size_t q = i + 1;
            while (q < words.size() && words[q].glued && width(lineBegin, words[q].end) <= wrapWidth + slack)
                ++q;
            if (q > i + 1) {
                end = q;
            } else {
                // One word wider than the line: cut between characters, at least one per line.
                Word& w = words[i];
                std::size_t c = nextCodepoint(t, w.begin);
                while (c < w.end) {
                    const std::size_t n = nextCodepoint(t, c);
                    if (width(w.begin, n) > wrapWidth + slack) break;
                    c = n;
                }
                if (c < w.end && cutWords) {
                    ++cuts;
                    push(w.begin, c);
                    w.begin = c;
                    continue;
                }
                if (c < w.end) ++cuts;
                end = i + 1;
            }
        }
        push(lineBegin, words[end - 1].end);
        i = end;
    }
    return cuts;
}

// The line cut short with an ellipsis to fit `maxW`; a closing bracketed part is kept.
std::string shorten(ImFont* f, float size, std::string_view line, float maxW, bool always) {
    if (!always && measure(f, size, line) <= maxW + slack) return std::string(line);
    std::string_view head = line, tail;
    const std::size_t open = line.rfind(" (");
    if (!line.empty() && line.back() == ')' && open != std::string_view::npos && open > 0) {
        tail = line.substr(open);
        head = line.substr(0, open);
        if (measure(f, size, tail) + measure(f, size, ellipsis) > maxW / 2) {
            tail = {};
            head = line;
        }
    }
    std::size_t keep = head.size();
    std::string out;
    while (true) {
        out.assign(head.substr(0, keep));
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += ellipsis;
        out += tail;
        if (keep == 0 || measure(f, size, out) <= maxW + slack) return out;
        keep = previousCodepoint(head, keep);
    }
}

}  // namespace

int layoutText(ImFont* f, float size, std::string_view text, float wrapWidth, std::vector<TextLine>& lines,
               bool cutWords) {
    lines.clear();
    int cuts = 0;
    std::size_t p = 0;
    while (true) {
        const std::size_t nl = text.find('\n', p);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        cuts += layoutParagraph(f, size, text, p, end, wrapWidth, cutWords, lines);
        if (nl == std::string_view::npos) break;
        p = nl + 1;
    }
    return cuts;
}

void fitText(const FontAt& font, const std::string& text, float size, float boxW, float boxH, bool wrap,
             ui::Fit fit, float minSize, FittedText& out) {
    out.cut = false;
    out.cutText.clear();
    auto layAt = [&](float s) {
        out.size = s;
        const int cuts = layoutText(font(s), s, text, wrap ? boxW : 0, out.lines);
        if (cuts > 0) return false;
        if (boxH > 0 && linesHeight(out.lines.size(), s) > boxH + slack) return false;
        for (const TextLine& l : out.lines) {
            if (l.width > boxW + slack) return false;
        }
        return true;
    };
    if (fit == ui::Fit::Spill || boxW <= 0) {
        out.size = size;
        layoutText(font(size), size, text, wrap ? boxW : 0, out.lines);
        return;
    }
    if (layAt(size)) return;
    if (fit == ui::Fit::Shrink) {
        // Whole sizes, so the fonts baked for them stay few.
        for (float s = std::ceil(size) - 1; s > minSize; s -= 1) {
            if (layAt(s)) return;
        }
        if (minSize < size && layAt(minSize)) return;
    }

    // Still too big, so it is cut, at its own size, which reads better than the smallest: the
    // lines that fit are kept, a word wider than the box and the last line when lines were left
    // out end with an ellipsis.
    const float s = size;
    ImFont* f = font(s);
    out.size = s;
    layoutText(f, s, text, wrap ? boxW : 0, out.lines, false);
    std::size_t keep = out.lines.size();
    if (boxH > 0) {
        keep = 1;
        while (keep < out.lines.size() && linesHeight(keep + 1, s) <= boxH + slack) ++keep;
    }
    std::string cutText;
    for (std::size_t i = 0; i < keep; ++i) {
        const TextLine& l = out.lines[i];
        const std::string_view line(text.data() + l.begin, l.end - l.begin);
        if (i > 0) cutText += '\n';
        cutText += shorten(f, s, line, boxW, i + 1 == keep && keep < out.lines.size());
    }
    out.cut = true;
    out.cutText = std::move(cutText);
    layoutText(f, s, out.cutText, 0, out.lines);
}

}  // namespace qv::platform
