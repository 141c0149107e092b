#include "platform/Textures.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "platform/PngRows.h"

namespace qv::platform {


Textures::Textures(SDL_Renderer* renderer, std::string assetRoot)
    : renderer_(renderer), root_(std::move(assetRoot)) {}

Textures::~Textures() {
    for (Job& j : jobs_) {
        if (j.texture) SDL_DestroyTexture(j.texture);
    }
    for (auto& [key, r] : resized_) SDL_DestroyTexture(r.texture);
    for (Spare& spare : spares_) SDL_DestroyTexture(spare.texture);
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

void Textures::openSharp(Loaded& l) {
    if (l.sharpRead) return;
    l.sharpRead = true;
    // It must be the same picture: twice the size, or it is not used.
    if (const std::string p = sharpPath(l.path); !p.empty()) {
        auto reader = std::make_unique<PngRows>();
        if (reader->open((std::filesystem::path(root_) / p).string()) && reader->width() == 2 * l.pixels.width &&
            reader->height() == 2 * l.pixels.height) {
            l.sharpRows.width = reader->width();
            l.sharpRows.height = reader->height();
            l.sharpRows.argb.reserve(static_cast<std::size_t>(reader->width()) *
                                     static_cast<std::size_t>(reader->height()));
            l.sharpReader = std::move(reader);
        }
    }
}

const Pixels* Textures::sourceFor(Loaded& l, int width, int height, bool now) {
    if (width <= l.entry.width && height <= l.entry.height) return &l.pixels;
    openSharp(l);
    if (l.sharpReader && !(now && readSharp(l, -1))) return nullptr;
    return l.sharp.width > 0 ? &l.sharp : &l.pixels;
}

double Textures::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {
double seconds() {
    return Textures::now();
}

// The picture's rows grown to `until` rows, for a read that goes on to there: a large picture's
// memory is first touched a slice at a time, as its rows come, not all at the start.
std::uint32_t* rowsUpTo(Pixels& p, int until) {
    const auto rows = static_cast<std::size_t>(std::clamp(until, 0, p.height));
    p.argb.resize(rows * static_cast<std::size_t>(p.width));
    return p.argb.data();
}
}  // namespace

bool Textures::readSharp(Loaded& l, double deadline) {
    PngRows& r = *l.sharpReader;
    // Interlaced files come whole only at the end: read at once.
    const int chunk = deadline < 0 || r.interlaced() ? l.sharpRows.height : 32;
    while (!r.finished() && !r.failed()) {
        r.read(rowsUpTo(l.sharpRows, r.rowsDone() + chunk), r.rowsDone() + chunk);
        if (deadline >= 0 && seconds() >= deadline) break;
    }
    if (!r.finished() && !r.failed()) return false;
    if (r.finished()) l.sharp = std::move(l.sharpRows);
    l.sharpRows = {};
    l.sharpReader.reset();
    return true;
}

SDL_Texture* Textures::own(Loaded& l) {
    if (!l.entry.texture && !l.entry.placeholder) l.entry.texture = upload(renderer_, l.pixels);
    return l.entry.texture;
}

SDL_Texture* Textures::sharpTexture(Loaded& l) {
    if (!l.sharpTexture && l.sharp.width > 0) l.sharpTexture = upload(renderer_, l.sharp);
    return l.sharpTexture;
}

Textures::Loaded& Textures::load(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    return keep(path, path.empty() ? Pixels{} : readPicture((std::filesystem::path(root_) / path).string()));
}

Textures::Loaded& Textures::keep(const std::string& path, Pixels pixels) {
    if (reading_ && reading_->path == path) reading_.reset();
    Loaded l;
    l.entry.placeholder = true;
    l.pixels = std::move(pixels);
    if (l.pixels.width > 0 && l.pixels.height > 0) {
        // A one-off frame, and a window whose pictures are made at their size, show most
        // pictures at another size: their own texture is made only if one is drawn as it is.
        const bool lazy = oneOff_ || gradual_;
        SDL_Texture* t = lazy ? nullptr : upload(renderer_, l.pixels);
        if (t || lazy) l.entry = Entry{t, l.pixels.width, l.pixels.height, false, l.pixels.opaque()};
    }
    // A failure is remembered too: no retry on every frame.
    l.path = path;
    return cache_.emplace(path, std::move(l)).first->second;
}

bool Textures::prefetch(const std::string& path, bool larger, double deadline) {
    if (!cache_.count(path)) {
        if (!reading_ || reading_->path != path) {
            reading_ = std::make_unique<Reading>();
            reading_->path = path;
            // Not a PNG, or interlaced (whole only at its last pass): read at once, as get() would.
            if (path.empty() || !reading_->reader.open((std::filesystem::path(root_) / path).string()) ||
                reading_->reader.interlaced()) {
                reading_.reset();
                load(path);
                return prefetch(path, larger, deadline);
            }
            Pixels& p = reading_->pixels;
            p.width = reading_->reader.width();
            p.height = reading_->reader.height();
            p.argb.reserve(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
        }
        PngRows& r = reading_->reader;
        while (!r.finished() && !r.failed() && seconds() < deadline)
            r.read(rowsUpTo(reading_->pixels, r.rowsDone() + 32), r.rowsDone() + 32);
        if (!r.finished() && !r.failed()) return false;
        // A broken file is the placeholder, as readPicture() leaves it.
        Pixels pixels = r.failed() ? Pixels{} : std::move(reading_->pixels);
        keep(path, std::move(pixels));
    }
    Loaded& l = cache_.find(path)->second;
    if (!larger || l.entry.placeholder) return true;
    openSharp(l);
    return !l.sharpReader || readSharp(l, deadline);
}

bool Textures::reserved(const std::string& path, int width, int height, bool large) const {
    const auto found = cache_.find(path);
    if (!gradual_ || found == cache_.end() || width < 1 || height < 1) return true;
    const Loaded& l = found->second;
    if (l.entry.placeholder || resized_.count(std::make_tuple(&l, width, height))) return true;
    if (width == l.entry.width && height == l.entry.height) return l.entry.texture != nullptr;
    const int capW = roomFor(width), capH = roomFor(height);
    if (!large && static_cast<std::size_t>(capW) * static_cast<std::size_t>(capH) * 4 > reserveLimit) return true;
    return std::any_of(spares_.begin(), spares_.end(),
                       [&](const Spare& s) { return s.picture == &l && s.capW == capW && s.capH == capH; });
}

void Textures::reserve(const std::string& path, int width, int height, bool large) {
    if (reserved(path, width, height, large)) return;
    Loaded& l = cache_.find(path)->second;
    if (width == l.entry.width && height == l.entry.height) {
        own(l);
        return;
    }
    // One a picture: a texture made for another size (the canvas changed since) goes.
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        if (it->picture != &l) continue;
        SDL_DestroyTexture(it->texture);
        spares_.erase(it);
        break;
    }
    const int capW = roomFor(width), capH = roomFor(height);
    if (SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, capW, capH))
        spares_.push_back(Spare{&l, t, capW, capH});
}

SDL_Texture* Textures::level(const std::string& path, int width, int height) {
    Loaded& l = load(path);
    if (l.entry.placeholder) return nullptr;
    const Pixels* source = sourceFor(l, width, height, !gradual_);
    if (!source) {
        ask(l, 0, 0);
        return own(l);
    }
    if (source != &l.sharp) return own(l);
    SDL_Texture* t = sharpTexture(l);
    return t ? t : own(l);
}

SDL_Texture* Textures::scaled(const std::string& path, int width, int height, bool* cropped, Unmade* unmade) {
    if (cropped) *cropped = false;
    if (unmade) *unmade = {};
    Loaded& l = load(path);
    const Entry& e = l.entry;
    if (e.placeholder || width < 1 || height < 1) return nullptr;
    if (width == e.width && height == e.height) return own(l);
    const auto key = std::make_tuple(&l, width, height);
    if (auto it = resized_.find(key); it != resized_.end()) {
        it->second.lastUse = frame_;
        if (cropped) *cropped = it->second.capW != width || it->second.capH != height;
        return it->second.texture;
    }
    if (gradual_) {
        // Shown at exactly twice the size and read already: the art itself.
        if (width == l.sharp.width && height == l.sharp.height && sharpTexture(l)) return l.sharpTexture;
        SDL_Texture* t = ask(l, width, height, unmade != nullptr);
        for (const Job& j : jobs_) {
            if (j.picture != &l || j.width != width || j.height != height) continue;
            if (cropped && t) *cropped = j.capW != width || j.capH != height;
            if (unmade && j.rough) *unmade = {j.rough, j.exactRows()};
        }
        return t;
    }
    const Pixels& source = *sourceFor(l, width, height, true);
    if (&source == &l.sharp && width == l.sharp.width && height == l.sharp.height) {
        // Shown at exactly twice the size: the art itself.
        if (SDL_Texture* t = sharpTexture(l)) return t;
    }
    // Resampled straight into the texture's own pixels: no picture of that size in between.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t) return own(l);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return own(l);
    }
    resampleInto(source, static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4, width, height);
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (oneOff_ && &source == &l.sharp) {
        // Read again should another shot need it.
        l.sharp = {};
        l.sharpRead = false;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    resized_.emplace(key, Resized{t, bytes, frame_, width, height});
    resizedBytes_ += bytes;
    trimResized();
    return t;
}

SDL_Texture* Textures::ask(Loaded& l, int width, int height, bool roughLater) {
    for (Job& j : jobs_) {
        if (j.picture == &l && j.width == width && j.height == height) {
            j.asked = frame_;
            if (j.rough && !roughLater) {
                // Asked by a caller that draws the texture alone: the rough rows go in after all.
                if (!j.texture && j.later) makeTexture(j);
                if (j.texture) makeUnmade(j.texture, width, height, {j.rough, j.exactRows()});
                j.rough = nullptr;
            }
            if (!j.texture && j.later) return nullptr;
            return j.texture ? j.texture : own(l);
        }
    }
    Job j;
    j.picture = &l;
    j.width = width;
    j.height = height;
    j.asked = frame_;
    if (width > 0) {
        // A rough picture at once, from the larger level if it was read already.
        const Pixels& rough = l.sharp.width > 0 && (width > l.entry.width || height > l.entry.height) ? l.sharp : l.pixels;
        j.texture = reuse(l, width, height, j.capW, j.capH);
        if (!j.texture) {
            j.capW = roomFor(width);
            j.capH = roomFor(height);
            // Stretched into the frame by the caller, the picture needs its texture only once the
            // exact rows are made: the first frame at a size makes no new one (fresh memory costs
            // milliseconds a megabyte), a slice of work does, unless it is too large for a slice.
            j.later = roughLater && static_cast<std::size_t>(j.capW) * static_cast<std::size_t>(j.capH) * 4 <= reserveLimit;
            if (j.later) {
                j.rough = &rough;
                jobs_.push_back(std::move(j));
                return nullptr;
            }
            makeTexture(j);
        }
        void* pixels = nullptr;
        int pitch = 0;
        const SDL_Rect part{0, 0, width, height};
        if (j.texture && roughLater) {
            // Stretched into the frame as it is drawn: no pass over the texture first.
            SDL_SetTextureBlendMode(j.texture, SDL_BLENDMODE_BLEND);
            j.rough = &rough;
        } else if (j.texture && SDL_LockTexture(j.texture, &part, &pixels, &pitch) == 0) {
            stretchInto(rough, static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4, width, height);
            SDL_UnlockTexture(j.texture);
            SDL_SetTextureBlendMode(j.texture, SDL_BLENDMODE_BLEND);
        } else if (j.texture) {
            SDL_DestroyTexture(j.texture);
            j.texture = nullptr;
        }
    }
    jobs_.push_back(std::move(j));
    return jobs_.back().texture ? jobs_.back().texture : own(l);
}

void Textures::makeTexture(Job& j) {
    j.later = false;
    j.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, j.capW, j.capH);
    if (j.texture) SDL_SetTextureBlendMode(j.texture, SDL_BLENDMODE_BLEND);
}

SDL_Texture* Textures::reuse(Loaded& l, int width, int height, int& capW, int& capH) {
    // Large enough, and not wastefully larger.
    const auto fits = [&](int w, int h) {
        return w >= width && h >= height &&
               static_cast<double>(w) * h <= 2.0 * static_cast<double>(width) * static_cast<double>(height);
    };
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        if (it->picture == &l && fits(it->capW, it->capH)) {
            SDL_Texture* t = it->texture;
            capW = it->capW;
            capH = it->capH;
            spares_.erase(it);
            return t;
        }
    }
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        if (it->picture == &l && it->asked < frame_ && it->texture && fits(it->capW, it->capH)) {
            SDL_Texture* t = it->texture;
            capW = it->capW;
            capH = it->capH;
            jobs_.erase(it);
            return t;
        }
    }
    for (auto it = resized_.lower_bound(std::make_tuple(&l, 0, 0)); it != resized_.end() && std::get<0>(it->first) == &l;
         ++it) {
        if (it->second.lastUse < frame_ && fits(it->second.capW, it->second.capH)) {
            SDL_Texture* t = it->second.texture;
            capW = it->second.capW;
            capH = it->second.capH;
            resizedBytes_ -= it->second.bytes;
            resized_.erase(it);
            return t;
        }
    }
    return nullptr;
}

void Textures::makeUnmade(SDL_Texture* texture, int width, int height, const Unmade& unmade) {
    if (!texture || !unmade.source || unmade.exactRows >= height) return;
    const SDL_Rect rows{0, unmade.exactRows, width, height - unmade.exactRows};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &rows, &pixels, &pitch) != 0) return;
    stretchPart(*unmade.source, static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4, width, height,
                0, unmade.exactRows, width, height);
    SDL_UnlockTexture(texture);
}

bool Textures::work(double budget) {
    if (finished_ && budget > 0) {
        finished_ = false;
        ++generation_;
        return !jobs_.empty();
    }
    if (jobs_.empty()) return finished_;
    // No time: the jobs wait for the next frame, which may take their textures over.
    if (budget <= 0) return true;
    const double deadline = seconds() + budget;
    // A size the frame just drawn did not show is no longer on show (the window moved on).
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (it->asked < frame_) {
            if (it->texture) SDL_DestroyTexture(it->texture);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    while (!jobs_.empty() && seconds() < deadline) {
        Job& j = jobs_.front();
        if (!advance(j, deadline)) break;
        // Done: its texture went into the cache, or it is not needed (the art itself is shown).
        if (j.texture) SDL_DestroyTexture(j.texture);
        jobs_.erase(jobs_.begin());
        finished_ = true;
    }
    return !jobs_.empty() || finished_;
}

bool Textures::advance(Job& j, double deadline) {
    Loaded& l = *j.picture;
    if (j.width == 0) return !l.sharpReader || readSharp(l, deadline);  // the larger level alone
    // The larger level first, if the picture is made from it, in slices too.
    if (!sourceFor(l, j.width, j.height, false) && !readSharp(l, deadline)) return false;
    const Pixels& source = *sourceFor(l, j.width, j.height, true);
    const auto key = std::make_tuple(&l, j.width, j.height);
    if (&source == &l.sharp && j.width == l.sharp.width && j.height == l.sharp.height) {
        sharpTexture(l);
        return true;
    }
    if (!j.texture && j.later) makeTexture(j);
    if (!j.texture) return true;  // could not be made: the picture as it is stays
    if (!j.resampler) {
        j.resampler = std::make_unique<Resampler>(source.width, source.height, j.width, j.height, [&source](int sy) {
            return &source.argb[static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width)];
        });
    }
    Resampler& r = *j.resampler;
    while (!r.finished()) {
        const int from = r.rowsDone(), until = std::min(j.height, from + 16);
        const SDL_Rect rows{0, from, j.width, until - from};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(j.texture, &rows, &pixels, &pitch) != 0) {
            SDL_DestroyTexture(j.texture);
            j.texture = nullptr;
            return true;
        }
        r.rows(static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4, until);
        SDL_UnlockTexture(j.texture);
        if (!r.finished() && seconds() >= deadline) return false;
    }
    const std::size_t bytes = static_cast<std::size_t>(j.capW) * static_cast<std::size_t>(j.capH) * 4;
    resized_.emplace(key, Resized{j.texture, bytes, frame_, j.capW, j.capH});
    j.texture = nullptr;
    resizedBytes_ += bytes;
    trimResized();
    return true;
}

bool Textures::bands(const std::string& path, int width, int height,
                     const std::function<void(SDL_Texture*, int, int)>& put) {
    Loaded& l = load(path);
    if (l.entry.placeholder || width < 1 || height < 1) return false;
    PngRows reader;
    bool streamed = false;
    const Pixels* source = &l.pixels;
    if (width > l.entry.width || height > l.entry.height) {
        const std::string sharp = sharpPath(l.path);
        if (l.sharp.width == 0 && !l.sharpRead && !sharp.empty() &&
            reader.open((std::filesystem::path(root_) / sharp).string()) && !reader.interlaced() &&
            reader.width() == 2 * l.pixels.width && reader.height() == 2 * l.pixels.height) {
            streamed = true;
        } else {
            source = sourceFor(l, width, height, true);
        }
    }
    const int sw = streamed ? reader.width() : source->width, sh = streamed ? reader.height() : source->height;
    std::vector<std::uint32_t> row(streamed ? static_cast<std::size_t>(sw) : 0);
    int at = -1;  // the source row in `row`
    Resampler r(sw, sh, width, height, [&](int sy) -> const std::uint32_t* {
        if (!streamed) return &source->argb[static_cast<std::size_t>(sy) * static_cast<std::size_t>(sw)];
        // Rows are asked for in order: read on to the one asked for. A broken file ends transparent.
        while (at < sy) {
            if (!reader.next(row.data())) std::fill(row.begin(), row.end(), 0u);
            ++at;
        }
        return row.data();
    });
    constexpr int bandRows = 32;
    const int rows = std::min(bandRows, height);
    SDL_Texture* band = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, rows);
    if (!band) return false;
    for (int first = 0; first < height; first += rows) {
        const int n = std::min(rows, height - first);
        const SDL_Rect part{0, 0, width, n};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(band, &part, &pixels, &pitch) != 0) break;
        r.rows(static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4, first + n);
        SDL_UnlockTexture(band);
        put(band, first, n);
    }
    SDL_DestroyTexture(band);
    return true;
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
