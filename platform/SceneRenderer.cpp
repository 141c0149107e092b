#include "platform/SceneRenderer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <type_traits>

#include "platform/Look.h"
#include "platform/TextLayout.h"

namespace qv::platform {

namespace {

constexpr const char* regularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Latin-1 and the punctuation, arrows and marks the game's texts use (U+2019 for the replies).
const ImWchar glyphRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x0100, 0x017F,  // Latin Extended-A: names
    0x2010, 0x2027,  // dashes, quotes, bullet, ellipsis
    0x2030, 0x203A,  // per mille, single guillemets
    0x20AC, 0x20AC,  // euro
    0x2122, 0x2122,  // trade mark
    0x2190, 0x2193,  // arrows
    0x2212, 0x2212,  // minus
    0x2264, 0x2265,  // less or equal, greater or equal
    0x25A0, 0x25CF,  // squares, triangles, circles
    0x2713, 0x2717,  // check marks and crosses
    0,
};
constexpr unsigned lastGlyph = 0x2717;
// A text cut short ends in an ellipsis, whatever its own characters.
constexpr unsigned ellipsisGlyph = 0x2026;
static_assert(std::is_same_v<ImWchar, std::uint16_t>, "the baked ranges are kept as ImGui reads them");

// Which characters of glyphRanges a font can show: those of the file, or ImGui's own font's
// Latin-1 when there is none.
void markShown(const std::vector<unsigned char>& ttf, std::vector<bool>& shows) {
    stbtt_fontinfo info{};
    const bool read =
        !ttf.empty() && stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0));
    for (unsigned c = 0; c < shows.size(); ++c) {
        if (!shows[c]) continue;
        if (ttf.empty()) {
            shows[c] = c >= 0x20 && c <= 0xFF;
        } else {
            shows[c] = read && stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0;
        }
    }
}

constexpr float tipFontSize = 14;
constexpr float tipWidth = 300;  // a tip wraps at this width

// The light theme.
namespace theme {
constexpr ImU32 rgba(int r, int g, int b, int a = 255) {
    return IM_COL32(r, g, b, a);
}
constexpr Uint8 clearR = 236, clearG = 239, clearB = 245;  // under everything
constexpr ImU32 accent = rgba(52, 104, 196);
constexpr ImU32 buttonFill = rgba(240, 243, 250);
constexpr ImU32 buttonFillHover = rgba(226, 235, 252);
constexpr ImU32 buttonFillHeld = rgba(205, 220, 248);
constexpr ImU32 buttonBorder = rgba(172, 184, 208);
constexpr ImU32 buttonShadow = rgba(20, 30, 60, 34);
constexpr ImU32 disabledFill = rgba(236, 237, 241);
constexpr ImU32 disabledBorder = rgba(208, 211, 219);
constexpr ImU32 disabledText = rgba(150, 154, 165);
constexpr ImU32 popupBorder = rgba(186, 194, 212);
constexpr float buttonRounding = 7;
constexpr float panelRounding = 8;
constexpr float popupRounding = 10;
}  // namespace theme

ImU32 toColor(const ui::Color& c, float alpha = 1) {
    return IM_COL32(c.r, c.g, c.b, static_cast<int>(std::lround(c.a * std::clamp(alpha, 0.f, 1.f))));
}

// The part of a rounded box that is surely covered, whatever the rounding to pixels: the larger
// of its two bands that miss the corners.
Area coreOf(const Area& a, float rounding) {
    const float r = rounding + 1;
    const Area wide{a.x0, a.y0 + r, a.x1, a.y1 - r}, tall{a.x0 + r, a.y0, a.x1 - r, a.y1};
    auto size = [](const Area& b) { return b.empty() ? 0.f : (b.x1 - b.x0) * (b.y1 - b.y0); };
    return size(wide) >= size(tall) ? wide : tall;
}

ImU32 darker(const ui::Color& c, int by) {
    auto d = [by](unsigned char v) { return std::max(0, v - by); };
    return IM_COL32(d(c.r), d(c.g), d(c.b), c.a);
}

// The whole file in one read; empty when it cannot be read whole.
std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

int fontKey(bool bold, float size) {
    int half = static_cast<int>(std::lround(std::clamp(size, 6.f, 120.f) * 2));
    return half * 2 + (bold ? 1 : 0);
}

bool usesText(const ui::Widget& w) {
    return w.kind != ui::WidgetKind::Panel && w.kind != ui::WidgetKind::Image;
}

void collectFontKeys(const ui::Widget& w, std::vector<int>& keys) {
    if (!w.visible) return;
    if (usesText(w)) keys.push_back(fontKey(w.bold, w.fontSize));
    for (const auto& c : w.children) collectFontKeys(*c, keys);
}

// ImGui writes a glyph as four corners clockwise from the top left, over a piece of the font
// atlas; every plain shape samples one white texel, so its corners share one texture position.
bool isGlyph(const ImDrawVert* q) {
    return q[0].pos.y == q[1].pos.y && q[1].pos.x == q[2].pos.x && q[2].pos.y == q[3].pos.y &&
           q[3].pos.x == q[0].pos.x && q[0].pos.x < q[1].pos.x && q[0].pos.y < q[3].pos.y &&
           q[0].uv.y == q[1].uv.y && q[1].uv.x == q[2].uv.x && q[2].uv.y == q[3].uv.y &&
           q[3].uv.x == q[0].uv.x && q[0].uv.x < q[1].uv.x && q[0].uv.y < q[3].uv.y;
}

// Where laid-out lines land, together with their box.
Area textArea(const std::vector<TextLine>& lines, float size, float x, float y, float w, float h,
              float alignH, bool centreV) {
    Area a{x, y, x + w, y + h};
    const float lh = size * lineSpacing;
    const float total = lines.empty() ? 0 : (static_cast<float>(lines.size()) - 1) * lh + size;
    const float ty = centreV ? y + (h - total) / 2 : y;
    for (const TextLine& l : lines) {
        const float tx = x + (w - l.width) * alignH;
        a.x0 = std::min(a.x0, tx);
        a.x1 = std::max(a.x1, tx + l.width);
    }
    a.y0 = std::min(a.y0, ty);
    a.y1 = std::max(a.y1, ty + total + size * (lineSpacing - 1));
    return a;
}

void drawLines(ImDrawList* dl, ImFont* f, float size, const char* base, const std::vector<TextLine>& lines,
               float x, float y, float w, float h, float alignH, bool centreV, ImU32 color) {
    const float lh = size * lineSpacing;
    const float total = lines.empty() ? 0 : (static_cast<float>(lines.size()) - 1) * lh + size;
    float ty = centreV ? y + (h - total) / 2 : y;
    for (const TextLine& l : lines) {
        float tx = x + (w - l.width) * alignH;
        dl->AddText(f, size, ImVec2(std::round(tx), std::round(ty)), color, base + l.begin, base + l.end);
        ty += lh;
    }
}

std::string sliderFormat(double step) {
    if (step <= 0) return "%.2f";
    for (int d = 0; d <= 6; ++d) {
        double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6) return "%." + std::to_string(d) + "f";
    }
    return "%.6f";
}

std::string itemLabel(const ui::Widget& w, const std::string& visible = {}) {
    return visible + "##" + w.id;
}

// ImGui ids come from our widget ids; a widget without one is told apart by its address.
struct ItemId {
    explicit ItemId(const ui::Widget& w) : pushed_(w.id.empty()) {
        if (pushed_) ImGui::PushID(&w);
    }
    ~ItemId() {
        if (pushed_) ImGui::PopID();
    }
    ItemId(const ItemId&) = delete;
    ItemId& operator=(const ItemId&) = delete;

  private:
    bool pushed_;
};

// Interactive ImGui widgets of a disabled control: dimmed and inert.
struct DisabledLook {
    explicit DisabledLook(bool disabled) : on_(disabled) {
        if (!on_) return;
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * 0.5f);
        ImGui::BeginDisabled(true);
    }
    ~DisabledLook() {
        if (!on_) return;
        ImGui::EndDisabled();
        ImGui::PopStyleVar();
    }
    DisabledLook(const DisabledLook&) = delete;
    DisabledLook& operator=(const DisabledLook&) = delete;

  private:
    bool on_;
};

// ImGui draws a widget's frame as a rounded box of many triangles, which a software renderer
// fills pixel by pixel. The widget is drawn without it, and afterwards the frame, in the colour
// the widget's state asks for, is painted under it.
class PaintedFrame {
  public:
    enum class State { Normal, Hovered, Active };
    explicit PaintedFrame(ImDrawList* dl) : dl_(dl) {
        // The colours as the widget would have them, dimmed or not, before they are hidden.
        fills_[0] = ImGui::GetColorU32(ImGuiCol_FrameBg);
        fills_[1] = ImGui::GetColorU32(ImGuiCol_FrameBgHovered);
        fills_[2] = ImGui::GetColorU32(ImGuiCol_FrameBgActive);
        border_ = ImGui::GetStyle().FrameBorderSize > 0 ? ImGui::GetColorU32(ImGuiCol_Border) : 0;
        for (ImGuiCol c : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive})
            ImGui::PushStyleColor(c, IM_COL32(0, 0, 0, 0));
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.f);
        dl_->ChannelsSplit(2);
        dl_->ChannelsSetCurrent(1);
    }
    ~PaintedFrame() {
        dl_->ChannelsMerge();
        ImGui::PopStyleVar();
        ImGui::PopStyleColor(3);
    }
    PaintedFrame(const PaintedFrame&) = delete;
    PaintedFrame& operator=(const PaintedFrame&) = delete;

    void paint(Painter& painter, const Area& frame, State state) {
        dl_->ChannelsSetCurrent(0);
        painter.box(dl_, frame, {fills_[static_cast<int>(state)], border_, ImGui::GetStyle().FrameRounding});
        dl_->ChannelsSetCurrent(1);
    }

  private:
    ImDrawList* dl_;
    ImU32 fills_[3] = {};
    ImU32 border_ = 0;
};

Area itemArea() {
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    return {a.x, a.y, b.x, b.y};
}

void applyTheme() {
    ImGui::StyleColorsLight();
    ImGuiStyle& s = ImGui::GetStyle();
    s.WindowPadding = ImVec2(0, 0);
    s.WindowBorderSize = 0;
    s.FrameRounding = 5;
    s.GrabRounding = 4;
    s.FrameBorderSize = 1;
    s.GrabMinSize = 14;
    s.DisabledAlpha = 1;  // disabled looks are drawn per widget
    s.AntiAliasedLinesUseTex = false;
    ImVec4* c = s.Colors;
    c[ImGuiCol_Text] = ImVec4(0.16f, 0.16f, 0.19f, 1);
    c[ImGuiCol_FrameBg] = ImVec4(1, 1, 1, 1);
    c[ImGuiCol_FrameBgHovered] = ImVec4(0.95f, 0.97f, 1, 1);
    c[ImGuiCol_FrameBgActive] = ImVec4(0.91f, 0.94f, 1, 1);
    c[ImGuiCol_Border] = ImVec4(0.67f, 0.72f, 0.82f, 1);
    c[ImGuiCol_SliderGrab] = ImVec4(0.20f, 0.41f, 0.77f, 1);
    c[ImGuiCol_SliderGrabActive] = ImVec4(0.14f, 0.32f, 0.66f, 1);
    c[ImGuiCol_CheckMark] = ImVec4(0.20f, 0.41f, 0.77f, 1);
    c[ImGuiCol_TextSelectedBg] = ImVec4(0.26f, 0.52f, 0.96f, 0.35f);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::string& assetRoot)
    : renderer_(renderer), textures_(renderer, assetRoot), painter_(renderer, textures_) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    applyTheme();
    regularTtf_ = readFile(regularFontPath);
    boldTtf_ = readFile(boldFontPath);
    shows_.assign(lastGlyph + 1, false);
    for (const ImWchar* r = glyphRanges; r[0]; r += 2) {
        for (unsigned c = r[0]; c <= r[1]; ++c) shows_[c] = true;
    }
    markShown(regularTtf_, shows_);
    markShown(boldTtf_.empty() ? regularTtf_ : boldTtf_, shows_);
    wanted_.assign(shows_.size(), false);
    for (unsigned c = 0x20; c <= 0x7F; ++c) wanted_[c] = shows_[c];
    wanted_[ellipsisGlyph] = shows_[ellipsisGlyph];
    ImGui_ImplSDLRenderer_Init(renderer_);
    if (previous) ImGui::SetCurrentContext(previous);
}

SceneRenderer::~SceneRenderer() {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(context_);
    if (previous != context_) ImGui::SetCurrentContext(previous);
}

ImFont* SceneRenderer::font(bool bold, float size) const {
    const int key = fontKey(bold, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // The nearest size baked, preferring the same weight.
    ImFont* best = nullptr;
    int bestDistance = 0;
    for (const auto& [k, f] : fonts_) {
        int distance = std::abs(k / 2 - key / 2) * 2 + ((k & 1) != (key & 1) ? 1000 : 0);
        if (!best || distance < bestDistance) {
            best = f;
            bestDistance = distance;
        }
    }
    return best ? best : ImGui::GetIO().Fonts->Fonts[0];
}

bool SceneRenderer::hasGlyph(unsigned codepoint) const {
    return codepoint < shows_.size() && shows_[codepoint];
}

void SceneRenderer::collectGlyphs(const char* text, std::size_t size) {
    const char* p = text;
    const char* const end = text + size;
    while (p < end) {
        // Nearly every text is plain ASCII, which is always baked: eight bytes at a time.
        std::uint64_t eight = 0;
        if (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080ull) == 0)) {
            p += 8;
            continue;
        }
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
            continue;
        }
        // Read as ImGui reads it when it draws the text.
        unsigned c = 0;
        p += std::max(1, ImTextCharFromUtf8(&c, p, end));
        if (c < shows_.size() && shows_[c] && !wanted_[c]) {
            wanted_[c] = true;
            glyphsGrew_ = true;
        }
    }
}

void SceneRenderer::collectGlyphs(const ui::Widget& w) {
    if (!w.visible) return;
    collectGlyphs(w.text.data(), w.text.size());
    collectGlyphs(w.tip.data(), w.tip.size());
    for (const std::string& c : w.columns) collectGlyphs(c.data(), c.size());
    for (const ui::ChartSeries& s : w.series) collectGlyphs(s.name.data(), s.name.size());
    for (const auto& c : w.children) collectGlyphs(*c);
}

void SceneRenderer::collectTyped(const FrameInput& input) {
    ImGuiIO& io = ImGui::GetIO();
    if (!input.backendInput) {
        collectGlyphs(input.typed.data(), input.typed.size());
    } else {
        for (ImWchar c : io.InputQueueCharacters) {
            if (c < shows_.size() && shows_[c] && !wanted_[c]) {
                wanted_[c] = true;
                glyphsGrew_ = true;
            }
        }
    }
    // A field that has the keyboard shows what is pasted into it in the same frame.
    const auto down = [&io](ImGuiKey key) {
        const int k = io.KeyMap[key];
        return k >= 0 && k < IM_ARRAYSIZE(io.KeysDown) && io.KeysDown[k];
    };
    if (io.WantTextInput &&
        (((io.KeyCtrl || io.KeySuper) && down(ImGuiKey_V)) || (io.KeyShift && down(ImGuiKey_Insert)))) {
        if (const char* pasted = ImGui::GetClipboardText()) collectGlyphs(pasted, std::strlen(pasted));
    }
}

void SceneRenderer::ensureFonts(const std::vector<ui::Window*>& windows, float scale,
                                const FrameInput* input) {
    // Glyphs are baked at the output's pixel size so text stays sharp when the canvas is stretched.
    // Close to exact, so each glyph covers whole pixels.
    const float bake = std::clamp(std::round(scale * 40) / 40, 0.5f, 3.0f);
    // Looked over every frame: a few microseconds for the main screen's texts, less than the
    // fingerprint of them that could tell whether to.
    for (ui::Window* w : windows) collectGlyphs(w->root());
    if (input) collectTyped(*input);
    std::vector<int>& wanted = fontKeys_;
    // A text that shrinks to fit is measured with the fonts there are; the size it takes is baked
    // next, so a second round may be needed.
    for (int round = 0; round < 2; ++round) {
        wanted.assign({fontKey(false, 16), fontKey(true, 16), fontKey(false, tipFontSize)});
        for (ui::Window* w : windows) collectFontKeys(w->root(), wanted);
        if (!fonts_.empty()) {
            for (ui::Window* w : windows) collectFittedKeys(w->root(), wanted);
        }
        bool missing = glyphsGrew_;
        for (int k : wanted) missing = missing || !fonts_.count(k);
        if (!missing && bake == bakeScale_) break;
        // While a window is being dragged to new sizes, the glyphs baked for the last size serve
        // (a little scaled); they are baked anew once the size holds still for a frame.
        if (!missing && textures_.gradual() && bake != lastBake_) break;
        bakeFonts(bake);
    }
    fontsWaiting_ = bake != bakeScale_;
    lastBake_ = bake;
}

void SceneRenderer::collectFittedKeys(const ui::Widget& w, std::vector<int>& keys) {
    if (!w.visible) return;
    if (w.fit != ui::Fit::Spill && placeText(w, 0, 0, placed_))
        keys.push_back(fontKey(w.bold, placed_.fitted.size));
    for (const auto& c : w.children) collectFittedKeys(*c, keys);
}

void SceneRenderer::bakeFonts(float bake) {
    std::vector<int>& wanted = fontKeys_;

    for (const auto& [k, f] : fonts_) wanted.push_back(k);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    atlas->Clear();
    fonts_.clear();
    // Basic Latin and every other character a text has shown, in runs.
    bakedRanges_.assign({0x20, 0x7E});
    for (unsigned c = 0x7F; c < wanted_.size(); ++c) {
        if (!wanted_[c]) continue;
        if (bakedRanges_.back() + 1u == c) {
            bakedRanges_.back() = static_cast<std::uint16_t>(c);
        } else {
            bakedRanges_.push_back(static_cast<std::uint16_t>(c));
            bakedRanges_.push_back(static_cast<std::uint16_t>(c));
        }
    }
    bakedRanges_.push_back(0);
    glyphsGrew_ = false;
    for (int key : wanted) {
        const bool bold = key & 1;
        const float size = static_cast<float>(key / 2) / 2;
        std::vector<unsigned char>& ttf = bold && !boldTtf_.empty() ? boldTtf_ : regularTtf_;
        ImFontConfig cfg;
        cfg.SizePixels = size * bake;
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.FontDataOwnedByAtlas = false;
        ImFont* f = ttf.empty() ? atlas->AddFontDefault(&cfg)
                                : atlas->AddFontFromMemoryTTF(ttf.data(), static_cast<int>(ttf.size()),
                                                              cfg.SizePixels, &cfg, bakedRanges_.data());
        fonts_[key] = f;
    }
    atlas->Build();
    // The copies of the font files it took are not read again (a new bake starts over).
    atlas->ClearInputData();
    for (auto& [k, f] : fonts_) f->Scale = 1 / bake;
    ImGui::GetIO().FontDefault = fonts_[fontKey(false, 16)];
    bakeScale_ = bake;
}

void SceneRenderer::uploadFonts() {
    ImGui_ImplSDLRenderer_NewFrame();
    // The atlas is in its texture now; its colour copy on this side (over ten MB at 4K) is not
    // needed again: ImGui makes it anew from the coverage it keeps, should anyone ask.
    if (ImFontAtlas* atlas = ImGui::GetIO().Fonts; atlas->TexID && atlas->TexPixelsRGBA32 && atlas->TexPixelsAlpha8) {
        IM_FREE(atlas->TexPixelsRGBA32);
        atlas->TexPixelsRGBA32 = nullptr;
    }
}

void SceneRenderer::prepareFonts(const ui::Scene& scene, int pixelWidth, int pixelHeight) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    const float cw = std::max(1.f, scene.canvasWidth());
    const float ch = std::max(1.f, scene.canvasHeight());
    ensureFonts(scene.visibleWindows(), std::min(static_cast<float>(std::max(1, pixelWidth)) / cw,
                                                 static_cast<float>(std::max(1, pixelHeight)) / ch));
    uploadFonts();
    if (previous && previous != context_) ImGui::SetCurrentContext(previous);
}

void SceneRenderer::collectPictures(const ui::Widget& w) {
    if (!w.visible) return;
    if (!w.image.empty()) pictures_.push_back(&w);
    for (const auto& c : w.children) collectPictures(*c);
}

bool SceneRenderer::prepare(const ui::Scene& scene, int pixelWidth, int pixelHeight, double seconds, bool still) {
    const ui::Window* next = scene.comingScreen();
    // The fonts are baked at the scale of the frame on show, once it is made.
    if (!next || bakeScale_ <= 0 || settling()) return false;
    const double start = Textures::now(), deadline = start + seconds;
    // What cannot be cut into slices (a large texture made, a bake) starts only with most of a
    // slice left, so a call never takes much more than its slice and that one step.
    const auto roomFor = [&] { return Textures::now() - start < seconds / 4; };
    const ui::Widget& root = next->root();
    const float sx = static_cast<float>(std::max(1, pixelWidth)) / std::max(1.f, scene.canvasWidth());
    const float sy = static_cast<float>(std::max(1, pixelHeight)) / std::max(1.f, scene.canvasHeight());
    // The pictures first: each is read a few rows at a time.
    pictures_.clear();
    collectPictures(root);
    for (const ui::Widget* w : pictures_) {
        if (!textures_.prefetch(w->image, false, deadline)) return true;
        const Textures::Entry& e = textures_.get(w->image);
        if (e.placeholder || e.width < 1 || e.height < 1) continue;
        // About the size drawImage gives it in its box; made from the art at twice the size when
        // that is larger than the picture, in a texture made ahead.
        float across = w->w * sx / static_cast<float>(e.width),
              down = w->h * sy / static_cast<float>(e.height);
        if (w->cover) {
            across = down = std::max(across, down);
        } else if (w->keepAspect || w->kind == ui::WidgetKind::Button) {
            across = down = std::min(across, down);
        }
        const int shownW = static_cast<int>(std::lround(static_cast<float>(e.width) * across));
        const int shownH = static_cast<int>(std::lround(static_cast<float>(e.height) * down));
        if ((shownW > e.width || shownH > e.height) && !textures_.prefetch(w->image, true, deadline))
            return true;
        if (!painter_.software()) {
            // A renderer that scales as it draws shows the level that suits the size.
            if (!roomFor()) return true;
            textures_.level(w->image, shownW, shownH);
        } else if (!textures_.reserved(w->image, shownW, shownH, still)) {
            if (!roomFor()) return true;
            textures_.reserve(w->image, shownW, shownH, still);
        }
    }
    // Then the fonts, with those baked already: a bake a call, as a text that shrinks to fit is
    // measured with the fonts there are and may ask for one more.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    collectGlyphs(root);
    fontKeys_.clear();
    collectFontKeys(root, fontKeys_);
    collectFittedKeys(root, fontKeys_);
    bool missing = glyphsGrew_;
    for (int k : fontKeys_) missing = missing || !fonts_.count(k);
    // Two rounds at most, as a frame bakes: sizes that shrink to fit need not settle.
    if (preparedScale_ != bakeScale_) {
        preparedScale_ = bakeScale_;
        preparedBakes_ = 0;
    }
    missing = missing && preparedBakes_ < 2;
    // The bake and its texture in calls of their own.
    bool more = missing || ImGui::GetIO().Fonts->TexID == nullptr;
    if (more && roomFor()) {
        if (missing) {
            bakeFonts(bakeScale_);
            ++preparedBakes_;
        } else {
            uploadFonts();
            more = false;
        }
    }
    if (previous && previous != context_) ImGui::SetCurrentContext(previous);
    return more;
}

void SceneRenderer::frame(const ui::Scene& scene, const FrameInput& frameIn) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(context_);
    actions_.clear();

    const float cw = std::max(1.f, scene.canvasWidth());
    const float ch = std::max(1.f, scene.canvasHeight());
    const float sx = static_cast<float>(std::max(1, frameIn.pixelWidth)) / cw;
    const float sy = static_cast<float>(std::max(1, frameIn.pixelHeight)) / ch;
    const std::vector<ui::Window*> windows = scene.visibleWindows();
    ensureFonts(windows, std::min(sx, sy), &frameIn);
    // Input this frame or the last may have changed a hover or a press, which the scene does not
    // know of; a caret blinks on its own.
    const bool input = frameIn.pointer.has_value() || !frameIn.typed.empty() || frameIn.wheel != 0 ||
                       (frameIn.backendInput && frameIn.freshInput) || ImGui::GetIO().WantTextInput;
    const std::uint64_t key = frameKey(windows, frameIn, cw, ch, scene);
    const bool mayPart = painter_.software() && lastWhole_ && !input && !lastInput_ && key == lastKey_;
    lastInput_ = input;
    lastKey_ = key;
    lastParts_.swap(parts_);
    parts_.clear();
    uploadFonts();
    textures_.newFrame();
    painter_.begin(sx, sy);

    ImGuiIO& io = ImGui::GetIO();
    // Whole units, so the clipping rectangle covers the last fraction of the canvas.
    io.DisplaySize = ImVec2(std::ceil(cw), std::ceil(ch));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    if (!frameIn.backendInput) {
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        io.MouseDown[0] = false;
        if (frameIn.pointer) {
            io.MousePos = ImVec2(frameIn.pointer->x, frameIn.pointer->y);
            io.MouseDown[0] = frameIn.pointer->down;
        }
        if (!frameIn.typed.empty()) io.AddInputCharactersUTF8(frameIn.typed.c_str());
        io.MouseWheel = frameIn.wheel;
        io.KeyShift = frameIn.shift;
    }
    if (io.MousePos.x > -FLT_MAX / 2 && io.MousePos.y > -FLT_MAX / 2) {
        const float spaceW = frameIn.pointerSpaceWidth > 0 ? frameIn.pointerSpaceWidth
                                                           : static_cast<float>(frameIn.pixelWidth);
        const float spaceH = frameIn.pointerSpaceHeight > 0 ? frameIn.pointerSpaceHeight
                                                            : static_cast<float>(frameIn.pixelHeight);
        io.MousePos =
            ImVec2(io.MousePos.x * cw / std::max(1.f, spaceW), io.MousePos.y * ch / std::max(1.f, spaceH));
    }

    pointerKnown_ = frameIn.backendInput || frameIn.pointer.has_value();
    pointer_.reset();
    if (io.MousePos.x > -FLT_MAX / 2 && io.MousePos.y > -FLT_MAX / 2)
        pointer_ = ImVec2Pod{io.MousePos.x, io.MousePos.y};

    ImGui::NewFrame();
    cutTip_.clear();
    const ui::Widget* focus = scene.focused();
    focusMoved_ = focus != focus_;
    if (focusMoved_ && focus_ && focus_->kind == ui::WidgetKind::TextField) ImGui::ClearActiveID();
    focus_ = focus;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("##canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
    const std::size_t first = layerFirst(windows, frameIn, cw, ch);
    // A layer covers the whole frame, so clearing it first would only cost time.
    const bool layered = first > 0 || layerOpen_;
    for (std::size_t i = first; i < windows.size(); ++i) {
        if (layerOpen_ && i + 1 == windows.size()) {
            painter_.endLayer(ImGui::GetWindowDrawList());
            layerOpen_ = false;
        }
        // The opaque faces of the windows above hide parts of this one: those are not drawn.
        covers_.clear();
        for (std::size_t j = i + 1; j < windows.size(); ++j) {
            const ui::Widget& r = windows[j]->root();
            if (windows[j]->isScreen() || !r.visible || r.color.a != 255) continue;
            Area face = coreOf({r.x, r.y, r.x + r.w, r.y + r.h}, theme::popupRounding);
            if (auto clip = scene.popupClip(*windows[j])) {
                face = {std::max(face.x0, clip->x0), std::max(face.y0, clip->y0), std::min(face.x1, clip->x1),
                        std::min(face.y1, clip->y1)};
            }
            covers_.push_back(face);
        }
        painter_.cover(covers_);
        ImGui::PushID(static_cast<int>(i));
        drawWindow(*windows[i], i + 1 == windows.size(), cw, ch, i + 1 == windows.size(),
                   scene.popupClip(*windows[i]));
        ImGui::PopID();
    }
    painter_.cover({});
    if (focus) drawFocusRing(*focus);
    if (const ui::Widget* tip = scene.shownTip()) {
        drawTip({tip->absX(), tip->absY(), tip->absX() + tip->w, tip->absY() + tip->h}, tip->tip, cw, ch);
    } else if (!cutTip_.empty()) {
        drawTip(cutTipArea_, cutTip_, cw, ch);
    }
    ImDrawList* canvas = ImGui::GetWindowDrawList();
    ImGui::End();
    ImGui::Render();
    snapText(canvas, sx, sy);

    SDL_RenderSetScale(renderer_, 1, 1);
    dirty_.clear();
    const bool part = mayPart && !layerOpen_ && parts_.size() == lastParts_.size();
    if (part) changedAreas(cw, ch);
    lastPartial_ = part;
    if (!part) {
        if ((!layered || !painter_.hasLayer(frameIn.pixelWidth, frameIn.pixelHeight)) &&
            !painter_.opensOpaque(ImGui::GetDrawData(), frameIn.pixelWidth, frameIn.pixelHeight)) {
            // The frame only: an offscreen target is larger than the frame.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, theme::clearR, theme::clearG, theme::clearB, 255);
            const SDL_Rect whole{0, 0, frameIn.pixelWidth, frameIn.pixelHeight};
            SDL_RenderFillRect(renderer_, &whole);
        }
        SDL_RenderSetScale(renderer_, sx, sy);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    } else if (!dirty_.empty()) {
        // The whole frame's drawing, once for each changed area, kept inside it.
        ImDrawData* data = ImGui::GetDrawData();
        clips_.clear();
        for (int l = 0; l < data->CmdListsCount; ++l) {
            for (const ImDrawCmd& c : data->CmdLists[l]->CmdBuffer)
                clips_.push_back({c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w});
        }
        for (const Area& a : dirty_) {
            std::size_t k = 0;
            for (int l = 0; l < data->CmdListsCount; ++l) {
                for (ImDrawCmd& c : data->CmdLists[l]->CmdBuffer) {
                    const ImVec4Pod& o = clips_[k++];
                    c.ClipRect = ImVec4(std::max(o.x, a.x0), std::max(o.y, a.y0), std::min(o.z, a.x1),
                                        std::min(o.w, a.y1));
                    // An empty clip would draw everything: keep it a point off the canvas.
                    if (c.ClipRect.z <= c.ClipRect.x || c.ClipRect.w <= c.ClipRect.y)
                        c.ClipRect = ImVec4(-2, -2, -1, -1);
                }
            }
            // Under everything, as a whole frame starts.
            const int px0 = static_cast<int>(std::floor(a.x0 * sx)), py0 = static_cast<int>(std::floor(a.y0 * sy));
            const SDL_Rect under{px0, py0, static_cast<int>(std::ceil(a.x1 * sx)) - px0,
                                 static_cast<int>(std::ceil(a.y1 * sy)) - py0};
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, theme::clearR, theme::clearG, theme::clearB, 255);
            SDL_RenderFillRect(renderer_, &under);
            SDL_RenderSetScale(renderer_, sx, sy);
            ImGui_ImplSDLRenderer_RenderDrawData(data);
            SDL_RenderSetScale(renderer_, 1, 1);
        }
    }
    SDL_RenderSetScale(renderer_, 1, 1);
    // The toolkit puts the viewport back through whole logical units, which can lose the last row
    // or column of pixels for the next frame and for reading this one back: the whole target again.
    SDL_RenderSetViewport(renderer_, nullptr);
    lastWhole_ = true;

    if (previous && previous != context_) ImGui::SetCurrentContext(previous);
}

std::uint64_t SceneRenderer::frameKey(const std::vector<ui::Window*>& windows, const FrameInput& frameIn,
                                      float cw, float ch, const ui::Scene& scene) const {
    Look look;
    look.add(static_cast<std::uint64_t>(frameIn.pixelWidth)).add(static_cast<std::uint64_t>(frameIn.pixelHeight));
    look.add(cw).add(ch).add(bakeScale_).add(scene.revision()).add(textures_.generation());
    look.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(scene.focused())));
    for (std::size_t i = 0; i < windows.size(); ++i) {
        look.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(windows[i])));
        const ui::Widget& r = windows[i]->root();
        if (i + 1 < windows.size()) {
            look.add(r);
            continue;
        }
        // The topmost window's own face; its children are compared one by one.
        const unsigned char flags[] = {r.visible, r.framed, r.color.r, r.color.g, r.color.b, r.color.a,
                                       static_cast<unsigned char>(windows[i]->isScreen())};
        for (unsigned char f : flags) look.add(static_cast<std::uint64_t>(f));
        look.add(r.x).add(r.y).add(r.w).add(r.h).add(static_cast<std::uint64_t>(r.children.size()));
    }
    return look.value();
}

void SceneRenderer::paint(const Area& a) {
    if (painted_.empty()) {
        painted_ = a;
        return;
    }
    painted_ = {std::min(painted_.x0, a.x0), std::min(painted_.y0, a.y0), std::max(painted_.x1, a.x1),
                std::max(painted_.y1, a.y1)};
}

void SceneRenderer::changedAreas(float cw, float ch) {
    const auto join = [](const Area& a, const Area& b) {
        return Area{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    const auto size = [](const Area& a) { return a.empty() ? 0.f : (a.x1 - a.x0) * (a.y1 - a.y0); };
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].look == lastParts_[i].look) continue;
        for (const Area* a : {&lastParts_[i].area, &parts_[i].area}) {
            // Out to whole units, so no pixel at an edge is left half drawn.
            Area r{std::floor(a->x0) - 1, std::floor(a->y0) - 1, std::ceil(a->x1) + 1, std::ceil(a->y1) + 1};
            r = {std::max(r.x0, 0.f), std::max(r.y0, 0.f), std::min(r.x1, cw + 1), std::min(r.y1, ch + 1)};
            if (!r.empty()) dirty_.push_back(r);
        }
    }
    // Overlapping areas become one; past a few, the two whose union wastes least are joined.
    constexpr std::size_t most = 4;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < dirty_.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < dirty_.size() && !merged; ++j) {
                const Area& a = dirty_[i];
                const Area& b = dirty_[j];
                const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
                if (!overlap && dirty_.size() <= most) continue;
                if (!overlap) {
                    // Only the cheapest join, when there are too many.
                    float best = -1;
                    std::size_t bi = 0, bj = 1;
                    for (std::size_t p = 0; p < dirty_.size(); ++p) {
                        for (std::size_t q = p + 1; q < dirty_.size(); ++q) {
                            const float waste = size(join(dirty_[p], dirty_[q])) - size(dirty_[p]) - size(dirty_[q]);
                            if (best < 0 || waste < best) {
                                best = waste;
                                bi = p;
                                bj = q;
                            }
                        }
                    }
                    dirty_[bi] = join(dirty_[bi], dirty_[bj]);
                    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(bj));
                } else {
                    dirty_[i] = join(a, b);
                    dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(j));
                }
                merged = true;
            }
        }
    }
}

std::size_t SceneRenderer::layerFirst(const std::vector<ui::Window*>& windows, const FrameInput& frameIn,
                                      float cw, float ch) {
    // A software renderer spends most of a frame on pixels, and the windows under the topmost one
    // take no input, so they change only when the game changes them: they are drawn into a layer
    // when their look changes and copied from it in between.
    layerOpen_ = false;
    if (!painter_.software() || windows.size() < 2) return 0;
    Look look;
    look.add(static_cast<std::uint64_t>(frameIn.pixelWidth))
        .add(static_cast<std::uint64_t>(frameIn.pixelHeight));
    look.add(cw).add(ch).add(bakeScale_).add(textures_.generation());
    for (std::size_t i = 0; i + 1 < windows.size(); ++i) {
        look.add(static_cast<std::uint64_t>(windows[i]->isScreen())).add(windows[i]->root());
    }
    // The topmost window's face decides what of them is hidden.
    const ui::Widget& top = windows.back()->root();
    look.add(static_cast<std::uint64_t>(windows.back()->isScreen()) * 2 + top.visible).add(top.x).add(top.y);
    look.add(top.w).add(top.h).add(static_cast<std::uint64_t>(top.color.a));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    if (look.value() == layerLook_ && painter_.hasLayer(frameIn.pixelWidth, frameIn.pixelHeight)) {
        painter_.showLayer(dl);
        // Its pictures not yet exact are still on show: they are made, and the layer drawn anew.
        textures_.stillShown(layerFrame_);
        return windows.size() - 1;
    }
    painter_.beginLayer(dl, frameIn.pixelWidth, frameIn.pixelHeight,
                        IM_COL32(theme::clearR, theme::clearG, theme::clearB, 255));
    layerLook_ = look.value();
    layerFrame_ = textures_.frameNumber();
    layerOpen_ = true;
    return 0;
}

void SceneRenderer::dispatch(ui::Scene& scene) {
    const ui::Window* target = scene.inputTarget();
    for (const UiAction& a : actions_) {
        if (scene.inputTarget() != target) break;
        switch (a.kind) {
            case UiAction::Kind::Press:
                scene.press(a.target);
                break;
            case UiAction::Kind::Type:
                scene.type(a.target, a.text);
                break;
            case UiAction::Kind::Slide:
                scene.slide(a.target, a.value);
                break;
            case UiAction::Kind::Toggle:
                scene.toggle(a.target);
                break;
            case UiAction::Kind::Focus:
                scene.setFocus(a.target);
                break;
            case UiAction::Kind::Scroll:
                scene.scroll(static_cast<float>(a.across), static_cast<float>(a.value));
                break;
        }
        if (a.kind == UiAction::Kind::Press) break;
    }
    actions_.clear();
    if (keyboardAsked_) {
        keyboardAsked_ = false;
        scene.markChanged();
    }
    if (pointerKnown_) {
        if (pointer_) {
            scene.pointerAt(pointer_->x, pointer_->y);
        } else {
            scene.pointerGone();
        }
    }
}

bool SceneRenderer::backdropHides(const ui::Widget& root, float canvasW, float canvasH) {
    const auto first = std::find_if(root.children.begin(), root.children.end(), [](const auto& c) { return c->visible; });
    if (first == root.children.end()) return false;
    const ui::Widget& c = **first;
    if (c.kind != ui::WidgetKind::Image || (c.keepAspect && !c.cover)) return false;
    const float x = root.x + c.x, y = root.y + c.y;
    if (x > 0 || y > 0 || x + c.w < canvasW || y + c.h < canvasH) return false;
    const Textures::Entry& e = textures_.get(c.image);
    return !e.placeholder && e.opaque;
}

void SceneRenderer::drawWindow(const ui::Window& window, bool takesInput, float canvasW, float canvasH,
                               bool recordParts, const std::optional<ui::Rect>& clip) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ui::Widget& root = window.root();
    // Windows under the topmost one are drawn as they are but take no input.
    drawingTopmost_ = takesInput;
    wheelUsed_ = false;
    // A pop-up larger than the room is drawn, and hovered, only inside it.
    if (clip) ImGui::PushClipRect(ImVec2(clip->x0, clip->y0), ImVec2(clip->x1, clip->y1), true);
    ImGui::BeginDisabled(!takesInput);
    if (window.isScreen()) {
        if (root.framed && !backdropHides(root, canvasW, canvasH))
            painter_.box(dl, {0, 0, canvasW + 1, canvasH + 1}, {toColor(root.color)});
    } else if (root.visible) {
        const Area face{root.x, root.y, root.x + root.w, root.y + root.h};
        const ImU32 fill = toColor(root.color);
        // A soft shadow of four widening layers, under the face.
        if ((fill >> IM_COL32_A_SHIFT) == 255) {
            painter_.shadow(dl, face, {IM_COL32(20, 30, 60, 10), theme::popupRounding, 4, 2.5f, 3});
        } else {
            for (int i = 4; i >= 1; --i) {
                const float grow = static_cast<float>(i) * 2.5f;
                painter_.box(dl, {face.x0 - grow, face.y0 - grow + 3, face.x1 + grow, face.y1 + grow + 3},
                             {IM_COL32(20, 30, 60, 10), 0, theme::popupRounding + grow});
            }
        }
        painter_.box(dl, face, {fill, theme::popupBorder, theme::popupRounding});
    }
    if (root.visible) {
        for (const auto& c : root.children) {
            recording_ = recordParts;
            painted_ = {};
            drawWidget(*c, root.x, root.y);
            recording_ = false;
            if (recordParts) parts_.push_back({Look().add(*c).value(), painted_});
        }
    }
    ImGui::EndDisabled();
    if (clip) {
        if (root.visible) drawScrollBars(root, *clip);
        // The wheel a slider did not take scrolls the pop-up (Shift: sideways).
        const ImGuiIO& io = ImGui::GetIO();
        const float x0 = std::max(clip->x0, root.x), x1 = std::min(clip->x1, root.x + root.w);
        const float y0 = std::max(clip->y0, root.y), y1 = std::min(clip->y1, root.y + root.h);
        const bool over = io.MousePos.x >= x0 && io.MousePos.x < x1 && io.MousePos.y >= y0 && io.MousePos.y < y1;
        if (takesInput && !wheelUsed_ && io.MouseWheel != 0 && over) {
            const double by = -static_cast<double>(io.MouseWheel) * ui::Scene::scrollStep;
            actions_.push_back(io.KeyShift ? UiAction{UiAction::Kind::Scroll, {}, {}, 0, by}
                                           : UiAction{UiAction::Kind::Scroll, {}, {}, by, 0});
        }
        ImGui::PopClipRect();
    }
}

void SceneRenderer::drawScrollBars(const ui::Widget& root, const ui::Rect& clip) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    constexpr float thick = 6, inset = 3;
    const ImU32 track = theme::rgba(20, 30, 60, 30), thumb = theme::rgba(52, 104, 196, 170);
    const float viewH = clip.y1 - clip.y0, viewW = clip.x1 - clip.x0;
    if (root.h > viewH) {
        const float x1 = std::min(clip.x1, root.x + root.w) - inset, x0 = x1 - thick;
        const float len = viewH * viewH / root.h, at = clip.y0 + (clip.y0 - root.y) * viewH / root.h;
        painter_.box(dl, {x0, clip.y0 + inset, x1, clip.y1 - inset}, {track, 0, thick / 2});
        painter_.box(dl, {x0, std::max(clip.y0 + inset, at), x1, std::min(clip.y1 - inset, at + len)},
                     {thumb, 0, thick / 2});
    }
    if (root.w > viewW) {
        const float y1 = std::min(clip.y1, root.y + root.h) - inset, y0 = y1 - thick;
        const float len = viewW * viewW / root.w, at = clip.x0 + (clip.x0 - root.x) * viewW / root.w;
        painter_.box(dl, {clip.x0 + inset, y0, clip.x1 - inset, y1}, {track, 0, thick / 2});
        painter_.box(dl, {std::max(clip.x0 + inset, at), y0, std::min(clip.x1 - inset, at + len), y1},
                     {thumb, 0, thick / 2});
    }
}

void SceneRenderer::drawWidget(const ui::Widget& w, float originX, float originY) {
    if (!w.visible) return;
    const float x = originX + w.x, y = originY + w.y;
    // A button's shadow and every edge's smoothing reach a little past the box.
    constexpr float reach = 4;
    if (recording_) paint({x - reach, y - reach, x + w.w + reach, y + w.h + reach});
    switch (w.kind) {
        case ui::WidgetKind::Panel:
            drawPanel(w, x, y);
            break;
        case ui::WidgetKind::Label:
            drawLabel(w, x, y);
            break;
        case ui::WidgetKind::Button:
            drawButton(w, x, y);
            break;
        case ui::WidgetKind::Slider:
            drawSlider(w, x, y);
            break;
        case ui::WidgetKind::TextField:
            drawTextField(w, x, y);
            break;
        case ui::WidgetKind::CheckBox:
            drawCheckBox(w, x, y);
            break;
        case ui::WidgetKind::Image:
            drawImage(w.image, x, y, w.w, w.h, w.keepAspect, 1, w.cover);
            break;
        case ui::WidgetKind::Chart:
            drawChart(w, x, y);
            break;
    }
    for (const auto& c : w.children) drawWidget(*c, x, y);
}

void SceneRenderer::drawPanel(const ui::Widget& w, float x, float y) {
    if (!w.framed) return;
    painter_.box(ImGui::GetWindowDrawList(), {x, y, x + w.w, y + w.h},
                 {toColor(w.color), darker(w.color, 28), theme::panelRounding});
}

bool SceneRenderer::placeText(const ui::Widget& w, float x, float y, PlacedText& out) const {
    if (w.text.empty() || !usesText(w) || w.kind == ui::WidgetKind::Slider ||
        w.kind == ui::WidgetKind::TextField)
        return false;
    out.x = x;
    out.y = y;
    out.w = w.w;
    out.h = w.h;
    out.alignH = w.centered ? 0.5f : w.rightAligned ? 1.f : 0.f;
    out.centreV = w.centered;
    bool wrap = w.wrap;
    if (w.kind == ui::WidgetKind::Button) {
        if (w.flat) {
            out.x += 4;
            out.w -= 8;
            out.centreV = true;
            wrap = false;
        } else {
            if (!w.image.empty()) {
                const float side = w.h - 8;
                out.x += side + 4;
                out.w -= side + 4;
            }
            out.x += 6;
            out.w -= 12;
            out.alignH = 0.5f;
            out.centreV = true;
            wrap = true;
        }
    } else if (w.kind == ui::WidgetKind::CheckBox) {
        // As ImGui lays out a check box: the box, then the caption beside it.
        const float box = std::min(std::max(w.h, w.fontSize), w.fontSize + 8);
        const float padY = std::max(1.f, (box - w.fontSize) / 2);
        const float side = w.fontSize + 2 * padY;
        out.x += side + ImGui::GetStyle().ItemInnerSpacing.x;
        out.y += std::max(0.f, (w.h - box) / 2) + padY;
        out.w = FLT_MAX;
        out.h = 0;
        out.alignH = 0;
        out.centreV = false;
        wrap = false;
    }
    const bool bold = w.bold;
    fitText([this, bold](float size) { return font(bold, size); }, w.text, w.fontSize, out.w, out.h, wrap,
            w.fit, w.minFontSize, out.fitted);
    out.font = font(w.bold, out.fitted.size);
    return true;
}

std::optional<TextExtent> SceneRenderer::textExtent(const ui::Widget& w) const {
    if (fonts_.empty()) return std::nullopt;
    PlacedText p;
    if (!placeText(w, w.absX(), w.absY(), p)) return std::nullopt;
    TextExtent e;
    e.size = p.fitted.size;
    e.cut = p.fitted.cut;
    const float total = linesHeight(p.fitted.lines.size(), p.fitted.size);
    const float ty = p.centreV ? p.y + (p.h - total) / 2 : p.y;
    e.ink = {FLT_MAX, ty, -FLT_MAX, ty + total};
    const char* base = p.fitted.base(w.text);
    for (const TextLine& l : p.fitted.lines) {
        e.lines.emplace_back(base + l.begin, base + l.end);
        if (l.begin == l.end) continue;
        const float tx = p.x + (p.w - l.width) * p.alignH;
        e.ink.x0 = std::min(e.ink.x0, tx);
        e.ink.x1 = std::max(e.ink.x1, tx + l.width);
    }
    if (e.ink.x0 > e.ink.x1) e.ink.x0 = e.ink.x1 = p.x;
    return e;
}

void SceneRenderer::drawChart(const ui::Widget& w, float x, float y) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    painter_.box(dl, {x, y, x + w.w, y + w.h}, {toColor(w.color), darker(w.color, 28), theme::panelRounding});
    const std::size_t n = w.columns.size();
    if (n == 0) return;
    // Every series on one scale that always holds zero, the column names along the bottom.
    const float pad = 8, namesH = w.fontSize + 4;
    const float top = y + pad, bottom = y + w.h - namesH - 2;
    double lo = 0, hi = 0;
    int bars = 0;
    for (const ui::ChartSeries& s : w.series) {
        if (s.style == ui::ChartSeries::Style::Bars) ++bars;
        for (double v : s.values) {
            if (!std::isfinite(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (hi <= lo) hi = lo + 1;
    const auto yOf = [&](double v) {
        if (!std::isfinite(v)) v = 0;
        return bottom - static_cast<float>((v - lo) / (hi - lo)) * (bottom - top);
    };
    const float colW = w.w / static_cast<float>(n);
    const auto band = [&](int i, ImU32 fill) {
        if (i < 0 || i >= static_cast<int>(n)) return;
        const float x0 = x + colW * static_cast<float>(i);
        painter_.box(dl, {x0 + 1, y + 2, x0 + colW - 1, y + w.h - 2}, {fill, 0, 3});
    };
    band(w.selected, IM_COL32(52, 104, 196, 34));
    if (w.pointed != w.selected) band(w.pointed, IM_COL32(52, 104, 196, 20));
    dl->AddLine(ImVec2(x + 4, yOf(0)), ImVec2(x + w.w - 4, yOf(0)), IM_COL32(110, 110, 124, 200));

    const float inner = colW * 0.72f;
    const float barW = bars > 0 ? inner / static_cast<float>(bars) : 0;
    int bar = 0;
    for (const ui::ChartSeries& s : w.series) {
        if (s.style != ui::ChartSeries::Style::Bars) continue;
        for (std::size_t i = 0; i < s.values.size() && i < n; ++i) {
            const float x0 =
                x + colW * static_cast<float>(i) + (colW - inner) / 2 + barW * static_cast<float>(bar);
            const float ya = yOf(std::max(s.values[i], 0.0)), yb = yOf(std::min(s.values[i], 0.0));
            if (yb - ya >= 0.5f)
                dl->AddRectFilled(ImVec2(x0, ya), ImVec2(x0 + barW - 1, yb), toColor(s.color));
        }
        ++bar;
    }
    for (const ui::ChartSeries& s : w.series) {
        if (s.style != ui::ChartSeries::Style::Line) continue;
        ImVec2 last;
        for (std::size_t i = 0; i < s.values.size() && i < n; ++i) {
            const ImVec2 p(x + colW * (static_cast<float>(i) + 0.5f), yOf(s.values[i]));
            if (i > 0) dl->AddLine(last, p, toColor(s.color), 2);
            dl->AddCircleFilled(p, 3, toColor(s.color));
            last = p;
        }
    }
    // A short name under each column while they fit, else under every other one.
    ImFont* f = font(false, w.fontSize);
    const std::size_t every = colW >= w.fontSize * 2.2f ? 1 : 2;
    std::vector<TextLine> lines;
    for (std::size_t i = 0; i < n; i += every) {
        const std::string name = w.columns[i].substr(0, 3);
        lines.clear();
        layoutText(f, w.fontSize, name, 0, lines);
        const ImU32 ink = static_cast<int>(i) == w.selected ? theme::accent : IM_COL32(80, 80, 92, 255);
        drawLines(dl, f, w.fontSize, name.c_str(), lines, x + colW * static_cast<float>(i), bottom + 2, colW,
                  namesH, 0.5f, true, ink);
    }
}

void SceneRenderer::drawLabel(const ui::Widget& w, float x, float y) {
    if (!placeText(w, x, y, placed_)) return;
    drawText(ImGui::GetWindowDrawList(), placed_, w.text, toColor(w.color));
}

void SceneRenderer::drawButton(const ui::Widget& w, float x, float y) {
    if (w.w < 1 || w.h < 1) return;
    ItemId scope(w);
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::BeginDisabled(!w.enabled);
    const bool clicked = ImGui::InvisibleButton(w.id.empty() ? "##" : w.id.c_str(), ImVec2(w.w, w.h));
    ImGui::EndDisabled();
    const bool hovered = w.enabled && ImGui::IsItemHovered();
    const bool held = w.enabled && ImGui::IsItemActive();
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    if (clicked && w.enabled)
        actions_.push_back(UiAction{UiAction::Kind::Press, w.id.empty() ? w.text : w.id, {}, 0});

    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Area face{x, y, x + w.w, y + w.h};
    const bool hasImage = !w.image.empty();
    const bool hasText = !w.text.empty();

    if (w.flat) {
        // A flat button that opens nothing reads as plain text, not as a greyed-out control.
        ImU32 color = hovered ? theme::accent : toColor(w.color);
        if (hovered) painter_.box(dl, face, {IM_COL32(52, 104, 196, 20), 0, 4});
        if (placeText(w, x, y, placed_)) drawText(dl, placed_, w.text, color);
        return;
    }

    if (hasImage && !hasText) {
        // Icon buttons: the picture is the face; a soft highlight shows they can be pressed.
        if (held || w.pressed) {
            painter_.box(dl, face, {IM_COL32(52, 104, 196, 56), 0, theme::buttonRounding});
        } else if (hovered) {
            painter_.box(dl, face,
                         {IM_COL32(52, 104, 196, 28), IM_COL32(52, 104, 196, 120), theme::buttonRounding});
        }
        const float pad = 2;
        drawImage(w.image, x + pad, y + pad + (held || w.pressed ? 1.f : 0.f), w.w - 2 * pad, w.h - 2 * pad,
                  true, w.enabled || w.pressed ? 1.f : 0.35f);
        return;
    }

    const ImU32 fill = !w.enabled ? theme::disabledFill
                       : held     ? theme::buttonFillHeld
                       : hovered  ? theme::buttonFillHover
                                  : theme::buttonFill;
    const ImU32 border = !w.enabled          ? theme::disabledBorder
                         : (hovered || held) ? theme::accent
                                             : theme::buttonBorder;
    if (w.enabled && !held) {
        painter_.box(dl, {face.x0, face.y0 + 2, face.x1, face.y1 + 2},
                     {theme::buttonShadow, 0, theme::buttonRounding}, coreOf(face, theme::buttonRounding));
    }
    painter_.box(dl, face, {fill, border, theme::buttonRounding});
    if (w.enabled) {
        // A light upper half gives the face a gentle curve.
        painter_.box(dl, {face.x0 + 1, face.y0 + 1, face.x1 - 1, face.y0 + w.h / 2},
                     {IM_COL32(255, 255, 255, held ? 40 : 110), 0, theme::buttonRounding - 1, false, fill});
    }

    if (hasImage) {
        const float side = w.h - 8;
        drawImage(w.image, x + 6, y + 4, side, side, true, w.enabled ? 1.f : 0.35f);
    }
    if (!placeText(w, x, y + (held ? 1.f : 0.f), placed_)) return;
    drawText(dl, placed_, w.text, w.enabled ? toColor(w.color) : theme::disabledText);
}

void SceneRenderer::drawText(ImDrawList* dl, const PlacedText& p, const std::string& text, ImU32 color) {
    const FittedText& t = p.fitted;
    // A text cut short shows whole while the pointer is on it, as a tip does.
    if (t.cut && drawingTopmost_ &&
        ImGui::IsMouseHoveringRect(ImVec2(p.x, p.y), ImVec2(p.x + p.w, p.y + p.h))) {
        cutTip_ = text;
        cutTipArea_ = {p.x, p.y, p.x + p.w, p.y + p.h};
    }
    const Area area = textArea(t.lines, t.size, p.x, p.y, p.w, p.h, p.alignH, p.centreV);
    if (recording_) paint({area.x0 - 2, area.y0 - 2, area.x1 + 2, area.y1 + 2});
    if (painter_.covered(area)) return;
    drawLines(dl, p.font, t.size, t.base(text), t.lines, p.x, p.y, p.w, p.h, p.alignH, p.centreV, color);
}

void SceneRenderer::snapText(ImDrawList* dl, float sx, float sy) {
    // Glyphs are baked at about the pixel size, but a stretched canvas puts them between pixels and
    // a size step off, where a software renderer doubles or drops a column. Placed on whole pixels
    // at their baked size, each is a plain copy. Down to the pixel, as SDL places a copy, so an
    // unstretched canvas looks as it always did; SDL cuts the scaled corners and size to whole
    // pixels, so each is nudged a little past its pixel against rounding errors.
    const auto place = [](float& from, float& to, float scale) {
        const float start = std::floor(from * scale + 1e-3f);
        const float size = std::round((to - from) * scale);
        from = (start + 0.02f) / scale;
        to = (start + size + 0.06f) / scale;
    };
    ImDrawVert* v = dl->VtxBuffer.Data;
    const int n = dl->VtxBuffer.Size;
    for (int i = 0; i + 3 < n;) {
        ImDrawVert* q = v + i;
        if (!isGlyph(q)) {
            ++i;
            continue;
        }
        float x0 = q[0].pos.x, x1 = q[1].pos.x, y0 = q[0].pos.y, y1 = q[3].pos.y;
        place(x0, x1, sx);
        place(y0, y1, sy);
        q[0].pos = ImVec2(x0, y0);
        q[1].pos = ImVec2(x1, y0);
        q[2].pos = ImVec2(x1, y1);
        q[3].pos = ImVec2(x0, y1);
        i += 4;
    }
}

void SceneRenderer::drawSlider(const ui::Widget& w, float x, float y) {
    if (w.w < 1 || w.h < 1) return;
    ImFont* f = font(w.bold, w.fontSize);
    ImGui::PushFont(f);
    ImGui::SetWindowFontScale(w.fontSize / (f->FontSize * f->Scale));
    const float padY = std::max(1.f, (w.h - w.fontSize) / 2);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6, padY));
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::SetNextItemWidth(w.w);
    double v = w.value;
    const std::string fmt = sliderFormat(w.step);
    bool changed = false;
    {
        ItemId scope(w);
        DisabledLook dim(!w.enabled);
        PaintedFrame frame(ImGui::GetWindowDrawList());
        changed = ImGui::SliderScalar(itemLabel(w).c_str(), ImGuiDataType_Double, &v, &w.min, &w.max,
                                      fmt.c_str(), ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoInput);
        frame.paint(painter_, itemArea(),
                    ImGui::IsItemActive()    ? PaintedFrame::State::Active
                    : ImGui::IsItemHovered() ? PaintedFrame::State::Hovered
                                             : PaintedFrame::State::Normal);
    }
    // The wheel over a slider moves it a step a notch (Shift: ten), as the arrow keys do.
    const float wheel = ImGui::GetIO().MouseWheel;
    if (!changed && w.enabled && wheel != 0 && ImGui::IsItemHovered()) {
        const double step = w.step > 0 ? w.step : (w.max - w.min) / 100;
        const double notches = wheel > 0 ? std::ceil(wheel) : std::floor(wheel);
        v = std::clamp(w.value + step * notches * (ImGui::GetIO().KeyShift ? 10 : 1), w.min, w.max);
        changed = true;
        wheelUsed_ = true;
    }
    if (changed && w.enabled && v != w.value)
        actions_.push_back(UiAction{UiAction::Kind::Slide, w.id, {}, v});
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
}

void SceneRenderer::drawTextField(const ui::Widget& w, float x, float y) {
    if (w.w < 1 || w.h < 1) return;
    ImFont* f = font(w.bold, w.fontSize);
    ImGui::PushFont(f);
    ImGui::SetWindowFontScale(w.fontSize / (f->FontSize * f->Scale));
    const float padY = std::max(1.f, (w.h - w.fontSize) / 2);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(7, padY));
    ImGui::SetCursorScreenPos(ImVec2(x, y));
    ImGui::SetNextItemWidth(w.w);
    const std::size_t capacity = (w.maxLength > 0 ? static_cast<std::size_t>(w.maxLength) : 1024) + 1;
    std::vector<char>& buffer = fieldBuffer_;
    buffer.assign(std::max(capacity, w.text.size() + 1), '\0');
    std::memcpy(buffer.data(), w.text.data(), w.text.size());
    bool changed = false;
    {
        ItemId scope(w);
        DisabledLook dim(!w.enabled);
        PaintedFrame frame(ImGui::GetWindowDrawList());
        if (focusMoved_ && focus_ == &w) {
            ImGui::SetKeyboardFocusHere();
            keyboardAsked_ = true;
        }
        changed = ImGui::InputText(itemLabel(w).c_str(), buffer.data(), buffer.size());
        // A click into the field moves the scene's focus there, so Tab goes on from it.
        if (ImGui::IsItemActivated() && focus_ != &w)
            actions_.push_back(UiAction{UiAction::Kind::Focus, w.id, {}, 0});
        frame.paint(painter_, itemArea(), PaintedFrame::State::Normal);  // a field keeps its colour
    }
    if (changed && w.enabled) actions_.push_back(UiAction{UiAction::Kind::Type, w.id, buffer.data(), 0});
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
}

void SceneRenderer::drawCheckBox(const ui::Widget& w, float x, float y) {
    ImFont* f = font(w.bold, w.fontSize);
    ImGui::PushFont(f);
    ImGui::SetWindowFontScale(w.fontSize / (f->FontSize * f->Scale));
    const float box = std::min(std::max(w.h, w.fontSize), w.fontSize + 8);
    const float padY = std::max(1.f, (box - w.fontSize) / 2);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(padY, padY));
    ImGui::PushStyleColor(ImGuiCol_Text, toColor(w.color));
    ImGui::SetCursorScreenPos(ImVec2(x, y + std::max(0.f, (w.h - box) / 2)));
    bool v = w.checked;
    bool changed = false;
    {
        ItemId scope(w);
        DisabledLook dim(!w.enabled);
        PaintedFrame frame(ImGui::GetWindowDrawList());
        changed = ImGui::Checkbox(itemLabel(w, w.text).c_str(), &v);
        const ImVec2 at = ImGui::GetItemRectMin();
        const float side = ImGui::GetFrameHeight();
        const bool hovered = ImGui::IsItemHovered();
        frame.paint(painter_, {at.x, at.y, at.x + side, at.y + side},
                    hovered && ImGui::IsItemActive() ? PaintedFrame::State::Active
                    : hovered                        ? PaintedFrame::State::Hovered
                                                     : PaintedFrame::State::Normal);
    }
    if (changed && w.enabled) actions_.push_back(UiAction{UiAction::Kind::Toggle, w.id, {}, 0});
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
}

void SceneRenderer::drawImage(const std::string& path, float x, float y, float w, float h, bool keepAspect,
                              float alpha, bool cover) {
    if (w <= 0 || h <= 0 || path.empty()) return;
    const Textures::Entry& t = textures_.get(path);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int a = static_cast<int>(std::lround(255 * std::clamp(alpha, 0.f, 1.f)));
    if (t.placeholder) {
        // A checker reads as "missing" at any size.
        const float cell = 12;
        painter_.box(dl, {x, y, x + w, y + h}, {IM_COL32(40, 40, 40, a)});
        for (float cy = 0; cy < h; cy += cell) {
            for (float cx = 0; cx < w; cx += cell) {
                if (static_cast<int>(cx / cell + cy / cell) % 2) continue;
                painter_.box(dl, {x + cx, y + cy, x + std::min(w, cx + cell), y + std::min(h, cy + cell)},
                             {IM_COL32(230, 0, 200, a)});
            }
        }
        return;
    }
    float dw = w, dh = h;
    if ((keepAspect || cover) && t.width > 0 && t.height > 0) {
        const float across = w / static_cast<float>(t.width), down = h / static_cast<float>(t.height);
        const float s = cover ? std::max(across, down) : std::min(across, down);
        dw = static_cast<float>(t.width) * s;
        dh = static_cast<float>(t.height) * s;
    }
    const float ix = x + (w - dw) / 2, iy = y + (h - dh) / 2;
    // A covering picture larger than its box is cut to the box: round shapes stay round.
    if (cover) dl->PushClipRect(ImVec2(x, y), ImVec2(x + w, y + h), true);
    painter_.image(dl, path, {ix, iy, ix + dw, iy + dh}, alpha);
    if (cover) dl->PopClipRect();
}

void SceneRenderer::drawFocusRing(const ui::Widget& w) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float x = w.absX(), y = w.absY();
    // Two lines just outside the widget, so it reads on any face and hides nothing of it.
    for (float grow : {2.f, 3.f}) {
        painter_.box(dl, {x - grow, y - grow, x + w.w + grow, y + w.h + grow},
                     {0, theme::accent, theme::buttonRounding + grow});
    }
}

void SceneRenderer::drawTip(const Area& anchor, const std::string& text, float canvasW, float canvasH) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImFont* f = font(false, tipFontSize);
    const float pad = 7;
    std::vector<TextLine> lines;
    layoutText(f, tipFontSize, text, tipWidth, lines);
    float textW = 0;
    for (const TextLine& l : lines) textW = std::max(textW, l.width);
    const float textH = linesHeight(lines.size(), tipFontSize);
    const float boxW = textW + 2 * pad, boxH = textH + 2 * pad;
    // Below the widget, else above it; always inside the canvas.
    float bx = std::clamp(anchor.x0, 4.f, std::max(4.f, canvasW - boxW - 4));
    float by = anchor.y1 + 6;
    if (by + boxH > canvasH - 4) by = std::max(4.f, anchor.y0 - boxH - 6);
    const Area face{bx, by, bx + boxW, by + boxH};
    painter_.box(dl, {face.x0, face.y0 + 2, face.x1, face.y1 + 2}, {theme::buttonShadow, 0, 5});
    painter_.box(dl, face, {theme::rgba(48, 54, 70), 0, 5});
    drawLines(dl, f, tipFontSize, text.data(), lines, bx + pad, by + pad, textW, textH, 0, false,
              theme::rgba(250, 251, 255));
}

}  // namespace qv::platform
