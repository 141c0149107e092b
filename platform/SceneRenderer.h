#pragma once
// Draws any scene of the toolkit model with Dear ImGui on an SDL_Renderer. The logical canvas is
// stretched to the output and ImGui works in logical units, so pointer positions are mapped back
// to the canvas. What the player does while a frame is drawn is only recorded; dispatch() hands it
// to the scene afterwards, so no widget changes while it is being drawn.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Painter.h"
#include "platform/TextLayout.h"
#include "platform/Textures.h"
#include "ui/Scene.h"

struct ImGuiContext;
struct ImFont;
struct ImDrawList;

namespace qv::platform {

struct ImVec4Pod {
    float x, y, z, w;
};

// Where a widget's text lands on the canvas as the renderer draws it: its lines after any
// wrapping, shrinking or cutting, the size they got, and the area their glyph boxes cover.
struct TextExtent {
    Area ink;
    float size = 0;
    bool cut = false;
    std::vector<std::string> lines;
};

struct ImVec2Pod {
    float x = 0, y = 0;
};

// One thing the player did to a widget, replayed through the scene's own input path.
struct UiAction {
    enum class Kind { Press, Type, Slide, Toggle, Focus, Scroll };
    Kind kind = Kind::Press;
    std::string target;
    std::string text;
    double value = 0;   // a slider's value; how far down a scroll goes
    double across = 0;  // how far right a scroll goes
    friend bool operator==(const UiAction&, const UiAction&) = default;
};

// A pointer given by the caller, in the pointer space of FrameInput.
struct Pointer {
    float x = 0, y = 0;
    bool down = false;
};

struct FrameInput {
    int pixelWidth = 1024;
    int pixelHeight = 600;
    // The space pointer positions are measured in (a window's own units, which may differ from
    // its pixels); 0 means pixels.
    float pointerSpaceWidth = 0;
    float pointerSpaceHeight = 0;
    // Keep the pointer and keys the ImGui platform backend has already fed this frame.
    bool backendInput = false;
    // Otherwise the pointer to use, if any, text typed this frame and notches of the wheel (up
    // positive), with Shift held or not.
    std::optional<Pointer> pointer;
    std::string typed;
    float wheel = 0;
    bool shift = false;
    // With the backend's input: whether any came since the last frame. A frame after none shows
    // no new hover or press, so a software frame may redraw only what the scene changed.
    bool freshInput = true;
};

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, const std::string& assetRoot);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    ImGuiContext* context() const { return context_; }
    Textures& textures() { return textures_; }
    // See Painter::setFramePixels.
    void setFramePixels(std::function<FramePixels()> source) { painter_.setFramePixels(std::move(source)); }

    // Draws the front screen and every open pop-up into the renderer's current target. The caller
    // presents it. Input is taken by the topmost window only.
    void frame(const ui::Scene& scene, const FrameInput& frameIn);
    // Bakes the fonts a frame of the scene at that pixel size needs and puts them in their
    // texture, as the frame would: a one-off frame does it before its target is made, so the two
    // large pictures are never made at the same moment.
    void prepareFonts(const ui::Scene& scene, int pixelWidth, int pixelHeight);
    // While the scene stands idle at that pixel size: gets the fonts and pictures of the screen the
    // front one most likely opens next (ui::Scene::comingScreen) ready, in about `seconds` a
    // call, so that screen's first frame has little more to do than draw. Nothing before the
    // first frame or while the last is still being made (see settling); true while work is left.
    // `still`: nothing has moved for a while, so a step longer than a slice may be taken too (a
    // texture too large to make within one, about 30 ms at 4K).
    bool prepare(const ui::Scene& scene, int pixelWidth, int pixelHeight, double seconds, bool still = false);
    // Whether the fonts can show a character, in both weights: baked already or baked as soon as
    // a text shows it.
    bool hasGlyph(unsigned codepoint) const;
    // Where the widget's text lands, measured with the fonts of the last frame; none before the
    // first frame and for a widget that shows no text of its own (fields, sliders, pictures).
    std::optional<TextExtent> textExtent(const ui::Widget& w) const;
    // The input of the last frame, not yet handed over.
    const std::vector<UiAction>& pendingActions() const { return actions_; }
    // Whether the last frame was not yet the exact picture (pictures or fonts at a new size are
    // still being made): another frame is wanted.
    bool settling() const { return textures_.busy() || fontsWaiting_; }
    // Whether the last frame drew again only the parts that changed (software, large sizes).
    bool lastFramePartial() const { return lastPartial_; }
    // Hands the last frame's input to the scene, in order. A press may rebuild any window, so
    // nothing recorded after it is applied.
    void dispatch(ui::Scene& scene);

  private:
    ImFont* font(bool bold, float size) const;
    void uploadFonts();
    void ensureFonts(const std::vector<ui::Window*>& windows, float scale, const FrameInput* input = nullptr);
    // Notes the characters of the texts, and of what is typed this frame, that are not baked yet.
    void collectGlyphs(const ui::Widget& w);
    void collectGlyphs(const char* text, std::size_t size);
    void collectTyped(const FrameInput& input);
    void collectFittedKeys(const ui::Widget& w, std::vector<int>& keys);
    // The visible widgets of the tree that show a picture.
    void collectPictures(const ui::Widget& w);
    std::vector<const ui::Widget*> pictures_;
    float preparedScale_ = 0;  // the scale prepare() last baked at, and how often
    int preparedBakes_ = 0;
    // Bakes the fonts of fontKeys_ and those baked before, at `bake` pixels per unit.
    void bakeFonts(float bake);
    // The first window to draw: those under it come from the layer of the last frames.
    std::size_t layerFirst(const std::vector<ui::Window*>& windows, const FrameInput& frameIn, float cw,
                           float ch);
    void drawWindow(const ui::Window& window, bool takesInput, float canvasW, float canvasH, bool recordParts,
                    const std::optional<ui::Rect>& clip);
    // Whether a screen's first widget is an opaque picture over the whole canvas: the screen's
    // own colour under it would never be seen (at 4K, filling it costs milliseconds).
    bool backdropHides(const ui::Widget& root, float canvasW, float canvasH);
    // Where a pop-up larger than the room stands in it, drawn along its right and bottom edges.
    void drawScrollBars(const ui::Widget& root, const ui::Rect& clip);
    void drawWidget(const ui::Widget& w, float originX, float originY);
    void drawPanel(const ui::Widget& w, float x, float y);
    void drawLabel(const ui::Widget& w, float x, float y);
    void drawChart(const ui::Widget& w, float x, float y);
    void drawButton(const ui::Widget& w, float x, float y);
    // A widget's text laid out in its box as drawLabel and drawButton draw it.
    struct PlacedText {
        ImFont* font = nullptr;
        FittedText fitted;
        float x = 0, y = 0, w = 0, h = 0;
        float alignH = 0;  // 0 from the left edge, 0.5 centred, 1 to the right edge
        bool centreV = false;
    };
    bool placeText(const ui::Widget& w, float x, float y, PlacedText& out) const;
    // Placed text, unless the windows above hide it.
    void drawText(ImDrawList* dl, const PlacedText& p, const std::string& text, unsigned color);
    // Moves every glyph of the frame onto whole output pixels.
    void snapText(ImDrawList* dl, float sx, float sy);
    void drawSlider(const ui::Widget& w, float x, float y);
    void drawTextField(const ui::Widget& w, float x, float y);
    void drawCheckBox(const ui::Widget& w, float x, float y);
    void drawImage(const std::string& path, float x, float y, float w, float h, bool keepAspect,
                   float alpha = 1, bool cover = false);
    // Over every window: the ring around the widget the keyboard is on, and the tip shown.
    void drawFocusRing(const ui::Widget& w);
    void drawTip(const Area& anchor, const std::string& text, float canvasW, float canvasH);

    SDL_Renderer* renderer_;
    ImGuiContext* context_ = nullptr;
    Textures textures_;
    Painter painter_;
    std::vector<unsigned char> regularTtf_, boldTtf_;
    // Baked fonts by (size in half units) * 2 + bold.
    std::map<int, ImFont*> fonts_;
    // By code point up to the last the fonts can show: whether both files have it, and whether
    // the fonts carry it. Only Basic Latin and what the texts shown so far use are baked; a text
    // with another character bakes them all again before it is drawn.
    std::vector<bool> shows_, wanted_;
    bool glyphsGrew_ = false;
    std::vector<std::uint16_t> bakedRanges_;  // as the atlas reads them: first and last, pairs
    float bakeScale_ = 0;
    float lastBake_ = 0;  // the scale the last frame wanted
    bool fontsWaiting_ = false;
    std::vector<UiAction> actions_;
    // Where the pointer was in the last frame, in logical units; whether the frame knew at all.
    std::optional<ImVec2Pod> pointer_;
    bool pointerKnown_ = false;
    // The widget the scene's focus was on in the last frame: a text field it moves to takes the
    // keyboard, one it leaves gives it back.
    const ui::Widget* focus_ = nullptr;
    bool focusMoved_ = false;
    bool keyboardAsked_ = false;
    // Kept between frames so a frame allocates nothing for them.
    std::vector<int> fontKeys_;
    std::vector<Area> covers_;
    std::vector<char> fieldBuffer_;
    std::uint64_t layerLook_ = 0;
    std::uint64_t layerFrame_ = 0;  // the frame the layer was drawn in
    bool layerOpen_ = false;

    // Software frames at large sizes redraw only the parts of the topmost window whose look
    // changed, over the last frame that is still in the target: each direct child of its root
    // with the area it painted.
    struct Part {
        std::uint64_t look = 0;
        Area area;
    };
    // Everything but the topmost window's children: when it is the same, so is the rest.
    std::uint64_t frameKey(const std::vector<ui::Window*>& windows, const FrameInput& frameIn, float cw,
                           float ch, const ui::Scene& scene) const;
    // The areas to draw again, merged into a few; empty when nothing changed.
    void changedAreas(float cw, float ch);
    void paint(const Area& a);
    std::vector<Part> parts_, lastParts_;
    std::vector<Area> dirty_;
    std::vector<ImVec4Pod> clips_;
    std::uint64_t lastKey_ = 0;
    bool lastWhole_ = false;  // the target holds the last frame, whole
    bool lastInput_ = true;
    bool lastPartial_ = false;
    bool recording_ = false;
    Area painted_;
    PlacedText placed_;
    bool drawingTopmost_ = false;
    bool wheelUsed_ = false;  // a slider took this frame's wheel
    // The whole of a text drawn cut short under the pointer this frame, and where it is.
    std::string cutTip_;
    Area cutTipArea_;
};

}  // namespace qv::platform
