#include "platform/Painter.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace qv::platform {

namespace {

// IM_COL32 keeps red in the low byte; pictures here are 0xAARRGGBB.
std::uint32_t argbOf(std::uint32_t imColor) {
    const std::uint32_t r = imColor & 255, g = (imColor >> 8) & 255, b = (imColor >> 16) & 255;
    return (imColor & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

unsigned char alphaOf(std::uint32_t argb) {
    return static_cast<unsigned char>(argb >> 24);
}

int roundToPixel(float v) {
    return static_cast<int>(std::lround(v));
}

// Sizes of the caches of looks; past them every look is made anew, which a frame hardly notices.
constexpr std::size_t maxCorners = 512;
constexpr std::size_t maxTiles = 64;
constexpr int tileSide = 128;

}  // namespace

Painter::Painter(SDL_Renderer* renderer, Textures& textures) : renderer_(renderer), textures_(textures) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Painter::~Painter() {
    for (auto& [spec, t] : corners_) SDL_DestroyTexture(t);
    for (auto& [color, t] : tiles_) SDL_DestroyTexture(t);
}

void Painter::begin(float sx, float sy) {
    sx_ = sx;
    sy_ = sy;
    used_ = 0;
    // Nothing recorded refers to these any more, so this is the moment to let them go.
    if (corners_.size() > maxCorners) {
        for (auto& [spec, t] : corners_) SDL_DestroyTexture(t);
        corners_.clear();
    }
    if (tiles_.size() > maxTiles) {
        for (auto& [color, t] : tiles_) SDL_DestroyTexture(t);
        tiles_.clear();
    }
}

Painter::Op& Painter::nextOp() {
    if (used_ == ops_.size()) ops_.emplace_back();
    Op& op = ops_[used_++];
    op = Op{};
    op.painter = this;
    return op;
}

Painter::Rect Painter::pixels(const Area& a) const {
    const int x0 = roundToPixel(a.x0 * sx_), y0 = roundToPixel(a.y0 * sy_);
    return {x0, y0, roundToPixel(a.x1 * sx_) - x0, roundToPixel(a.y1 * sy_) - y0};
}

Painter::Fill Painter::fillOf(std::uint32_t argb) {
    Fill f{argb, nullptr};
    const unsigned char a = alphaOf(argb);
    if (software_ && a > 0 && a < 255) f.tile = tile(argb);
    return f;
}

SDL_Texture* Painter::tile(std::uint32_t argb) {
    if (auto it = tiles_.find(argb); it != tiles_.end()) return it->second;
    Pixels p;
    p.width = p.height = tileSide;
    p.argb.assign(static_cast<std::size_t>(tileSide) * tileSide, argb);
    SDL_Texture* t = Textures::upload(renderer_, p);
    if (t) tiles_.emplace(argb, t);
    return t;
}

SDL_Texture* Painter::cornerTexture(const CornerSpec& spec) {
    if (auto it = corners_.find(spec); it != corners_.end()) return it->second;
    SDL_Texture* t = Textures::upload(renderer_, cornerPixels(spec));
    if (t) corners_.emplace(spec, t);
    return t;
}

void Painter::box(ImDrawList* dl, const Area& a, const BoxStyle& style, const Area& covered) {
    const Rect r = pixels(a);
    if (r.w <= 0 || r.h <= 0) return;
    const std::uint32_t fill = argbOf(style.fill), line = argbOf(style.border);
    const bool bordered = alphaOf(line) > 0;
    if (alphaOf(fill) == 0 && !bordered) return;
    const float unit = std::min(sx_, sy_);
    const float radius = std::max(0.f, style.rounding * unit);
    int border = bordered ? std::max(1, roundToPixel(unit)) : 0;
    const int corner = std::min(std::min(r.w, r.h) / 2, std::max(static_cast<int>(std::ceil(radius)), border));
    border = std::min(border, corner);

    Op& op = nextOp();
    op.rect = r;
    if (!covered.empty()) op.hole = pixels(covered);
    op.corner = corner;
    op.border = border;
    op.fill = fillOf(fill);
    // The line is drawn over the fill, so its pixels show both, as one colour.
    op.edge = bordered ? fillOf(compose(line, fill)) : op.fill;
    if (corner == 0 && bordered) op.fill = op.edge;  // too thin to have an inside
    if (corner > 0) {
        op.corners = cornerTexture(CornerSpec{corner, std::min(radius, static_cast<float>(corner)), border,
                                              style.roundBottom, fill, op.edge.argb});
    }
    dl->AddCallback(&Painter::run, &op);
}

void Painter::image(ImDrawList* dl, const std::string& path, const Area& a, float alpha) {
    const Rect r = pixels(a);
    if (r.w <= 0 || r.h <= 0) return;
    const Textures::Entry& e = textures_.get(path);
    if (!e.texture) return;
    Op& op = nextOp();
    op.isImage = true;
    op.rect = r;
    op.alpha = static_cast<unsigned char>(std::lround(255 * std::clamp(alpha, 0.f, 1.f)));
    op.opaque = e.opaque;
    if (software_) {
        op.texture = textures_.scaled(path, r.w, r.h);
    } else {
        op.texture = e.texture;
        op.fx = a.x0 * sx_;
        op.fy = a.y0 * sy_;
        op.fw = (a.x1 - a.x0) * sx_;
        op.fh = (a.y1 - a.y0) * sy_;
    }
    if (!op.texture) {
        --used_;
        return;
    }
    dl->AddCallback(&Painter::run, &op);
}

void Painter::run(const ImDrawList*, const ImDrawCmd* cmd) {
    const Op& op = *static_cast<const Op*>(cmd->UserCallbackData);
    op.painter->execute(op, cmd->ClipRect.x, cmd->ClipRect.y, cmd->ClipRect.z, cmd->ClipRect.w);
}

void Painter::execute(const Op& op, float clipX0, float clipY0, float clipX1, float clipY1) {
    // ImGui's geometry is drawn at the logical scale; these shapes are placed on pixels.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderSetScale(renderer_, 1, 1);
    const int cx0 = static_cast<int>(std::floor(clipX0 * sx_)), cy0 = static_cast<int>(std::floor(clipY0 * sy_));
    const SDL_Rect clip{cx0, cy0, static_cast<int>(std::ceil(clipX1 * sx_)) - cx0,
                        static_cast<int>(std::ceil(clipY1 * sy_)) - cy0};
    SDL_RenderSetClipRect(renderer_, &clip);
    if (op.isImage) {
        SDL_SetTextureBlendMode(op.texture,
                                op.opaque && op.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(op.texture, op.alpha);
        if (software_) {
            const SDL_Rect dst{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
            SDL_RenderCopy(renderer_, op.texture, nullptr, &dst);
        } else {
            const SDL_FRect dst{op.fx, op.fy, op.fw, op.fh};
            SDL_RenderCopyF(renderer_, op.texture, nullptr, &dst);
        }
    } else {
        drawBox(op);
    }
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
}

void Painter::drawBox(const Op& op) {
    const Rect& r = op.rect;
    const int b = op.corner, t = op.border;
    if (b == 0) {
        fillRect(r, op.fill, op.hole);
        return;
    }
    const int right = r.x + r.w, bottom = r.y + r.h;
    const Rect hole = op.hole;
    auto hidden = [&hole](const Rect& p) {
        return hole.w > 0 && p.x >= hole.x && p.y >= hole.y && p.x + p.w <= hole.x + hole.w &&
               p.y + p.h <= hole.y + hole.h;
    };
    if (op.corners) {
        const Rect pieces[4] = {{r.x, r.y, b, b}, {right - b, r.y, b, b}, {r.x, bottom - b, b, b},
                                {right - b, bottom - b, b, b}};
        for (int i = 0; i < 4; ++i) {
            if (hidden(pieces[i])) continue;
            const SDL_Rect src{(i % 2) * b, (i / 2) * b, b, b};
            const SDL_Rect dst{pieces[i].x, pieces[i].y, b, b};
            SDL_RenderCopy(renderer_, op.corners, &src, &dst);
        }
    }
    if (t > 0) {
        fillRect({r.x + b, r.y, r.w - 2 * b, t}, op.edge, hole);
        fillRect({r.x + b, bottom - t, r.w - 2 * b, t}, op.edge, hole);
        fillRect({r.x, r.y + b, t, r.h - 2 * b}, op.edge, hole);
        fillRect({right - t, r.y + b, t, r.h - 2 * b}, op.edge, hole);
    }
    fillRect({r.x + b, r.y + t, r.w - 2 * b, r.h - 2 * t}, op.fill, hole);
    fillRect({r.x + t, r.y + b, b - t, r.h - 2 * b}, op.fill, hole);
    fillRect({right - b, r.y + b, b - t, r.h - 2 * b}, op.fill, hole);
}

void Painter::fillRect(Rect r, const Fill& f, const Rect& hole) {
    if (r.w <= 0 || r.h <= 0 || alphaOf(f.argb) == 0) return;
    const int ix0 = std::max(r.x, hole.x), iy0 = std::max(r.y, hole.y);
    const int ix1 = std::min(r.x + r.w, hole.x + hole.w), iy1 = std::min(r.y + r.h, hole.y + hole.h);
    if (hole.w <= 0 || ix0 >= ix1 || iy0 >= iy1) {
        fillPiece(r, f);
        return;
    }
    // What is left around the hidden part: the full-width bands above and below, the sides between.
    fillPiece({r.x, r.y, r.w, iy0 - r.y}, f);
    fillPiece({r.x, iy1, r.w, r.y + r.h - iy1}, f);
    fillPiece({r.x, iy0, ix0 - r.x, iy1 - iy0}, f);
    fillPiece({ix1, iy0, r.x + r.w - ix1, iy1 - iy0}, f);
}

void Painter::fillPiece(const Rect& r, const Fill& f) {
    if (r.w <= 0 || r.h <= 0) return;
    const unsigned char a = alphaOf(f.argb);
    if (f.tile && a < 255) {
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
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>((f.argb >> 16) & 255), static_cast<Uint8>((f.argb >> 8) & 255),
                           static_cast<Uint8>(f.argb & 255), a);
    const SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(renderer_, &rect);
}

}  // namespace qv::platform
