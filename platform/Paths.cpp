/*
 * Probes a few folders in order for one that holds assets and asks SDL for the per-user folder,
 * answering with a fallback or an empty string when there is none.
 */
#include "platform/Paths.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

namespace qv::platform {

namespace fs = std::filesystem;

namespace {
bool holdsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "images", ec) || fs::is_directory(dir / "musics", ec);
}
}  // namespace

std::string findAssetRoot() {
    std::vector<fs::path> candidates{fs::path(QV_ASSET_ROOT)};
    std::error_code ec;
    if (fs::path cwd = fs::current_path(ec); !ec) candidates.push_back(cwd);
    if (char* base = SDL_GetBasePath()) {
        fs::path b(base);
        SDL_free(base);
        candidates.push_back(b);
        // SDL's base path ends in a separator, so the first parent_path() only drops that:
        // /game/build/ gives /game/build, then /game.
        candidates.push_back(b.parent_path().parent_path());
    }
    for (const fs::path& c : candidates) {
        if (holdsAssets(c)) return c.string();
    }
    return QV_ASSET_ROOT;
}

std::string userDataDir() {
    char* p = SDL_GetPrefPath("quorvale", "quorvale");
    if (!p) return {};
    std::string dir(p);
    SDL_free(p);
    return dir;
}

}  // namespace qv::platform
