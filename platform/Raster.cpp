/*
 * Scales, draws and blends pictures of 0xAARRGGBB pixels with straight alpha. Smooth scaling goes
 * through Resampler: its constructor works out weights for both axes, then rows() has rowAcross()
 * scale source rows into a small ring and sums those downwards, carrying on where the last call
 * stopped. stretchPart() picks nearest pixels instead and can blend them over what is there.
 * Corner and shadow pictures are sampled several times a pixel against rounded boxes. Colours are
 * averaged premultiplied, so clear pixels lend no tint.
 */
#include "platform/Raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

namespace qv::platform {

namespace {

// Alpha from 0 to 1, and channels from 0 to 255 already scaled by it, so samples can simply be
// added.
struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

Premul premultiply(std::uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, static_cast<float>((p >> 16) & 255) * a, static_cast<float>((p >> 8) & 255) * a,
            static_cast<float>(p & 255) * a};
}

// Divides alpha back out. An alpha of half a step or less gives a clear 0, which also keeps the
// division away from zero; the clamps catch sums that rounding pushed past 255.
std::uint32_t straighten(const Premul& c) {
    if (c.a <= 0.5f / 255.f) return 0;
    auto channel = [&](float v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v / c.a), 0L, 255L));
    };
    const auto a = static_cast<std::uint32_t>(std::clamp(std::lround(c.a * 255.f), 0L, 255L));
    return (a << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// The source pixels, with weights in 1/4096ths, that make each output pixel along one axis.
// Each output pixel is the average of the source it covers, source pixels taken as squares: sharp
// at mild scales either way, and no pixel is ever dropped when shrinking.
using Taps = Resampler::Taps;

// A weight of one is 4096. The largest channel, 65280, times 4096 is 267386880, so a weighted sum
// fits in 32 bits.
constexpr int weightBits = 12;

// Output pixel i covers the source from i * step to (i + 1) * step, and each source pixel weighs
// by its share of that. From 3 to 2 pixels the step is 1.5, and output 0 takes pixels 0 and 1 with
// weights 2731 and 1365. Both sizes must be at least 1.
Taps filterTaps(int from, int to) {
    Taps taps;
    taps.spans.resize(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / static_cast<double>(to);
    taps.weights.reserve(static_cast<std::size_t>(to) * (static_cast<std::size_t>(std::ceil(step)) + 1));
    for (int i = 0; i < to; ++i) {
        const double lo = i * step, hi = (i + 1) * step;
        Taps::Span& t = taps.spans[static_cast<std::size_t>(i)];
        t.first = std::clamp(static_cast<int>(std::floor(lo)), 0, from - 1);
        // An end exactly on a boundary leaves the next pixel out: 3.0 ends at pixel 2. The span
        // keeps at least one pixel.
        const int last = std::clamp(static_cast<int>(std::ceil(hi)) - 1, t.first, from - 1);
        t.count = last - t.first + 1;
        t.weight = static_cast<int>(taps.weights.size());
        // Whole weights that add up to exactly one, so a plain colour stays exactly itself.
        std::uint32_t given = 0;
        for (int j = t.first; j <= last; ++j) {
            const double overlap = std::min(hi, j + 1.0) - std::max(lo, static_cast<double>(j));
            const auto w = static_cast<std::uint32_t>(std::lround(std::max(0.0, overlap) / step * (1 << weightBits)));
            taps.weights.push_back(w);
            given += w;
        }
        // This span's weights were pushed last, so they run to the end. Shrinking 3 to 1 rounds to
        // three times 1365, or 4095, and the first becomes 1366.
        std::uint32_t& biggest = *std::max_element(taps.weights.begin() + t.weight, taps.weights.end());
        biggest = biggest + (1u << weightBits) - given;
        taps.widest = std::max(taps.widest, t.count);
    }
    return taps;
}

using Wide = Resampler::Wide;

// Premultiplied channels in 1/256ths: 200 at alpha 128 becomes 25700, about 100.4 * 256. Opaque
// pixels skip the division with the same result.
Wide widen(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return {255 * 256, ((p >> 16) & 255) << 8, ((p >> 8) & 255) << 8, (p & 255) << 8};
    // c * a / 255 in 1/256ths, rounded.
    const auto pre = [a](std::uint32_t c) { return (c * a * 256 + 127) / 255; };
    return {a * 256, pre((p >> 16) & 255), pre((p >> 8) & 255), pre(p & 255)};
}

std::uint32_t narrow(const Wide& w) {
    // Sums carry the weights' 12 bits on top of the 8 of the channels.
    constexpr std::uint32_t half = 1u << (weightBits + 7);
    const std::uint32_t a = (w.a + half) >> (weightBits + 8);
    if (a == 0) return 0;
    // At full alpha, premultiplied and straight channels agree, so a rounded shift replaces the
    // division.
    if (a == 255) {
        const auto c = [](std::uint32_t v) { return std::min<std::uint32_t>(255, (v + half) >> (weightBits + 8)); };
        return 0xFF000000u | (c(w.r) << 16) | (c(w.g) << 8) | c(w.b);
    }
    // One division for the three channels.
    const double k = 255.0 / w.a;
    const auto c = [k](std::uint32_t v) {
        return std::min<std::uint32_t>(255, static_cast<std::uint32_t>(v * k + 0.5));
    };
    return (a << 24) | (c(w.r) << 16) | (c(w.g) << 8) | c(w.b);
}

// Whether a point lies inside a box with rounded corners (radii of the top and bottom pair).
bool insideRounded(float x, float y, float x0, float y0, float x1, float y1, float top, float bottom) {
    if (x < x0 || y < y0 || x >= x1 || y >= y1) return false;
    const float r = y < (y0 + y1) / 2 ? top : bottom;
    if (r <= 0) return true;
    // Finds the nearest arc centre; beside a straight side one offset is 0. In a box from 0 to 10
    // with radius 4, point (1, 1) has centre (4, 4) and 9 + 9 > 16 puts it outside, while (2, 1)
    // gives 4 + 9 and is inside.
    const float cx = x < x0 + r ? x0 + r : x > x1 - r ? x1 - r : x;
    const float cy = y < y0 + r ? y0 + r : y > y1 - r ? y1 - r : y;
    const float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace

// An empty picture counts as opaque, since all_of() holds for no pixels.
bool Pixels::opaque() const {
    return std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
}

Resampler::Resampler(int sourceWidth, int sourceHeight, int width, int height, RowSource source)
    : sw_(std::max(0, sourceWidth)), sh_(std::max(0, sourceHeight)), w_(std::max(0, width)),
      h_(std::max(0, height)), source_(std::move(source)) {
    // For an empty source or an unchanged size, rows() clears or copies without the tables, so
    // they are not built.
    if (sw_ < 1 || sh_ < 1 || w_ < 1 || h_ < 1 || (sw_ == w_ && sh_ == h_)) return;
    across_ = filterTaps(sw_, w_);
    down_ = filterTaps(sh_, h_);
    // Source rows resampled across, made as the output rows come to need them and kept in a ring
    // as deep as the most rows one output row reads: a few rows of memory at any size.
    depth_ = static_cast<std::size_t>(down_.widest);
    ring_.resize(depth_ * static_cast<std::size_t>(w_));
    ringRow_.assign(depth_, -1);
    srcRow_.resize(static_cast<std::size_t>(sw_));
    rows_.resize(depth_);
    last_.resize(static_cast<std::size_t>(w_));
}

Resampler::~Resampler() = default;

// Returns source row `sy` scaled to the output width. A span starts no earlier than the one above
// it ended, so source_ is asked for a row at most once and in ascending order, which suits a
// reader that can only go forward.
const Resampler::Wide* Resampler::rowAcross(int sy) {
    const auto w = static_cast<std::size_t>(w_);
    // At depth 3, rows 4, 5 and 6 go to slots 1, 2 and 0. A span is never longer than the ring, so
    // its rows cannot overwrite each other.
    const std::size_t slot = static_cast<std::size_t>(sy) % depth_;
    Wide* dst = &ring_[slot * w];
    if (ringRow_[slot] == sy) return dst;
    ringRow_[slot] = sy;
    const std::uint32_t* src = source_(sy);
    const auto sw = static_cast<std::size_t>(sw_);
    // The whole row is taken in before source_ is called again, so a source may reuse one buffer.
    for (std::size_t x = 0; x < sw; ++x) srcRow_[x] = widen(src[x]);
    for (std::size_t x = 0; x < w; ++x) {
        const Taps::Span& t = across_.spans[x];
        const Wide* p = &srcRow_[static_cast<std::size_t>(t.first)];
        const std::uint32_t* k = &across_.weights[static_cast<std::size_t>(t.weight)];
        Wide sum;
        for (int i = 0; i < t.count; ++i) {
            sum.a += p[i].a * k[i];
            sum.r += p[i].r * k[i];
            sum.g += p[i].g * k[i];
            sum.b += p[i].b * k[i];
        }
        // Back to 1/256ths, so the second pass cannot overflow.
        constexpr std::uint32_t half = 1u << (weightBits - 1);
        dst[x] = {(sum.a + half) >> weightBits, (sum.r + half) >> weightBits, (sum.g + half) >> weightBits,
                  (sum.b + half) >> weightBits};
    }
    return dst;
}

// Makes the output rows from done_ up to `until`. `out` is where the first row of this call goes,
// not row 0 of the picture, and `pitch` counts pixels, not bytes.
void Resampler::rows(std::uint32_t* out, std::size_t pitch, int until) {
    until = std::min(until, h_);
    const auto w = static_cast<std::size_t>(w_);
    for (; done_ < until; ++done_, out += pitch) {
        if (sw_ < 1 || sh_ < 1) {
            std::fill_n(out, w, 0u);
            continue;
        }
        if (sw_ == w_ && sh_ == h_) {
            std::copy_n(source_(done_), w, out);
            continue;
        }
        const Taps::Span& t = down_.spans[static_cast<std::size_t>(done_)];
        const auto y = static_cast<std::size_t>(done_);
        // Enlarging, most rows come from one source row, as the row above did: the same pixels.
        if (y > 0 && t.count == 1 && down_.spans[y - 1].count == 1 && down_.spans[y - 1].first == t.first) {
            // Taken from last_, because the row above may have gone into another buffer in an
            // earlier call.
            std::copy_n(last_.data(), w, out);
            continue;
        }
        for (int i = 0; i < t.count; ++i) rows_[static_cast<std::size_t>(i)] = rowAcross(t.first + i);
        const std::uint32_t* k = &down_.weights[static_cast<std::size_t>(t.weight)];
        for (std::size_t x = 0; x < w; ++x) {
            Wide sum;
            for (int i = 0; i < t.count; ++i) {
                const Wide& p = rows_[static_cast<std::size_t>(i)][x];
                sum.a += p.a * k[i];
                sum.r += p.r * k[i];
                sum.g += p.g * k[i];
                sum.b += p.b * k[i];
            }
            last_[x] = narrow(sum);
        }
        std::copy_n(last_.data(), w, out);
    }
}

void resampleInto(const Pixels& source, std::uint32_t* out, std::size_t pitch, int width, int height) {
    if (width < 1 || height < 1) return;
    Resampler r(source.width, source.height, width, height, [&source](int sy) {
        return &source.argb[static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width)];
    });
    r.rows(out, pitch, height);
}

void stretchInto(const Pixels& source, std::uint32_t* out, std::size_t pitch, int width, int height) {
    stretchPart(source, out, pitch, width, height, 0, 0, width, height);
}

namespace {
// `over` blended onto `under` as SDL blends a picture with its own alpha: nothing where it is
// clear, its colour where it is opaque, and between, each channel src * a / 256 plus
// dst * (255 - a) / 256, each part rounded down (alpha taking 255 as its source).
inline std::uint32_t blendOver(std::uint32_t over, std::uint32_t under) {
    // At a = 128, a channel of 200 over 100 gives 100 + 49 = 149, and alpha over an opaque pixel
    // gives 127 + 126 = 253.
    const std::uint32_t a = over >> 24;
    if (a == 0) return under;
    if (a == 255) return (over & 0xFFFFFFu) | (under & 0xFF000000u);
    const std::uint32_t keep = 255 - a;
    const auto mix = [&](int shift, std::uint32_t src) {
        return (((src * a) >> 8) + ((((under >> shift) & 255) * keep) >> 8)) << shift;
    };
    return mix(0, over & 255) | mix(8, (over >> 8) & 255) | mix(16, (over >> 16) & 255) | mix(24, 255);
}
}  // namespace

// Draws the part from (x0, y0) up to, but not including, (x1, y1) of the picture stretched to
// width x height, with (x0, y0) landing at `out`. Pixels are chosen by their place in the full
// target, so neighbouring parts fit together. Ends past the target are cut; a negative start draws
// nothing.
void stretchPart(const Pixels& source, std::uint32_t* out, std::size_t pitch, int width, int height, int x0, int y0,
                 int x1, int y1, bool over) {
    x1 = std::min(x1, width);
    y1 = std::min(y1, height);
    if (x0 < 0 || y0 < 0 || x0 >= x1 || y0 >= y1) return;
    const auto w = static_cast<std::size_t>(x1 - x0);
    if (source.width < 1 || source.height < 1) {
        if (over) return;  // clear
        for (int y = y0; y < y1; ++y) std::fill_n(out + static_cast<std::size_t>(y - y0) * pitch, w, 0u);
        return;
    }
    std::vector<std::uint32_t> across(w);
    // Takes the source pixel under the middle of each output pixel. From 2 to 4 pixels, x = 1
    // gives 3 * 2 / 8 = 0 and x = 2 gives 5 * 2 / 8 = 1. As 2x + 1 stays below 2 * width, the
    // index stays inside the source.
    for (std::size_t i = 0; i < w; ++i) {
        const std::size_t x = i + static_cast<std::size_t>(x0);
        across[i] = static_cast<std::uint32_t>((2 * x + 1) * static_cast<std::size_t>(source.width) /
                                               (2 * static_cast<std::size_t>(width)));
    }
    int lastRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int sy = static_cast<int>((2 * static_cast<std::size_t>(y) + 1) * static_cast<std::size_t>(source.height) /
                                        (2 * static_cast<std::size_t>(height)));
        std::uint32_t* line = out + static_cast<std::size_t>(y - y0) * pitch;
        // Blended rows cannot be copied from the line above: each depends on the pixels already
        // under it.
        if (over) {
            const std::uint32_t* src = &source.argb[static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width)];
            for (std::size_t i = 0; i < w; ++i) line[i] = blendOver(src[across[i]], line[i]);
            continue;
        }
        // lastRow starts at -1, so the first row never copies from a line before `out`.
        if (sy == lastRow) {
            std::copy_n(line - pitch, w, line);
            continue;
        }
        lastRow = sy;
        const std::uint32_t* src = &source.argb[static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width)];
        for (std::size_t i = 0; i < w; ++i) line[i] = src[across[i]];
    }
}

Pixels resample(const Pixels& source, int width, int height) {
    Pixels out;
    out.width = std::max(0, width);
    out.height = std::max(0, height);
    out.argb.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    resampleInto(source, out.argb.data(), static_cast<std::size_t>(out.width), out.width, out.height);
    return out;
}

// Draws a square twice the corner size, its fill ringed by the edge colour. The inside box is
// drawn in by the border and its radii shrink by as much, so the border keeps its width round the
// bend: corner 10, radius 8 and border 2 give a 20-pixel square, an inside from 2 to 18 and inner
// radius 6.
Pixels cornerPixels(const CornerKey& key) {
    Pixels out;
    const int size = 2 * std::max(0, key.corner);
    out.width = out.height = size;
    out.argb.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    const float s = static_cast<float>(size);
    const float top = std::clamp(key.radius, 0.f, s / 2);
    const float bottom = key.roundBottom ? top : 0.f;
    const float t = static_cast<float>(std::clamp(key.border, 0, key.corner));
    const Premul fill = premultiply(key.fill), edge = premultiply(key.edge);
    // 8 x 8 samples a pixel: smooth enough for edges a few pixels round.
    constexpr int n = 8;
    constexpr float weight = 1.f / (n * n);
    const float innerTop = std::max(0.f, top - t), innerBottom = std::max(0.f, bottom - t);
    const auto inner = [&](float x, float y) {
        return insideRounded(x, y, t, t, s - t, s - t, innerTop, innerBottom);
    };
    const auto pixel = [&](int px, int py) {
        const float x0 = static_cast<float>(px), y0 = static_cast<float>(py);
        // The box is convex: a pixel whose four corners lie in its inside is all fill.
        if (inner(x0, y0) && inner(x0 + 1, y0) && inner(x0, y0 + 1) && inner(x0 + 1, y0 + 1)) return key.fill;
        Premul sum;
        for (int sy = 0; sy < n; ++sy) {
            for (int sx = 0; sx < n; ++sx) {
                const float x = x0 + (static_cast<float>(sx) + 0.5f) / n;
                const float y = y0 + (static_cast<float>(sy) + 0.5f) / n;
                // Samples outside add nothing, which lowers alpha but not the colour: 32 of 64
                // samples on an opaque edge give alpha 128 and the plain edge colour.
                if (!insideRounded(x, y, 0, 0, s, s, top, bottom)) continue;
                const Premul& c = inner(x, y) ? fill : edge;
                sum.a += c.a * weight;
                sum.r += c.r * weight;
                sum.g += c.g * weight;
                sum.b += c.b * weight;
            }
        }
        return straighten(sum);
    };
    // The left half is worked out (the lower quarter only when it differs from the upper) and
    // mirrored into the right.
    const auto at = [&out, size](int x, int y) -> std::uint32_t& {
        return out.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)];
    };
    const int half = size / 2;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < half; ++px) {
            // Rows run from the top, so the row copied is ready: at size 20, row 13 takes row 6.
            const std::uint32_t v = key.roundBottom && py >= half ? at(px, size - 1 - py) : pixel(px, py);
            at(px, py) = v;
            at(size - 1 - px, py) = v;
        }
    }
    return out;
}

// Stacks `layers` see-through rounded boxes, the k-th grown by k * grow on every side and all
// shifted down by `drop`; the more of them cover a point, the denser the shadow. The colour is the
// same throughout and only alpha varies.
Pixels shadowPixels(const ShadowKey& key) {
    Pixels out;
    const int size = 2 * (std::max(0, key.middle) + std::max(0, key.extent));
    out.width = out.height = size;
    out.argb.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    const float e = static_cast<float>(key.extent), far = static_cast<float>(key.extent + 2 * key.middle);
    const float alpha = static_cast<float>(key.color >> 24) / 255.f;
    constexpr int n = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Each sample is under some of the layers; what shows through all of them is left.
            float through = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const float x = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / n;
                    const float y = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / n;
                    float left = 1;
                    for (int k = 1; k <= key.layers; ++k) {
                        const float g = key.grow * static_cast<float>(k), r = key.rounding + g;
                        if (insideRounded(x, y, e - g, e - g + key.drop, far + g, far + g + key.drop, r, r))
                            left *= 1 - alpha;
                    }
                    through += left / (n * n);
                }
            }
            // With a colour alpha of 51 a layer lets 0.8 through; two layers leave 0.64, and 0.36
            // * 255 rounds to 92.
            const auto a = static_cast<std::uint32_t>(std::clamp(std::lround((1 - through) * 255), 0L, 255L));
            out.argb[static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                     static_cast<std::size_t>(px)] = a ? (a << 24) | (key.color & 0xFFFFFFu) : 0;
        }
    }
    return out;
}

// Works out the alpha of the pair too, so `under` may be see-through: alpha 128 over 128 gives 128
// + 128 * 127 / 255, rounded to 192.
std::uint32_t compose(std::uint32_t over, std::uint32_t under) {
    const Premul o = premultiply(over), u = premultiply(under);
    const float keep = 1 - o.a;
    return straighten({o.a + u.a * keep, o.r + u.r * keep, o.g + u.g * keep, o.b + u.b * keep});
}

}  // namespace qv::platform

namespace qv::platform {

void blendFill(std::uint32_t* pixels, std::size_t pitch, int w, int h, std::uint32_t argb) {
    if (w <= 0 || h <= 0) return;
    // blendOver's rounding, whose source part is the same for every pixel here.
#if defined(__SSE2__)
    const std::uint32_t a = argb >> 24, keep = 255 - a;
    const std::uint32_t kb = ((argb & 255) * a) >> 8, kg = (((argb >> 8) & 255) * a) >> 8,
                        kr = (((argb >> 16) & 255) * a) >> 8, ka = (255 * a) >> 8;
    const __m128i zero = _mm_setzero_si128();
    const __m128i times = _mm_set1_epi16(static_cast<short>(keep));
    // From the high lane down: alpha, red, green, blue, twice over. Little-endian 0xAARRGGBB
    // pixels unpack in that order.
    const __m128i add = _mm_set_epi16(static_cast<short>(ka), static_cast<short>(kr), static_cast<short>(kg),
                                      static_cast<short>(kb), static_cast<short>(ka), static_cast<short>(kr),
                                      static_cast<short>(kg), static_cast<short>(kb));
#endif
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels + static_cast<std::size_t>(y) * pitch;
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time, each channel widened to 16 bits: d * keep fits below 65536.
        for (; x + 4 <= w; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
            // A product can reach 65025, past a signed lane, but mullo keeps the low 16 bits and
            // the shift brings in zeros, so it counts as unsigned.
            lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(lo, times), 8), add);
            hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(hi, times), 8), add);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < w; ++x) row[x] = blendOver(argb, row[x]);
    }
}

}  // namespace qv::platform
