#pragma once
// Images by asset path, loaded once per renderer. A file that is missing or broken is answered
// with a placeholder entry (no texture); the renderer draws it as a magenta checker, so it shows
// on screen and the game goes on. For a software renderer, which scales slowly, a picture can also
// be had resampled to the exact pixel size it is shown at, so drawing it is a plain copy.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/PngRows.h"
#include "platform/Raster.h"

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
        bool opaque = false;  // every pixel fully opaque: drawn without blending
    };

    Textures(SDL_Renderer* renderer, std::string assetRoot);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    const Entry& get(const std::string& path);
    // The picture at `path` resampled to width x height pixels, made on first use and kept while
    // the cache has room; null for a placeholder. Shown larger than its own size, it is made from
    // the art drawn at twice the size (images/2x/, same name), where there is one.
    SDL_Texture* scaled(const std::string& path, int width, int height);
    // For a renderer that scales as it draws: the level of the picture that suits that size.
    SDL_Texture* level(const std::string& path, int width, int height);
    // Where the art at twice the size of an asset lives.
    static std::string sharpPath(const std::string& path);
    const std::string& assetRoot() const { return root_; }
    // Marks the start of a frame: pictures used in the current frame are never evicted.
    void newFrame() { ++frame_; }

    // Off (as made), a picture not yet made at the size asked for is made there and then. On, it
    // is drawn from a level there already is (the picture at the size shown last, or as drawn),
    // stretched by the renderer, and made exactly in the slices of work() of the next frames,
    // then swapped in: a new window size never holds a frame up.
    void setGradual(bool on) { gradual_ = on; }
    // Spends about `seconds` on the pictures waiting to be made; true while some are left. The
    // sizes the last frame no longer asked for are dropped.
    bool work(double seconds);
    bool busy() const { return !jobs_.empty(); }
    // Changes whenever a picture on show was replaced by a better one: the frame is drawn again.
    std::uint64_t generation() const { return generation_; }

    // A texture of the pixels given, in the format every texture here has.
    static SDL_Texture* upload(SDL_Renderer* renderer, const Pixels& pixels);

  private:
    struct Loaded {
        Entry entry;
        Pixels pixels;
        // The art at twice the size, read the first time the picture is shown larger than itself.
        std::string path;
        bool sharpRead = false;
        Pixels sharp;
        SDL_Texture* sharpTexture = nullptr;
        // While the larger level is being read in slices.
        std::unique_ptr<PngRows> sharpReader;
        Pixels sharpRows;
    };
    // The pixels to make a picture of width x height from: the larger level when it is shown
    // larger. Null while that level is still being read and `now` is false.
    const Pixels* sourceFor(Loaded& l, int width, int height, bool now);
    // Reads on in the larger level until `deadline`; true when it is done.
    bool readSharp(Loaded& l, double deadline);
    SDL_Texture* sharpTexture(Loaded& l);
    // What to draw while the exact picture is being made.
    SDL_Texture* standIn(Loaded& l, int width, int height);
    void ask(Loaded& l, int width, int height);
    // A picture being made; 0 x 0 is the larger level alone (for a renderer that scales).
    struct Job {
        Loaded* picture = nullptr;
        int width = 0, height = 0;
        std::uint64_t asked = 0;  // the frame that last drew it
        SDL_Texture* texture = nullptr;
        std::unique_ptr<Resampler> resampler;
    };
    // Works on a job until the deadline; true when it is done.
    bool advance(Job& job, double deadline);
    struct Resized {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };
    // Enough for every picture of a few window sizes; the oldest go first.
    static constexpr std::size_t resizedBudget = 96u << 20;

    Loaded& load(const std::string& path);
    void trimResized();

    SDL_Renderer* renderer_;
    std::string root_;
    std::unordered_map<std::string, Loaded> cache_;
    // By the loaded picture (whose address is stable) and the size.
    std::map<std::tuple<const Loaded*, int, int>, Resized> resized_;
    std::size_t resizedBytes_ = 0;
    std::uint64_t frame_ = 1;
    bool gradual_ = false;
    std::vector<Job> jobs_;
    std::uint64_t generation_ = 0;
};

}  // namespace qv::platform
