#pragma once
// Owners for SDL's handles: each is freed exactly once, also when a constructor throws halfway.

#include <SDL.h>

#include <memory>

namespace qv::platform {

struct SdlFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlFree>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree>;

}  // namespace qv::platform
