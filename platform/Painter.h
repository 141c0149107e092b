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
#include <map>
#include <string>

#include "platform/Raster.h"
#include "platform/Textures.h"

struct ImDrawList;
struct ImDrawCmd;
struct SDL_Renderer;
struct SDL_Texture;

namespace qv::platform {

// Colours as ImGui packs them (IM_COL32).
struct BoxStyle {
    std::uint32_t fill = 0;
    std::uint32_t border = 0;  // a one-unit line just inside the edge; transparent for none
    float rounding = 0;        // logical units
    bool roundBottom = true;   // the top corners are rounded whenever rounding is
};

// A rectangle in logical units; empty when x1 <= x0 or y1 <= y0.
struct Area {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

class Painter {
  public:
    Painter(SDL_Renderer* renderer, Textures& textures);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool software() const { return software_; }
    // Starts recording a frame drawn at sx, sy pixels per logical unit. Shapes recorded before
    // are forgotten, so this comes after the last frame was drawn.
    void begin(float sx, float sy);

    // A filled box. `covered` is a part that something opaque drawn later hides: it is skipped.
    void box(ImDrawList* dl, const Area& a, const BoxStyle& style, const Area& covered = {});
    // The picture at `path` stretched over the area, faded by alpha.
    void image(ImDrawList* dl, const std::string& path, const Area& a, float alpha = 1);

  private:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Fill {
        std::uint32_t argb = 0;
        SDL_Texture* tile = nullptr;  // software renderer, see-through colour
    };
    struct Op {
        Painter* painter = nullptr;
        bool isImage = false;
        Rect rect;
        Rect hole;
        // Boxes
        Fill fill, edge;
        int corner = 0, border = 0;
        SDL_Texture* corners = nullptr;
        // Pictures
        SDL_Texture* texture = nullptr;
        float fx = 0, fy = 0, fw = 0, fh = 0;
        unsigned char alpha = 255;
        bool opaque = false;
    };

    static void run(const ImDrawList* list, const ImDrawCmd* cmd);
    void execute(const Op& op, float clipX0, float clipY0, float clipX1, float clipY1);
    void drawBox(const Op& op);
    void fillRect(Rect r, const Fill& f, const Rect& hole);
    void fillPiece(const Rect& r, const Fill& f);
    Op& nextOp();
    Rect pixels(const Area& a) const;
    Fill fillOf(std::uint32_t argb);
    SDL_Texture* cornerTexture(const CornerSpec& spec);
    SDL_Texture* tile(std::uint32_t argb);

    SDL_Renderer* renderer_;
    Textures& textures_;
    bool software_ = false;
    float sx_ = 1, sy_ = 1;
    // Recorded shapes; a deque keeps their addresses while more are added.
    std::deque<Op> ops_;
    std::size_t used_ = 0;
    std::map<CornerSpec, SDL_Texture*> corners_;
    std::map<std::uint32_t, SDL_Texture*> tiles_;
};

}  // namespace qv::platform
