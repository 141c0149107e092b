#pragma once
// Images by asset path, loaded once per renderer. A file that is missing or broken is answered
// with a placeholder entry (no texture); the renderer draws it as a magenta checker, so it shows
// on screen and the game goes on.

#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace qv::platform {

class Textures {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool placeholder = false;
    };

    Textures(SDL_Renderer* renderer, std::string assetRoot);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    const Entry& get(const std::string& path);
    const std::string& assetRoot() const { return root_; }

  private:
    SDL_Renderer* renderer_;
    std::string root_;
    Entry placeholder_;
    std::unordered_map<std::string, Entry> cache_;
};

}  // namespace qv::platform
