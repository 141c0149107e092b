#pragma once
// Pictures made once on the CPU and then only copied: images resampled to the pixel size they are
// shown at, and the anti-aliased corners of rounded boxes. SDL's software renderer fills
// triangles pixel by pixel and scales with blending slowly, but copies 1:1 fast; these let a frame
// be made of such copies. Pixels are 0xAARRGGBB with straight (not premultiplied) alpha, the way
// SDL blends them.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace qv::platform {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // row by row, no padding
    bool opaque() const;
};

// Resamples to width x height, each new pixel the average of the part of the picture it covers:
// sharp at the mild scales of a stretched canvas, and free of the dropped or doubled rows of
// nearest-pixel scaling. Works on premultiplied colours, so transparent pixels never darken edges.
Pixels resample(const Pixels& source, int width, int height);
// The same, written into rows of `pitch` pixels (a locked texture), with no picture in between.
void resampleInto(const Pixels& source, std::uint32_t* out, std::size_t pitch, int width, int height);

// A quick stand-in for resample(): each new pixel the source pixel under its centre. Rough, but
// several times faster; for the frames until the exact picture is made.
void stretchInto(const Pixels& source, std::uint32_t* out, std::size_t pitch, int width, int height);
// The part [x0, x1) x [y0, y1) of that stretched picture (x0, y0 not below 0), `out` pointing
// where its pixel (x0, y0) goes: what shows of a picture cut by the frame's edge or a clip.
// `over`: blended onto what `out` holds, with the same bytes as SDL's blending of the picture.
void stretchPart(const Pixels& source, std::uint32_t* out, std::size_t pitch, int width, int height, int x0, int y0,
                 int x1, int y1, bool over = false);

// The same resampling a few rows at a time, so a large picture can be made in slices over several
// frames, or from a source that is itself read row by row (its rows are asked for in order, each
// once or a few times in a row).
class Resampler {
  public:
    // The source row `sy` of sourceWidth pixels; the pointer must hold until the next call.
    using RowSource = std::function<const std::uint32_t*(int sy)>;
    Resampler(int sourceWidth, int sourceHeight, int width, int height, RowSource source);
    ~Resampler();
    // Makes the rows from rowsDone() up to `until` (exclusive); `out` is where the first of them
    // goes, each next one `pitch` pixels on.
    void rows(std::uint32_t* out, std::size_t pitch, int until);
    int rowsDone() const { return done_; }
    bool finished() const { return done_ >= h_; }

    // The source pixels, with weights in 1/4096ths, that make each output pixel along one axis.
    struct Taps {
        struct Span {
            int first = 0, count = 0, weight = 0;  // weight: index of the first in `weights`
        };
        std::vector<Span> spans;
        std::vector<std::uint32_t> weights;
        int widest = 0;
    };
    // A pixel with premultiplied channels in 1/256ths: exact enough that faint edges keep their hue.
    struct Wide {
        std::uint32_t a = 0, r = 0, g = 0, b = 0;
    };

  private:
    const Wide* rowAcross(int sy);
    int sw_, sh_, w_, h_;
    RowSource source_;
    Taps across_, down_;
    std::size_t depth_ = 0;
    std::vector<Wide> ring_;
    std::vector<int> ringRow_;
    std::vector<Wide> srcRow_;
    std::vector<const Wide*> rows_;
    std::vector<std::uint32_t> last_;  // the row made last: enlarging repeats it
    int done_ = 0;
};

// A box of 2 * corner x 2 * corner pixels whose quadrants are the four corners of a larger box:
// `fill` inside, `edge` on the outer `border` pixels, rounded with `radius` pixels at the top and,
// if `roundBottom`, at the bottom too. Colours are 0xAARRGGBB.
struct CornerKey {
    int corner = 0;
    float radius = 0;
    int border = 0;
    bool roundBottom = true;
    std::uint32_t fill = 0;
    std::uint32_t edge = 0;
    auto operator<=>(const CornerKey&) const = default;
};
Pixels cornerPixels(const CornerKey& key);

// The soft shadow of a box: `layers` copies of the box in `color`, each grown by `grow` pixels
// more on every side (and its rounding with it) and dropped by `drop` pixels, laid over each
// other. Made for a box of 2 * middle pixels square at offset (extent, extent) of a picture of
// 2 * (middle + extent) pixels square: its corners are the shadow's corners for a box of any size
// at least that large, and its middle row and column the profile of the straight edges.
struct ShadowKey {
    int middle = 0;
    int extent = 0;
    float rounding = 0;
    int layers = 0;
    float grow = 0;
    float drop = 0;
    std::uint32_t color = 0;
    auto operator<=>(const ShadowKey&) const = default;
};
Pixels shadowPixels(const ShadowKey& key);

// `over` drawn over `under`, both straight-alpha 0xAARRGGBB: what blending one and then the
// other onto any backdrop gives, as one colour.
std::uint32_t compose(std::uint32_t over, std::uint32_t under);

// A see-through colour (alpha 1 to 254) blended over a w x h block of 0xAARRGGBB pixels, rows
// `pitch` pixels apart, in place: the same bytes SDL's software renderer gives when it copies a
// tile of that colour with blending, several times faster.
void blendFill(std::uint32_t* pixels, std::size_t pitch, int w, int h, std::uint32_t argb);

}  // namespace qv::platform
