#include "platform/Textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace qv::platform {

Textures::Textures(SDL_Renderer* renderer, std::string assetRoot)
    : renderer_(renderer), root_(std::move(assetRoot)) {
    placeholder_.placeholder = true;
}

Textures::~Textures() {
    for (auto& [path, e] : cache_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

const Textures::Entry& Textures::get(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    Entry e = placeholder_;
    if (!path.empty()) {
        std::string file = (std::filesystem::path(root_) / path).string();
        if (SDL_Texture* t = IMG_LoadTexture(renderer_, file.c_str())) {
            e = Entry{t, 0, 0, false};
            SDL_QueryTexture(t, nullptr, nullptr, &e.width, &e.height);
        }
    }
    // A failure is remembered too: no retry on every frame.
    return cache_.emplace(path, e).first->second;
}

}  // namespace qv::platform
