#pragma once
// Draws the large plain parts of a frame — boxes with rounded corners and pictures — with
// SDL_Renderer's own fills and copies instead of ImGui's triangles, which a software renderer
// fills pixel by pixel. Each shape is recorded into the ImGui draw list as a callback, so it is
// drawn in the same order as everything ImGui draws around it. Shapes are placed on whole output
// pixels; rounded corners are small pictures made once per look. On a software renderer pictures
// are drawn from copies resampled to the pixel size, and see-through fills from tiles, since SDL
// copies those 1:1 far faster than it scales or blends fills; an accelerated renderer scales and
// fills directly, so it looks as before.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Raster.h"
#include "platform/Textures.h"

struct ImDrawList;
struct ImDrawCmd;
struct ImDrawData;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace qv::platform {

// Colours as ImGui packs them (IM_COL32).
struct BoxStyle {
    std::uint32_t fill = 0;
    std::uint32_t border = 0;  // a one-unit line just inside the edge; transparent for none
    float rounding = 0;        // logical units
    bool roundBottom = true;   // the top corners are rounded whenever rounding is
    // An opaque colour known to lie under the whole box, if any: the see-through fill is then
    // blended with it once, here, instead of with every pixel when drawn.
    std::uint32_t backdrop = 0;
};

// The soft shadow of a box drawn over it with an opaque face: layers of the colour (its alpha is
// that of one layer), each grown by `grow` on every side, all dropped by `drop`.
struct ShadowStyle {
    std::uint32_t color = 0;
    float rounding = 0;  // of the box
    int layers = 0;
    float grow = 0;
    float drop = 0;
};

// A rectangle in logical units; empty when x1 <= x0 or y1 <= y0.
struct Area {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The pixels of the frame a software renderer draws into, where the caller can reach them (an
// offscreen frame, a window's surface): see-through fills are blended there directly.
struct FramePixels {
    std::uint32_t* argb = nullptr;  // 0xAARRGGBB
    std::size_t pitch = 0;          // pixels from one row to the next
    int width = 0, height = 0;
};

class Painter {
  public:
    Painter(SDL_Renderer* renderer, Textures& textures);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool software() const { return software_; }
    // Where to find the frame's pixels, asked at the start of each frame drawn into the
    // renderer's own target; none (the default) leaves all blending to SDL.
    void setFramePixels(std::function<FramePixels()> source) { frameSource_ = std::move(source); }
    // Starts recording a frame drawn at sx, sy pixels per logical unit. Shapes recorded before
    // are forgotten, so this comes after the last frame was drawn.
    void begin(float sx, float sy);

    // Parts of the frame that opaque shapes drawn later will hide (the faces of the windows above
    // the one being drawn): what falls inside them is skipped, until the next call.
    void cover(const std::vector<Area>& hidden);
    // Whether an area lies wholly in a part set by cover(), so drawing it can be skipped.
    bool covered(const Area& a) const;

    // A filled box. `covered` is a part that something opaque drawn later hides: it is skipped.
    void box(ImDrawList* dl, const Area& a, const BoxStyle& style, const Area& covered = {});
    // The shadow of a box whose face, opaque, is drawn over it next: what the face hides is skipped.
    void shadow(ImDrawList* dl, const Area& face, const ShadowStyle& style);
    // The picture at `path` stretched over the area, faded by alpha.
    void image(ImDrawList* dl, const std::string& path, const Area& a, float alpha = 1);

    // A picture of the whole frame, for what changes seldom (the windows under the topmost one):
    // what is drawn between beginLayer and endLayer goes into it and then onto the frame;
    // showLayer puts what was drawn last time onto the frame again. The frame's pixel size must
    // not change in between. `clear` is the colour under everything, as ImGui packs colours.
    void beginLayer(ImDrawList* dl, int width, int height, std::uint32_t clear);
    void endLayer(ImDrawList* dl);
    void showLayer(ImDrawList* dl);
    bool hasLayer(int width, int height) const;
    // Whether the first thing the draw data draws is one of these shapes, opaque, replacing every
    // pixel of a width x height frame: what was there before (a clear) is then never seen.
    bool opensOpaque(const ImDrawData* data, int width, int height) const;

  private:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool contains(const Rect& r) const {
            return w > 0 && r.x >= x && r.y >= y && r.x + r.w <= x + w && r.y + r.h <= y + h;
        }
    };
    // In a one-off frame, pictures this large (in pixels) are made band by band onto it.
    static constexpr double bandedPixels = 1 << 20;
    // A few windows over each other at most; past that the largest hidden parts are kept.
    static constexpr int maxCovers = 4;
    struct Fill {
        std::uint32_t argb = 0;
        SDL_Texture* tile = nullptr;  // software renderer, see-through colour
    };
    // A run of rows or columns of one colour along a shadow's edge, from its outer end.
    struct Band {
        int from = 0, size = 0;
        Fill fill;
    };
    struct ShadowLook {
        SDL_Texture* corners = nullptr;
        int middle = 0, extent = 0;
        std::vector<Band> top, bottom, left, right;
    };
    enum class Kind { Box, Image, Shadow, LayerBegin, LayerEnd, LayerShow };
    struct Op {
        Painter* painter = nullptr;
        Kind kind = Kind::Box;
        Rect rect;
        Rect holes[maxCovers + 1];
        int holeCount = 0;
        // Boxes
        Fill fill, edge;
        int corner = 0, border = 0;
        SDL_Texture* corners = nullptr;
        // Pictures
        SDL_Texture* texture = nullptr;
        float fx = 0, fy = 0, fw = 0, fh = 0;
        unsigned char alpha = 255;
        bool opaque = false;
        bool cropped = false;  // the top left of a larger texture
        Textures::Unmade unmade;  // rows the texture does not hold yet
        const std::string* path = nullptr;  // made band by band as it is drawn (a one-off frame)
        std::uint32_t clear = 0;  // layers
        const ShadowLook* shadow = nullptr;
    };

    static void run(const ImDrawList* list, const ImDrawCmd* cmd);
    void execute(const Op& op, float clipX0, float clipY0, float clipX1, float clipY1);
    void drawBox(const Op& op);
    // A picture whose texture holds only its first rows so far: the rest stretched.
    void drawUnmade(const Op& op);
    // What of a rectangle shows in the frame's own pixels, inside the clip; and where it starts.
    Rect directPart(const Rect& r) const;
    std::uint32_t* directAt(const Rect& r) const;
    void drawShadow(const Op& op);
    const ShadowLook* shadowLook(const ShadowKey& key);
    void dropLooks();
    void layerOp(const Op& op, float clipX0, float clipY0, float clipX1, float clipY1);
    void copyLayer(const SDL_Rect* clip);
    void fillRect(const Rect& r, const Fill& f, const Rect* holes, int count);
    void fillPiece(const Rect& r, const Fill& f);
    Op& nextOp();
    Rect pixels(const Area& a) const;
    Fill fillOf(std::uint32_t argb);
    SDL_Texture* cornerTexture(const CornerKey& key);
    SDL_Texture* tile(std::uint32_t argb);

    SDL_Renderer* renderer_;
    Textures& textures_;
    bool software_ = false;
    float sx_ = 1, sy_ = 1;
    // Recorded shapes; a deque keeps their addresses while more are added.
    std::deque<Op> ops_;
    std::size_t used_ = 0;
    Rect covers_[maxCovers];
    int coverCount_ = 0;
    std::map<CornerKey, SDL_Texture*> corners_;
    std::map<std::uint32_t, SDL_Texture*> tiles_;
    std::map<ShadowKey, ShadowLook> shadows_;  // their bands use the tiles
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* frameTarget_ = nullptr;
    std::function<FramePixels()> frameSource_;
    FramePixels direct_;  // this frame's pixels, if they can be reached
    Rect clip_;           // of the shape being drawn, in pixels
    int layerW_ = 0, layerH_ = 0;
};

}  // namespace qv::platform
