/*
 * Turns boxes, shadows and pictures into SDL fills and copies that run in the middle of ImGui's
 * own drawing. Work falls into two phases: box(), shadow(), image() and the layer calls record an
 * Op and add a callback pointing at it; later, while the draw data is rendered, run() hands that
 * Op to execute() or layerOp(). begin() opens a frame: it reuses the Ops, notes the render target
 * and may drop cached textures, so the previous draw data must be finished with by then. Parts set
 * by cover() are copied into box and shadow Ops as holes, which fillRect() cuts out at drawing
 * time.
 */
#include "platform/Painter.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace qv::platform {

namespace {

// IM_COL32 keeps red in the low byte; pictures here are 0xAARRGGBB.
std::uint32_t argbOf(std::uint32_t imColor) {
    // Red and blue swap places while alpha and green stay: 0xFF112233 from ImGui has red 0x33 and
    // becomes 0xFF332211.
    const std::uint32_t r = imColor & 255, g = (imColor >> 8) & 255, b = (imColor >> 16) & 255;
    return (imColor & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

unsigned char alphaOf(std::uint32_t argb) {
    return static_cast<unsigned char>(argb >> 24);
}

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
int roundToPixel(float v) {
    return static_cast<int>(std::lround(v));
}

// Sizes of the caches of looks; past them every look is made anew, which a frame hardly notices.
constexpr std::size_t maxCorners = 512;
// The limits are checked in begin(), not on insertion, so one frame may go past them; textures its
// Ops point at must outlive the recording.
constexpr std::size_t maxTiles = 128;
constexpr int tileSide = 128;

}  // namespace

// The software flag steers most choices below: tiles for see-through fills, resampled pictures and
// direct pixel access. If SDL cannot describe the renderer, it counts as accelerated.
Painter::Painter(SDL_Renderer* renderer, Textures& textures) : renderer_(renderer), textures_(textures) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Has to run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
// textures itself.
Painter::~Painter() {
    dropLooks();
    if (layer_) SDL_DestroyTexture(layer_);
}

// The three caches go together: the bands of a shadow look hold pointers to textures owned by
// tiles_, so clearing the tiles alone would leave them dangling.
void Painter::dropLooks() {
    for (auto& [key, t] : corners_) SDL_DestroyTexture(t);
    corners_.clear();
    for (auto& [color, t] : tiles_) SDL_DestroyTexture(t);
    tiles_.clear();
    for (auto& [key, look] : shadows_) SDL_DestroyTexture(look.corners);
    shadows_.clear();
}

void Painter::begin(float sx, float sy) {
    sx_ = sx;
    sy_ = sy;
    // The Ops stay allocated in the deque and are handed out again from the first, so pointers
    // held by old draw data now lead to new shapes.
    used_ = 0;
    coverCount_ = 0;
    // Where the frame goes: the window, or a texture of an offscreen frame.
    frameTarget_ = SDL_GetRenderTarget(renderer_);
    // Direct access is for a frame drawn into the renderer's own target. With a texture as target,
    // the pixels from frameSource_ would not be the ones being drawn.
    direct_ = software_ && !frameTarget_ && frameSource_ ? frameSource_() : FramePixels{};
    // Nothing recorded refers to these any more, so this is the moment to let them go.
    if (corners_.size() > maxCorners || tiles_.size() > maxTiles) dropLooks();
}

// Affects shapes recorded from here on: box() and shadow() copy the parts into their Op, so a
// later call leaves recorded shapes as they were.
void Painter::cover(const std::vector<Area>& hidden) {
    coverCount_ = 0;
    for (const Area& a : hidden) {
        const Rect r = pixels(a);
        if (a.empty() || r.w <= 0 || r.h <= 0) continue;
        if (coverCount_ < maxCovers) {
            covers_[coverCount_++] = r;
            continue;
        }
        // With the table full, the smallest part makes way if the new one is larger. With areas
        // 100, 200, 300 and 400 kept, 250 replaces the 100, while 50 is ignored.
        Rect* smallest = std::min_element(covers_, covers_ + maxCovers, [](const Rect& p, const Rect& q) {
            return static_cast<long>(p.w) * p.h < static_cast<long>(q.w) * q.h;
        });
        if (static_cast<long>(smallest->w) * smallest->h < static_cast<long>(r.w) * r.h) *smallest = r;
    }
}

bool Painter::covered(const Area& a) const {
    const Rect r = pixels(a);
    // The area must fit inside a single part; one hidden by two parts side by side still counts as
    // visible, which costs drawing time but does not lose pixels.
    return std::any_of(covers_, covers_ + coverCount_, [&r](const Rect& c) { return c.contains(r); });
}

Painter::Op& Painter::nextOp() {
    if (used_ == ops_.size()) ops_.emplace_back();
    Op& op = ops_[used_++];
    // Wipes what an earlier frame left in a reused Op. The defaults matter: kind is Box, which
    // box() relies on, and the texture pointers are null.
    op = Op{};
    op.painter = this;
    return op;
}

// Edges are rounded, not sizes, so areas that touch in logical units touch in pixels too. At scale
// 1.5, 0 to 1 becomes pixels 0 to 2 and 1 to 2 becomes 2 to 3: widths 2 and 1, without gap or
// overlap.
Painter::Rect Painter::pixels(const Area& a) const {
    const int x0 = roundToPixel(a.x0 * sx_), y0 = roundToPixel(a.y0 * sy_);
    return {x0, y0, roundToPixel(a.x1 * sx_) - x0, roundToPixel(a.y1 * sy_) - y0};
}

Painter::Fill Painter::fillOf(std::uint32_t argb) {
    Fill f{argb, nullptr};
    const unsigned char a = alphaOf(argb);
    // Opaque and fully transparent colours get no tile: the first is a plain fill and the second
    // is skipped by fillRect().
    if (software_ && a > 0 && a < 255) f.tile = tile(argb);
    return f;
}

SDL_Texture* Painter::tile(std::uint32_t argb) {
    if (auto it = tiles_.find(argb); it != tiles_.end()) return it->second;
    Pixels p;
    p.width = p.height = tileSide;
    p.argb.assign(static_cast<std::size_t>(tileSide) * tileSide, argb);
    SDL_Texture* t = Textures::upload(renderer_, p);
    // A failed upload is not remembered, so the next request tries again; until then fillPiece()
    // falls back to SDL's blended fill.
    if (t) tiles_.emplace(argb, t);
    return t;
}

SDL_Texture* Painter::cornerTexture(const CornerKey& key) {
    if (auto it = corners_.find(key); it != corners_.end()) return it->second;
    SDL_Texture* t = Textures::upload(renderer_, cornerPixels(key));
    if (t) corners_.emplace(key, t);
    return t;
}

void Painter::box(ImDrawList* dl, const Area& a, const BoxStyle& style, const Area& covered) {
    const Rect r = pixels(a);
    if (r.w <= 0 || r.h <= 0) return;
    std::uint32_t fill = argbOf(style.fill), line = argbOf(style.border);
    // With an opaque colour known to lie below, the blend is done once here and the shape becomes
    // opaque, which spares it the tiles and the blending. The default backdrop of 0 has alpha 0
    // and turns this off.
    if (const std::uint32_t under = argbOf(style.backdrop); alphaOf(under) == 255) {
        fill = compose(fill, under);
        if (alphaOf(line) > 0) line = compose(line, under);
    }
    const bool bordered = alphaOf(line) > 0;
    if (alphaOf(fill) == 0 && !bordered) return;
    const float unit = std::min(sx_, sy_);
    const float radius = std::max(0.f, style.rounding * unit);
    // The line is at least one pixel wide at small scales: a unit of 0.4 rounds to 0 and is raised
    // to 1, while 1.5 gives 2.
    int border = bordered ? std::max(1, roundToPixel(unit)) : 0;
    // Corner squares must hold both the curve and the line, yet may not overlap, hence the cap at
    // half the shorter side. A 10 x 6 box with radius 8 gets corners of 3 pixels.
    const int corner =
        std::min(std::min(r.w, r.h) / 2, std::max(static_cast<int>(std::ceil(radius)), border));
    border = std::min(border, corner);

    // Checked before nextOp(), so a wholly hidden box leaves neither an Op nor a callback.
    if (std::any_of(covers_, covers_ + coverCount_, [&r](const Rect& c) { return c.contains(r); })) return;
    Op& op = nextOp();
    op.rect = r;
    // The array has one place more than maxCovers, which is what leaves room for the caller's own
    // covered part when all four covers are in use.
    std::copy(covers_, covers_ + coverCount_, op.holes);
    op.holeCount = coverCount_;
    if (!covered.empty()) op.holes[op.holeCount++] = pixels(covered);
    op.corner = corner;
    op.border = border;
    op.fill = fillOf(fill);
    // The line is drawn over the fill, so its pixels show both, as one colour.
    op.edge = bordered ? fillOf(compose(line, fill)) : op.fill;
    if (corner == 0 && bordered) op.fill = op.edge;  // too thin to have an inside
    if (corner > 0) {
        // The key holds final pixel sizes and colours already blended with the backdrop, so boxes
        // that end up looking alike share one picture whatever their size.
        op.corners = cornerTexture(CornerKey{corner, std::min(radius, static_cast<float>(corner)), border,
                                             style.roundBottom, fill, op.edge.argb});
    }
    // ImGui keeps just the address, which stays valid because a deque does not move its elements
    // when it grows at the end.
    dl->AddCallback(&Painter::run, &op);
}

// Makes a shadow's look once per key: a picture for the four corners, plus colour bands for the
// edges, which can then be drawn at whatever length the face needs. Returns null if the upload
// fails, and shadow() then draws layer by layer.
const Painter::ShadowLook* Painter::shadowLook(const ShadowKey& key) {
    if (auto it = shadows_.find(key); it != shadows_.end()) return &it->second;
    const Pixels p = shadowPixels(key);
    ShadowLook look;
    look.corners = Textures::upload(renderer_, p);
    if (!look.corners) return nullptr;
    look.middle = key.middle;
    look.extent = key.extent;
    // The picture shows the shadow of a small face 2 * middle wide with extent pixels around it.
    // With extent 7 and middle 11 the face ends at far = 29, and the picture is 36 wide.
    const int e = key.extent, m = key.middle, far = e + 2 * m;
    const auto at = [&p](int x, int y) {
        return p.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                      static_cast<std::size_t>(x)];
    };
    // Rows or columns of the same colour make one band.
    const auto bands = [this](std::vector<Band>& out, int count, const auto& colour) {
        // Colours A, A, B become a band of size 2 at 0 and one of size 1 at 2, so an edge takes
        // fewer fills. Fully transparent runs are left out.
        for (int i = 0; i < count;) {
            int j = i + 1;
            while (j < count && colour(j) == colour(i)) ++j;
            if (alphaOf(colour(i)) > 0) out.push_back({i, j - i, fillOf(colour(i))});
            i = j;
        }
    };
    // Samples run through the centre of the small face, beyond the reach of the rounded corners,
    // where the colour no longer changes along the edge.
    bands(look.top, e, [&](int i) { return at(e + m, i); });
    bands(look.bottom, e, [&](int i) { return at(e + m, far + i); });
    bands(look.left, e, [&](int i) { return at(i, e + m); });
    bands(look.right, e, [&](int i) { return at(far + i, e + m); });
    // Map nodes keep their address, so Ops can hold this pointer until dropLooks() empties the
    // map.
    return &shadows_.emplace(key, std::move(look)).first->second;
}

void Painter::shadow(ImDrawList* dl, const Area& face, const ShadowStyle& style) {
    const Rect r = pixels(face);
    const float unit = std::min(sx_, sy_);
    const float rounding = style.rounding * unit, grow = style.grow * unit, drop = style.drop * unit;
    // Sizes are rounded up with a pixel to spare, and the drop counts whichever way it points.
    // Rounding 8 and drop 2 give a middle of 11; four layers growing by 1 with that drop give an
    // extent of 7.
    ShadowKey key{static_cast<int>(std::ceil(rounding + std::fabs(drop))) + 1,
                  static_cast<int>(std::ceil(grow * static_cast<float>(style.layers) + std::fabs(drop))) + 1,
                  rounding,
                  style.layers,
                  grow,
                  drop,
                  argbOf(style.color)};
    // The face must hold two corner pieces side by side, 22 pixels for a middle of 11; otherwise
    // they would overlap and the see-through colour would be blended twice.
    const ShadowLook* look = r.w >= 2 * key.middle && r.h >= 2 * key.middle ? shadowLook(key) : nullptr;
    if (!look) {
        // Too small for corners and edges of its own: the layers one by one.
        for (int i = style.layers; i >= 1; --i) {
            // From the largest layer to the smallest, with the rounding growing by the same amount
            // as the sides so that the curves stay concentric.
            const float g = static_cast<float>(i) * style.grow;
            box(dl, {face.x0 - g, face.y0 - g + style.drop, face.x1 + g, face.y1 + g + style.drop},
                {style.color, 0, style.rounding + g});
        }
        return;
    }
    Op& op = nextOp();
    op.kind = Kind::Shadow;
    op.rect = r;
    op.shadow = look;
    std::copy(covers_, covers_ + coverCount_, op.holes);
    op.holeCount = coverCount_;
    dl->AddCallback(&Painter::run, &op);
}

// Chooses how the picture will be drawn and leaves the drawing to execute(). Nothing is recorded
// for a placeholder, an area without pixels or one wholly inside a cover; a partly hidden picture
// is drawn whole, as no holes are stored.
void Painter::image(ImDrawList* dl, const std::string& path, const Area& a, float alpha) {
    const Rect r = pixels(a);
    if (r.w <= 0 || r.h <= 0) return;
    if (std::any_of(covers_, covers_ + coverCount_, [&r](const Rect& c) { return c.contains(r); })) return;
    const Textures::Entry& e = textures_.get(path);
    if (e.placeholder) return;
    Op& op = nextOp();
    op.kind = Kind::Image;
    op.rect = r;
    // Values outside 0 to 1 are clamped first; 0.5 gives 127.5, rounded to 128.
    op.alpha = static_cast<unsigned char>(std::lround(255 * std::clamp(alpha, 0.f, 1.f)));
    op.opaque = e.opaque;
    // The size limit is 1048576 pixels, which 1024 x 1024 just reaches. A picture shown at its own
    // size takes the other way. The Op keeps a pointer to the caller's string, which must
    // therefore live until the frame has been drawn.
    if (software_ && textures_.oneOff() && static_cast<double>(r.w) * r.h >= bandedPixels &&
        (r.w != e.width || r.h != e.height)) {
        // Drawn once: made band by band onto the frame as it is drawn, not kept.
        op.path = &path;
    } else if (software_) {
        // A picture not yet made at this size is stretched straight into the frame, where the
        // frame can be reached: one pass over those pixels instead of two, and no blending by SDL.
        const bool direct = direct_.argb && op.alpha == 255;
        // Rows may be left unmade only at full alpha, since stretchPart() is not given a fade.
        op.texture = textures_.scaled(path, r.w, r.h, &op.cropped, direct ? &op.unmade : nullptr);
    } else {
        // Here the exact, unrounded position is kept for SDL_RenderCopyF; the rounded rectangle
        // has served the tests above.
        op.texture = textures_.level(path, r.w, r.h);
        op.fx = a.x0 * sx_;
        op.fy = a.y0 * sy_;
        op.fw = (a.x1 - a.x0) * sx_;
        op.fh = (a.y1 - a.y0) * sy_;
    }
    // Nothing can be drawn, so the Op goes back to the pool. This works because it is the last one
    // taken and no callback points at it yet.
    if (!op.texture && !op.path && !op.unmade.source) {
        --used_;
        return;
    }
    dl->AddCallback(&Painter::run, &op);
}

bool Painter::hasLayer(int width, int height) const {
    return layer_ && layerW_ == width && layerH_ == height;
}

// Looks at the very first command alone and answers false in doubt, since a wrong true would let
// old pixels show through. Boxes with corners or a border count as not opaque, even where their
// colours are.
bool Painter::opensOpaque(const ImDrawData* data, int width, int height) const {
    if (!data || data->CmdListsCount < 1 || data->CmdLists[0]->CmdBuffer.Size < 1) return false;
    const ImDrawCmd& cmd = data->CmdLists[0]->CmdBuffer[0];
    // The callback is compared before the cast, because the user data of some other callback need
    // not be an Op.
    if (cmd.UserCallback != &Painter::run || !cmd.UserCallbackData) return false;
    const Op& op = *static_cast<const Op*>(cmd.UserCallbackData);
    if (op.painter != this || op.holeCount != 0) return false;
    // Clipped as execute() clips it.
    if (std::floor(cmd.ClipRect.x * sx_) > 0 || std::floor(cmd.ClipRect.y * sy_) > 0 ||
        std::ceil(cmd.ClipRect.z * sx_) < static_cast<float>(width) ||
        std::ceil(cmd.ClipRect.w * sy_) < static_cast<float>(height))
        return false;
    const Rect& r = op.rect;
    if (r.x > 0 || r.y > 0 || r.x + r.w < width || r.y + r.h < height) return false;
    switch (op.kind) {
        case Kind::Image:
            // Copied without blending: every pixel replaced, whatever its alpha.
            return (op.texture || op.unmade.source) && !op.path && op.opaque && op.alpha == 255;
        case Kind::Box:
            return op.corner == 0 && op.border == 0 && alphaOf(op.fill.argb) == 255;
        default:
            return false;
    }
}

void Painter::beginLayer(ImDrawList* dl, int width, int height, std::uint32_t clear) {
    // A layer of the right size is kept along with its contents. If a new one cannot be made, the
    // size stays 0, hasLayer() says no and layerOp() does nothing.
    if (!hasLayer(width, height)) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        layerW_ = layer_ ? width : 0;
        layerH_ = layer_ ? height : 0;
    }
    Op& op = nextOp();
    op.kind = Kind::LayerBegin;
    op.clear = clear;
    dl->AddCallback(&Painter::run, &op);
}

void Painter::endLayer(ImDrawList* dl) {
    nextOp().kind = Kind::LayerEnd;
    // Points at the Op that nextOp() has just handed out.
    dl->AddCallback(&Painter::run, &ops_[used_ - 1]);
}

void Painter::showLayer(ImDrawList* dl) {
    nextOp().kind = Kind::LayerShow;
    dl->AddCallback(&Painter::run, &ops_[used_ - 1]);
}

void Painter::layerOp(const Op& op, float clipX0, float clipY0, float clipX1, float clipY1) {
    if (!layer_) return;  // could not be made: everything went straight onto the frame
    switch (op.kind) {
        case Kind::LayerBegin: {
            // A new target starts at scale 1; ImGui's geometry that follows is in logical units.
            float scaleX = 1, scaleY = 1;
            SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
            SDL_SetRenderTarget(renderer_, layer_);
            SDL_RenderSetScale(renderer_, scaleX, scaleY);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            // This colour is still in ImGui's order, red in the low byte, unlike the converted
            // colours elsewhere. Alpha is forced to 255 so that the layer starts opaque.
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(op.clear & 255),
                                   static_cast<Uint8>((op.clear >> 8) & 255),
                                   static_cast<Uint8>((op.clear >> 16) & 255), 255);
            SDL_RenderClear(renderer_);
            break;
        }
        case Kind::LayerEnd: {
            // A texture target starts at scale 1 too; the geometry that follows is in logical units.
            float scaleX = 1, scaleY = 1;
            SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
            // Returns to the target noted by begin(), so recording and drawing must happen with
            // the same target in force.
            SDL_SetRenderTarget(renderer_, frameTarget_);
            SDL_RenderSetScale(renderer_, scaleX, scaleY);
            copyLayer(nullptr);
            break;
        }
        default: {
            // Only what the frame draws again: the rest of the target already shows the layer.
            const int cx0 = static_cast<int>(std::floor(clipX0 * sx_)), cy0 = static_cast<int>(std::floor(clipY0 * sy_));
            const SDL_Rect clip{cx0, cy0, static_cast<int>(std::ceil(clipX1 * sx_)) - cx0,
                                static_cast<int>(std::ceil(clipY1 * sy_)) - cy0};
            copyLayer(&clip);
            break;
        }
    }
}

// Puts the layer on the current target pixel for pixel, replacing what is there. The scale is set
// to 1 for the copy and restored after it, as ImGui geometry that follows counts in logical units.
void Painter::copyLayer(const SDL_Rect* clip) {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    if (clip) {
        // The part of the layer under the clip, copied 1:1.
        SDL_Rect part{std::max(0, clip->x), std::max(0, clip->y), 0, 0};
        // Source and destination are the same rectangle, cut to the layer. A clip from x = -3 with
        // width 10 becomes x = 0 with width 7.
        part.w = std::min(layerW_, clip->x + clip->w) - part.x;
        part.h = std::min(layerH_, clip->y + clip->h) - part.y;
        if (part.w > 0 && part.h > 0) SDL_RenderCopy(renderer_, layer_, &part, &part);
    } else {
        // 1:1 at the top left: the frame's target may be larger than the frame.
        const SDL_Rect whole{0, 0, layerW_, layerH_};
        SDL_RenderCopy(renderer_, layer_, nullptr, &whole);
    }
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
}

// ImGui calls a plain function without an object, so the Op carries its painter. Layer kinds go
// their own way because they switch targets, while execute() draws one shape under a clip.
void Painter::run(const ImDrawList*, const ImDrawCmd* cmd) {
    const Op& op = *static_cast<const Op*>(cmd->UserCallbackData);
    if (op.kind != Kind::Box && op.kind != Kind::Image && op.kind != Kind::Shadow) {
        op.painter->layerOp(op, cmd->ClipRect.x, cmd->ClipRect.y, cmd->ClipRect.z, cmd->ClipRect.w);
        return;
    }
    op.painter->execute(op, cmd->ClipRect.x, cmd->ClipRect.y, cmd->ClipRect.z, cmd->ClipRect.w);
}

void Painter::execute(const Op& op, float clipX0, float clipY0, float clipX1, float clipY1) {
    // ImGui's geometry is drawn at the logical scale; these shapes are placed on pixels.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderSetScale(renderer_, 1, 1);
    // The clip is rounded outwards so that partly covered pixels are included: at scale 1.5, 1 to
    // 3 becomes pixels 1 to 5.
    const int cx0 = static_cast<int>(std::floor(clipX0 * sx_)),
              cy0 = static_cast<int>(std::floor(clipY0 * sy_));
    const SDL_Rect clip{cx0, cy0, static_cast<int>(std::ceil(clipX1 * sx_)) - cx0,
                        static_cast<int>(std::ceil(clipY1 * sy_)) - cy0};
    SDL_RenderSetClipRect(renderer_, &clip);
    // SDL's clip does not hold for pixels written directly, so directPart() applies this copy
    // instead.
    clip_ = {clip.x, clip.y, clip.w, clip.h};
    if (op.kind == Kind::Image) {
        if (op.texture) {
            // SDL stores blend mode and alpha on the texture, so both are set before the copy;
            // otherwise values from an earlier use would carry over.
            SDL_SetTextureBlendMode(op.texture,
                                    op.opaque && op.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureAlphaMod(op.texture, op.alpha);
        }
        if (op.path) {
            const SDL_BlendMode mode = op.opaque && op.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            // Bands arrive with their first row and row count. Just the used part of the band
            // texture is copied, placed that many rows below the top of the picture.
            textures_.bands(*op.path, op.rect.w, op.rect.h, [&](SDL_Texture* band, int first, int rows) {
                SDL_SetTextureBlendMode(band, mode);
                SDL_SetTextureAlphaMod(band, op.alpha);
                const SDL_Rect src{0, 0, op.rect.w, rows};
                const SDL_Rect dst{op.rect.x, op.rect.y + first, op.rect.w, rows};
                SDL_RenderCopy(renderer_, band, &src, &dst);
            });
        } else if (software_ && op.unmade.source) {
            drawUnmade(op);
        } else if (software_) {
            const SDL_Rect dst{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
            const SDL_Rect part{0, 0, op.rect.w, op.rect.h};
            // A cropped texture is larger than the picture, which sits in its top left; copying it
            // whole would shrink it and show pixels that are not part of it.
            SDL_RenderCopy(renderer_, op.texture, op.cropped ? &part : nullptr, &dst);
        } else {
            const SDL_FRect dst{op.fx, op.fy, op.fw, op.fh};
            SDL_RenderCopyF(renderer_, op.texture, nullptr, &dst);
        }
    } else if (op.kind == Kind::Shadow) {
        drawShadow(op);
    } else {
        drawBox(op);
    }
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
}

// Cuts a rectangle to the clip and the frame's bounds, so that direct writes stay inside the
// buffer. Without an overlap the width or height is zero or negative, which callers must check
// before using directAt().
Painter::Rect Painter::directPart(const Rect& r) const {
    const int x0 = std::max({r.x, clip_.x, 0}), y0 = std::max({r.y, clip_.y, 0});
    const int x1 = std::min({r.x + r.w, clip_.x + clip_.w, direct_.width});
    const int y1 = std::min({r.y + r.h, clip_.y + clip_.h, direct_.height});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Expects a non-empty result of directPart(): a negative x or y would turn into a huge offset in
// the unsigned arithmetic.
std::uint32_t* Painter::directAt(const Rect& r) const {
    return direct_.argb + static_cast<std::size_t>(r.y) * direct_.pitch + static_cast<std::size_t>(r.x);
}

// Finishes a picture whose texture lacks rows. On the frame's own pixels, finished rows are copied
// by SDL and the rest is stretched straight into memory; inside a layer, which direct_ does not
// reach, a texture has to be completed first.
void Painter::drawUnmade(const Op& op) {
    const Rect& r = op.rect;
    const int made = std::min(op.unmade.exactRows, r.h);
    if (!direct_.argb || SDL_GetRenderTarget(renderer_)) {
        // Into a layer: the texture gets the rest of its rows after all, and is copied whole; one
        // not made yet is stood in for by one for this frame.
        SDL_Texture* t = op.texture ? op.texture
                                    : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                        r.w, r.h);
        if (!t) return;
        if (!op.texture) SDL_SetTextureBlendMode(t, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Textures::makeUnmade(t, r.w, r.h, op.unmade);
        const SDL_Rect dst{r.x, r.y, r.w, r.h};
        const SDL_Rect part{0, 0, r.w, r.h};
        SDL_RenderCopy(renderer_, t, &part, &dst);
        if (!op.texture) SDL_DestroyTexture(t);
        return;
    }
    if (made > 0) {
        const SDL_Rect dst{r.x, r.y, r.w, made};
        const SDL_Rect part{0, 0, r.w, made};
        SDL_RenderCopy(renderer_, op.texture, &part, &dst);
    }
    const Rect rest = directPart({r.x, r.y + made, r.w, r.h - made});
    if (rest.w <= 0 || rest.h <= 0) return;
    // SDL queues its drawing. Without the flush, shapes recorded earlier could be drawn after
    // these direct writes and cover them.
    SDL_RenderFlush(renderer_);
    // The part is given relative to the picture. For one at y = 100 with 150 rows made and a clip
    // ending at 300, rows 150 to 200 are stretched, into frame rows 250 to 300.
    stretchPart(*op.unmade.source, directAt(rest), direct_.pitch, r.w, r.h, rest.x - r.x, rest.y - r.y,
                rest.x + rest.w - r.x, rest.y + rest.h - r.y, !op.opaque);
}

void Painter::drawBox(const Op& op) {
    const Rect& r = op.rect;
    const int b = op.corner, t = op.border;
    const Rect* holes = op.holes;
    const int n = op.holeCount;
    if (b == 0) {
        fillRect(r, op.fill, holes, n);
        return;
    }
    const int right = r.x + r.w, bottom = r.y + r.h;
    if (op.corners) {
        const Rect pieces[4] = {
            {r.x, r.y, b, b}, {right - b, r.y, b, b}, {r.x, bottom - b, b, b}, {right - b, bottom - b, b, b}};
        for (int i = 0; i < 4; ++i) {
            const Rect& p = pieces[i];
            // A corner is skipped if one hole contains it whole; a partly hidden one is drawn in
            // full, since the opaque shape drawn later covers the excess.
            if (std::any_of(holes, holes + n, [&p](const Rect& h) { return h.contains(p); })) continue;
            // The corner picture is a 2 x 2 grid: i % 2 picks the column and i / 2 the row, in the
            // order of the pieces above.
            const SDL_Rect src{(i % 2) * b, (i / 2) * b, b, b};
            const SDL_Rect dst{p.x, p.y, b, b};
            SDL_RenderCopy(renderer_, op.corners, &src, &dst);
        }
    }
    if (t > 0) {
        fillRect({r.x + b, r.y, r.w - 2 * b, t}, op.edge, holes, n);
        fillRect({r.x + b, bottom - t, r.w - 2 * b, t}, op.edge, holes, n);
        fillRect({r.x, r.y + b, t, r.h - 2 * b}, op.edge, holes, n);
        fillRect({right - t, r.y + b, t, r.h - 2 * b}, op.edge, holes, n);
    }
    // Corners, edges and these three fills meet without overlapping, as a see-through colour
    // blended twice would show. For 100 x 50 with corner 8 and border 1: corners 256, edges 236,
    // middle 84 x 48 and sides 7 x 34 twice make exactly 5000 pixels.
    fillRect({r.x + b, r.y + t, r.w - 2 * b, r.h - 2 * t}, op.fill, holes, n);
    fillRect({r.x + t, r.y + b, b - t, r.h - 2 * b}, op.fill, holes, n);
    fillRect({right - b, r.y + b, b - t, r.h - 2 * b}, op.fill, holes, n);
}

void Painter::drawShadow(const Op& op) {
    const ShadowLook& look = *op.shadow;
    const Rect& f = op.rect;
    // A corner piece reaches extent pixels outside the face and middle pixels into it, matching a
    // quarter of the picture made by shadowLook().
    const int e = look.extent, m = look.middle, piece = e + m;
    const int right = f.x + f.w, bottom = f.y + f.h;
    const Rect* holes = op.holes;
    const int n = op.holeCount;
    // The corners come from the picture; under the face they are hidden anyway.
    const Rect pieces[4] = {{f.x - e, f.y - e, piece, piece},
                            {right - m, f.y - e, piece, piece},
                            {f.x - e, bottom - m, piece, piece},
                            {right - m, bottom - m, piece, piece}};
    for (int i = 0; i < 4; ++i) {
        const Rect& p = pieces[i];
        if (std::any_of(holes, holes + n, [&p](const Rect& h) { return h.contains(p); })) continue;
        const SDL_Rect src{(i % 2) * piece, (i / 2) * piece, piece, piece};
        const SDL_Rect dst{p.x, p.y, piece, piece};
        SDL_RenderCopy(renderer_, look.corners, &src, &dst);
    }
    // The edges between them, outside the face, row by row of one colour.
    for (const Band& b : look.top)
        fillRect({f.x + m, f.y - e + b.from, f.w - 2 * m, b.size}, b.fill, holes, n);
    // Below and to the right, bands count outwards from the face; above and to the left they count
    // inwards from the shadow's outer end. A band from 2 thus starts two rows below the face here,
    // but two rows below the shadow's top above.
    for (const Band& b : look.bottom)
        fillRect({f.x + m, bottom + b.from, f.w - 2 * m, b.size}, b.fill, holes, n);
    for (const Band& b : look.left)
        fillRect({f.x - e + b.from, f.y + m, b.size, f.h - 2 * m}, b.fill, holes, n);
    for (const Band& b : look.right)
        fillRect({right + b.from, f.y + m, b.size, f.h - 2 * m}, b.fill, holes, n);
}

// Fills a rectangle except for its holes by cutting out the first and passing what remains on with
// the others, so the recursion ends after count steps. Pieces do not overlap, and those without
// size are dropped on entry.
void Painter::fillRect(const Rect& r, const Fill& f, const Rect* holes, int count) {
    if (r.w <= 0 || r.h <= 0 || alphaOf(f.argb) == 0) return;
    if (count == 0) {
        fillPiece(r, f);
        return;
    }
    const Rect& hole = holes[0];
    const int ix0 = std::max(r.x, hole.x), iy0 = std::max(r.y, hole.y);
    const int ix1 = std::min(r.x + r.w, hole.x + hole.w), iy1 = std::min(r.y + r.h, hole.y + hole.h);
    if (hole.w <= 0 || ix0 >= ix1 || iy0 >= iy1) {
        fillRect(r, f, holes + 1, count - 1);
        return;
    }
    // What is left around the hidden part: the full-width bands above and below, the sides between.
    fillRect({r.x, r.y, r.w, iy0 - r.y}, f, holes + 1, count - 1);
    // For a 100 x 100 rectangle at the origin with a 40 x 50 hole at 20, 30, the four pieces are
    // 100 x 30, 100 x 20, 20 x 50 and 40 x 50: 8000 pixels, the full 10000 less the hidden 2000.
    fillRect({r.x, iy1, r.w, r.y + r.h - iy1}, f, holes + 1, count - 1);
    fillRect({r.x, iy0, ix0 - r.x, iy1 - iy0}, f, holes + 1, count - 1);
    fillRect({ix1, iy0, r.x + r.w - ix1, iy1 - iy0}, f, holes + 1, count - 1);
}

void Painter::fillPiece(const Rect& r, const Fill& f) {
    if (r.w <= 0 || r.h <= 0) return;
    const unsigned char a = alphaOf(f.argb);
    // A tile exists on a software renderer alone, so this test also keeps accelerated renderers
    // away from direct blending.
    if (f.tile && a < 255) {
        // SDL blends a tile's every pixel one by one; the frame's own pixels, where they can be
        // reached, take the same bytes four at a time. A layer is a texture: SDL's way.
        if (direct_.argb && !SDL_GetRenderTarget(renderer_)) {
            const Rect part = directPart(r);
            if (part.w <= 0 || part.h <= 0) return;
            SDL_RenderFlush(renderer_);  // what SDL has queued lies under this
            blendFill(directAt(part), direct_.pitch, part.w, part.h, f.argb);
            return;
        }
        // The last column and row take just part of a tile: a width of 300 is copied as 128, 128
        // and 44. The tile is one flat colour, so the cut does not show.
        for (int y = r.y; y < r.y + r.h; y += tileSide) {
            const int h = std::min(tileSide, r.y + r.h - y);
            for (int x = r.x; x < r.x + r.w; x += tileSide) {
                const int w = std::min(tileSide, r.x + r.w - x);
                const SDL_Rect src{0, 0, w, h};
                const SDL_Rect dst{x, y, w, h};
                SDL_RenderCopy(renderer_, f.tile, &src, &dst);
            }
        }
        return;
    }
    // Reached by opaque colours, by accelerated renderers and when a tile could not be made.
    // Opaque fills skip blending because they replace the pixels anyway.
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>((f.argb >> 16) & 255),
                           static_cast<Uint8>((f.argb >> 8) & 255), static_cast<Uint8>(f.argb & 255), a);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer_, &rect);
}

}  // namespace qv::platform
