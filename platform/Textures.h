#pragma once
// Images by asset path, loaded once per renderer. A file that is missing or broken is answered
// with a placeholder entry (no texture); the renderer draws it as a magenta checker, so it shows
// on screen and the game goes on. For a software renderer, which scales slowly, a picture can also
// be had resampled to the exact pixel size it is shown at, so drawing it is a plain copy.

#include <cstddef>
#include <cstdint>
#include <functional>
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
        SDL_Texture* texture = nullptr;  // may be made only when first drawn (one-off or gradual)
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
    // `cropped`, if given, tells whether the picture is the top left width x height pixels of a
    // larger texture (one kept from a nearby size while a window is dragged) rather than all of it.
    // What of a picture being made its texture does not hold yet, for a caller that stretches
    // the rest straight into the frame (where the frame's pixels can be reached): the rows from
    // `exactRows` down are to be stretched from `source`, as stretchInto does. No source: the
    // texture is whole. Until its exact rows begin, such a picture may have no texture yet:
    // scaled() is then null with a source here.
    struct Unmade {
        const Pixels* source = nullptr;
        int exactRows = 0;
    };
    SDL_Texture* scaled(const std::string& path, int width, int height, bool* cropped = nullptr,
                        Unmade* unmade = nullptr);
    // Stretches the rows of a picture that scaled() left unmade into its texture after all (the
    // frame could not be reached: a layer is being drawn).
    static void makeUnmade(SDL_Texture* texture, int width, int height, const Unmade& unmade);
    // For a renderer that scales as it draws: the level of the picture that suits that size.
    SDL_Texture* level(const std::string& path, int width, int height);
    // Where the art at twice the size of an asset lives.
    static std::string sharpPath(const std::string& path);
    const std::string& assetRoot() const { return root_; }
    // The frame being drawn, counted from the first.
    std::uint64_t frameNumber() const { return frame_; }
    // The pictures drawn since frame `since` into a picture of the frame that is shown again
    // (the layer under a pop-up) are on show still: they go on being made.
    void stillShown(std::uint64_t since) {
        for (Job& j : jobs_) {
            if (j.asked >= since) j.asked = frame_;
        }
    }
    // Marks the start of a frame: pictures used in the current frame are never evicted.
    void newFrame() {
        ++frame_;
        shown_ = generation_;
    }

    // Off (as made), a picture not yet made at the size asked for is made there and then. On, it
    // is first stretched roughly from the level there is (a quick pass), and made exactly in the
    // slices of work() after the next frames, in the same texture: a new window size never holds
    // a frame up.
    void setGradual(bool on) { gradual_ = on; }
    bool gradual() const { return gradual_; }
    // After a frame is drawn: spends about `seconds` on the pictures it showed that are not yet
    // exact, and drops those it no longer showed. True while some are left.
    bool work(double seconds);
    // For frames drawn once (a shot): a large picture is then not kept at the size it is shown,
    // but made a band of rows at a time, each band drawn before the next is made, and the art at
    // twice the size is read row by row as the bands need it. A shot of a large frame so never
    // holds a second picture of its size.
    void setOneOff(bool on) { oneOff_ = on; }
    bool oneOff() const { return oneOff_; }
    // The picture resampled to width x height, handed band by band to `put` (the band's texture,
    // its first row and its rows, from the top left of the texture). False when there is none.
    bool bands(const std::string& path, int width, int height,
               const std::function<void(SDL_Texture*, int first, int rows)>& put);
    // Reads the picture into the cache before it is first drawn, and with `larger` also its art at
    // twice the size, a few rows at a time until `deadline` (on the clock of now()). True once
    // both are read; a picture that cannot be read is then the placeholder, as get() makes it.
    bool prefetch(const std::string& path, bool larger, double deadline);
    // With gradual pictures: a texture ready for the picture (read already) shown at about
    // width x height, so the first frame at a size near that makes none (a large one takes
    // milliseconds to make): its own texture at its own size, else one the first size it fits
    // takes over (see reuse), one kept per picture.
    // `large`: also a texture over reserveLimit, one step of tens of milliseconds.
    void reserve(const std::string& path, int width, int height, bool large = false);
    // A texture larger than this takes longer to make (its memory touched) than a slice of idle
    // time should: at 4K the backdrop's is made in one step of about 30 ms.
    static constexpr std::size_t reserveLimit = 24u << 20;
    // Whether reserve() has nothing (more) to do for that size.
    bool reserved(const std::string& path, int width, int height, bool large = false) const;
    // The steady clock, in seconds.
    static double now();
    // A frame's share of that work: a few milliseconds, so frames keep coming at 60 a second.
    static constexpr double sliceSeconds = 0.004;
    // Whether a frame is needed: pictures are waiting, or one was finished since the last frame.
    bool busy() const { return !jobs_.empty() || finished_ || shown_ != generation_; }
    // Changes whenever a picture on show was finished: the frame is drawn again.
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
    // Starts reading the art at twice the size, where there is one that fits.
    void openSharp(Loaded& l);
    // The pixels to make a picture of width x height from: the larger level when it is shown
    // larger. Null while that level is still being read and `now` is false.
    const Pixels* sourceFor(Loaded& l, int width, int height, bool now);
    // Reads on in the larger level until `deadline`; true when it is done.
    bool readSharp(Loaded& l, double deadline);
    SDL_Texture* sharpTexture(Loaded& l);
    // The picture's own texture, made on first use.
    SDL_Texture* own(Loaded& l);
    // The job for a picture at that size, made on the first ask; its texture is what is drawn.
    // `roughLater`: the caller stretches what is not made yet itself; the texture gets no rough pass.
    SDL_Texture* ask(Loaded& l, int width, int height, bool roughLater = false);
    // A picture being made; 0 x 0 is the larger level alone (for a renderer that scales).
    struct Job {
        Loaded* picture = nullptr;
        int width = 0, height = 0;
        std::uint64_t asked = 0;  // the frame that last drew it
        SDL_Texture* texture = nullptr;
        int capW = 0, capH = 0;
        std::unique_ptr<Resampler> resampler;
        const Pixels* rough = nullptr;  // set while the texture holds no rough stand-in
        bool later = false;             // the texture is made when the exact rows begin
        int exactRows() const { return texture && resampler ? resampler->rowsDone() : 0; }
    };
    // A texture of the picture no longer on show that can hold it at width x height, taken from
    // the cache: a drag from size to size makes no new ones. Null if there is none.
    SDL_Texture* reuse(Loaded& l, int width, int height, int& capW, int& capH);
    // Textures reserve() made, not taken yet.
    struct Spare {
        const Loaded* picture = nullptr;
        SDL_Texture* texture = nullptr;
        int capW = 0, capH = 0;
    };
    std::vector<Spare> spares_;
    // The room a texture made for a size gets, so the next sizes of a drag fit in it too.
    static int roomFor(int size) { return size + size / 8; }
    // The job's texture, of its room.
    void makeTexture(Job& job);
    // Works on a job until the deadline; true when it is done.
    bool advance(Job& job, double deadline);
    struct Resized {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
        int capW = 0, capH = 0;  // the texture's own size
    };
    // Enough for every picture of a few window sizes; the oldest go first.
    static constexpr std::size_t resizedBudget = 96u << 20;

    Loaded& load(const std::string& path);
    // Keeps the pixels read for the picture at `path`; empty ones make it the placeholder.
    Loaded& keep(const std::string& path, Pixels pixels);
    // A picture prefetch() is reading.
    struct Reading {
        std::string path;
        PngRows reader;
        Pixels pixels;
    };
    std::unique_ptr<Reading> reading_;
    void trimResized();

    SDL_Renderer* renderer_;
    std::string root_;
    std::unordered_map<std::string, Loaded> cache_;
    // By the loaded picture (whose address is stable) and the size.
    std::map<std::tuple<const Loaded*, int, int>, Resized> resized_;
    std::size_t resizedBytes_ = 0;
    std::uint64_t frame_ = 1;
    bool gradual_ = false;
    bool oneOff_ = false;
    std::vector<Job> jobs_;
    std::uint64_t generation_ = 0, shown_ = 0;
    // Pictures finished in the last slice, not yet shown: the frame that shows them draws anew
    // whole, so the next slice does no other work (a slice and a whole frame in one frame's time
    // would be too much at large sizes).
    bool finished_ = false;
};

}  // namespace qv::platform
