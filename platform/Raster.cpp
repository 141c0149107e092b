#include "platform/Raster.h"

#include <algorithm>
#include <cmath>

namespace qv::platform {

namespace {

struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

Premul premultiply(std::uint32_t p) {
    const float a = static_cast<float>(p >> 24) / 255.f;
    return {a, static_cast<float>((p >> 16) & 255) * a, static_cast<float>((p >> 8) & 255) * a,
            static_cast<float>(p & 255) * a};
}

std::uint32_t straighten(const Premul& c) {
    if (c.a <= 0.5f / 255.f) return 0;
    auto channel = [&](float v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v / c.a), 0L, 255L));
    };
    const auto a = static_cast<std::uint32_t>(std::clamp(std::lround(c.a * 255.f), 0L, 255L));
    return (a << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// The source pixels, with weights, that make one output pixel along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Each output pixel is the average of the source it covers, source pixels taken as squares: sharp
// at mild scales either way, and no pixel is ever dropped when shrinking.
std::vector<Taps> filterTaps(int from, int to) {
    std::vector<Taps> taps(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / static_cast<double>(to);
    for (int i = 0; i < to; ++i) {
        const double lo = i * step, hi = (i + 1) * step;
        Taps& t = taps[static_cast<std::size_t>(i)];
        t.first = std::clamp(static_cast<int>(std::floor(lo)), 0, from - 1);
        const int last = std::clamp(static_cast<int>(std::ceil(hi)) - 1, t.first, from - 1);
        t.weights.resize(static_cast<std::size_t>(last - t.first + 1));
        for (int j = t.first; j <= last; ++j) {
            const double overlap = std::min(hi, j + 1.0) - std::max(lo, static_cast<double>(j));
            t.weights[static_cast<std::size_t>(j - t.first)] =
                static_cast<float>(std::max(0.0, overlap) / step);
        }
    }
    return taps;
}

// Whether a point lies inside a box with rounded corners (radii of the top and bottom pair).
bool insideRounded(float x, float y, float x0, float y0, float x1, float y1, float top, float bottom) {
    if (x < x0 || y < y0 || x >= x1 || y >= y1) return false;
    const float r = y < (y0 + y1) / 2 ? top : bottom;
    if (r <= 0) return true;
    const float cx = x < x0 + r ? x0 + r : x > x1 - r ? x1 - r : x;
    const float cy = y < y0 + r ? y0 + r : y > y1 - r ? y1 - r : y;
    const float dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace

bool Pixels::opaque() const {
    return std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
}

Pixels resample(const Pixels& source, int width, int height) {
    Pixels out;
    out.width = std::max(0, width);
    out.height = std::max(0, height);
    out.argb.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    if (source.width < 1 || source.height < 1 || out.argb.empty()) return out;
    if (source.width == width && source.height == height) {
        out.argb = source.argb;
        return out;
    }
    const std::vector<Taps> across = filterTaps(source.width, width);
    const std::vector<Taps> down = filterTaps(source.height, height);
    const auto sw = static_cast<std::size_t>(source.width);
    const auto w = static_cast<std::size_t>(width);

    std::vector<Premul> src(source.argb.size());
    std::transform(source.argb.begin(), source.argb.end(), src.begin(), premultiply);
    // Rows first, into a picture as wide as the result and as high as the source.
    std::vector<Premul> rows(w * static_cast<std::size_t>(source.height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(source.height); ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            const Taps& t = across[x];
            Premul sum;
            const Premul* p = &src[y * sw + static_cast<std::size_t>(t.first)];
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                sum.a += p[k].a * t.weights[k];
                sum.r += p[k].r * t.weights[k];
                sum.g += p[k].g * t.weights[k];
                sum.b += p[k].b * t.weights[k];
            }
            rows[y * w + x] = sum;
        }
    }
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const Taps& t = down[y];
        for (std::size_t x = 0; x < w; ++x) {
            Premul sum;
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const Premul& p = rows[(static_cast<std::size_t>(t.first) + k) * w + x];
                sum.a += p.a * t.weights[k];
                sum.r += p.r * t.weights[k];
                sum.g += p.g * t.weights[k];
                sum.b += p.b * t.weights[k];
            }
            out.argb[y * w + x] = straighten(sum);
        }
    }
    return out;
}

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
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Premul sum;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const float x = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / n;
                    const float y = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / n;
                    if (!insideRounded(x, y, 0, 0, s, s, top, bottom)) continue;
                    const bool inner = insideRounded(x, y, t, t, s - t, s - t, std::max(0.f, top - t),
                                                     std::max(0.f, bottom - t));
                    const Premul& c = inner ? fill : edge;
                    sum.a += c.a * weight;
                    sum.r += c.r * weight;
                    sum.g += c.g * weight;
                    sum.b += c.b * weight;
                }
            }
            out.argb[static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                     static_cast<std::size_t>(px)] = straighten(sum);
        }
    }
    return out;
}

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
            const auto a = static_cast<std::uint32_t>(std::clamp(std::lround((1 - through) * 255), 0L, 255L));
            out.argb[static_cast<std::size_t>(py) * static_cast<std::size_t>(size) +
                     static_cast<std::size_t>(px)] = a ? (a << 24) | (key.color & 0xFFFFFFu) : 0;
        }
    }
    return out;
}

std::uint32_t compose(std::uint32_t over, std::uint32_t under) {
    const Premul o = premultiply(over), u = premultiply(under);
    const float keep = 1 - o.a;
    return straighten({o.a + u.a * keep, o.r + u.r * keep, o.g + u.g * keep, o.b + u.b * keep});
}

}  // namespace qv::platform
