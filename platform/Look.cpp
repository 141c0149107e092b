/*
 * Folds a widget tree, depth first, into one running 64-bit hash. Every add ends in bytes(), which
 * mixes into hash_, so the order of the calls is part of the result. A widget field that is not
 * added here can change without changing the look, and then the look alone asks for no new frame.
 */
#include "platform/Look.h"

#include <cstring>

namespace qv::platform {

void Look::bytes(const void* data, std::size_t size) {
    // Eight bytes a step: the desktop takes the look of the whole scene after every tick. A chance
    // collision between two looks is not worth guarding against.
    const auto* p = static_cast<const unsigned char*>(data);
    // The multiplication carries differences only towards the high bits; the shift brings them
    // back down.
    const auto mix = [this](std::uint64_t w) {
        hash_ = (hash_ ^ w) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
    };
    for (; size >= 8; p += 8, size -= 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, 8);
        mix(w);
    }
    if (size > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, size);
        // The tail's size tells apart tails that load as the same word: a lone 1 byte and a 1
        // followed by a zero byte.
        mix(w ^ (static_cast<std::uint64_t>(size) << 56));
    }
}

Look& Look::add(const std::string& text) {
    // An empty text mixes nothing in bytes(), so without its size text "a" with image "" would
    // equal text "" with image "a".
    add(static_cast<std::uint64_t>(text.size()));
    bytes(text.data(), text.size());
    return *this;
}

Look& Look::add(double value) {
    bytes(&value, sizeof value);
    return *this;
}

Look& Look::add(std::uint64_t value) {
    bytes(&value, sizeof value);
    return *this;
}

Look& Look::add(const ui::Widget& w) {
    const unsigned char flags[] = {static_cast<unsigned char>(w.kind),
                                   w.visible,
                                   w.enabled,
                                   w.bold,
                                   w.wrap,
                                   w.centered,
                                   w.rightAligned,
                                   w.keepAspect,
                                   w.cover,
                                   w.flat,
                                   w.pressed,
                                   w.framed,
                                   w.checked,
                                   static_cast<unsigned char>(w.fit),
                                   w.color.r,
                                   w.color.g,
                                   w.color.b,
                                   w.color.a};
    // Mixed in before the return below, so hiding a widget changes the look, while changes under a
    // hidden one do not.
    bytes(flags, sizeof flags);
    if (!w.visible) return *this;  // nothing of a hidden widget shows
    const float box[] = {w.x, w.y, w.w, w.h, w.fontSize, w.minFontSize};
    bytes(box, sizeof box);
    add(w.text).add(w.image).add(w.min).add(w.max).add(w.step).add(w.value);
    add(static_cast<std::uint64_t>(w.maxLength));
    if (w.kind == ui::WidgetKind::Chart) {
        // Widened before the addition, so -1 becomes 0 rather than a huge unsigned value.
        add(static_cast<std::uint64_t>(static_cast<std::int64_t>(w.selected) + 1))
            .add(static_cast<std::uint64_t>(static_cast<std::int64_t>(w.pointed) + 1));
        for (const std::string& c : w.columns) add(c);
        for (const ui::ChartSeries& s : w.series) {
            add(s.name).add(static_cast<std::uint64_t>(s.style));
            // Red is widened first: shifted by 24 as an int, 128 or more would reach the sign bit.
            add(static_cast<std::uint64_t>(s.color.r) << 24 | s.color.g << 16 | s.color.b << 8 | s.color.a);
            add(static_cast<std::uint64_t>(s.values.size()));
            for (double v : s.values) add(v);
        }
    }
    // The count fixes the shape: A holding B holding C gives counts 1, 1, 0, but A holding B and C
    // gives 2, 0, 0.
    add(static_cast<std::uint64_t>(w.children.size()));
    for (const auto& c : w.children) add(*c);
    return *this;
}

}  // namespace qv::platform
