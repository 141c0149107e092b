#include "platform/Textures.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "platform/PngRows.h"

namespace qv::platform {


Textures::Textures(SDL_Renderer* renderer, std::string assetRoot)
    : renderer_(renderer), root_(std::move(assetRoot)) {}

Textures::~Textures() {
    for (auto& [key, r] : resized_) SDL_DestroyTexture(r.texture);
    for (auto& [path, l] : cache_) {
        if (l.entry.texture) SDL_DestroyTexture(l.entry.texture);
        if (l.sharpTexture) SDL_DestroyTexture(l.sharpTexture);
    }
}

SDL_Texture* Textures::upload(SDL_Renderer* renderer, const Pixels& pixels) {
    if (pixels.width < 1 || pixels.height < 1) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.argb.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const Textures::Entry& Textures::get(const std::string& path) {
    return load(path).entry;
}

std::string Textures::sharpPath(const std::string& path) {
    const std::string folder = "images/";
    if (path.rfind(folder, 0) != 0) return {};
    return folder + "2x/" + path.substr(folder.size());
}

const Pixels& Textures::sourceFor(Loaded& l, int width, int height) {
    if (width <= l.entry.width && height <= l.entry.height) return l.pixels;
    if (!l.sharpRead) {
        l.sharpRead = true;
        // It must be the same picture: twice the size, or it is not used.
        if (const std::string p = sharpPath(l.path); !p.empty()) {
            Pixels sharp = readPicture((std::filesystem::path(root_) / p).string());
            if (sharp.width == 2 * l.pixels.width && sharp.height == 2 * l.pixels.height) l.sharp = std::move(sharp);
        }
    }
    return l.sharp.width > 0 ? l.sharp : l.pixels;
}

Textures::Loaded& Textures::load(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    Loaded l;
    l.entry.placeholder = true;
    if (!path.empty()) {
        l.pixels = readPicture((std::filesystem::path(root_) / path).string());
        if (SDL_Texture* t = upload(renderer_, l.pixels)) {
            l.entry = Entry{t, l.pixels.width, l.pixels.height, false, l.pixels.opaque()};
        }
    }
    // A failure is remembered too: no retry on every frame.
    l.path = path;
    return cache_.emplace(path, std::move(l)).first->second;
}

SDL_Texture* Textures::level(const std::string& path, int width, int height) {
    Loaded& l = load(path);
    if (l.entry.placeholder) return nullptr;
    const Pixels& source = sourceFor(l, width, height);
    if (&source != &l.sharp) return l.entry.texture;
    if (!l.sharpTexture) l.sharpTexture = upload(renderer_, l.sharp);
    return l.sharpTexture ? l.sharpTexture : l.entry.texture;
}

SDL_Texture* Textures::scaled(const std::string& path, int width, int height) {
    Loaded& l = load(path);
    const Entry& e = l.entry;
    if (e.placeholder || width < 1 || height < 1) return nullptr;
    if (width == e.width && height == e.height) return e.texture;
    const Pixels& source = sourceFor(l, width, height);
    if (&source == &l.sharp && width == l.sharp.width && height == l.sharp.height) {
        // Shown at exactly twice the size: the art itself.
        if (!l.sharpTexture) l.sharpTexture = upload(renderer_, l.sharp);
        if (l.sharpTexture) return l.sharpTexture;
    }
    const auto key = std::make_tuple(&l, width, height);
    if (auto it = resized_.find(key); it != resized_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture;
    }
    // Resampled straight into the texture's own pixels: no picture of that size in between.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t) return e.texture;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return e.texture;
    }
    resampleInto(source, static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4, width, height);
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    resized_.emplace(key, Resized{t, bytes, frame_});
    resizedBytes_ += bytes;
    trimResized();
    return t;
}

void Textures::trimResized() {
    // What the current frame uses stays, even over the budget: it is drawn after this.
    while (resizedBytes_ > resizedBudget) {
        auto oldest = resized_.end();
        for (auto it = resized_.begin(); it != resized_.end(); ++it) {
            if (it->second.lastUse < frame_ &&
                (oldest == resized_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (oldest == resized_.end()) return;
        SDL_DestroyTexture(oldest->second.texture);
        resizedBytes_ -= oldest->second.bytes;
        resized_.erase(oldest);
    }
}

}  // namespace qv::platform
