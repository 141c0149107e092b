#include "platform/Textures.h"

#include <SDL.h>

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

const Pixels* Textures::sourceFor(Loaded& l, int width, int height, bool now) {
    if (width <= l.entry.width && height <= l.entry.height) return &l.pixels;
    if (!l.sharpRead) {
        l.sharpRead = true;
        // It must be the same picture: twice the size, or it is not used.
        if (const std::string p = sharpPath(l.path); !p.empty()) {
            auto reader = std::make_unique<PngRows>();
            if (reader->open((std::filesystem::path(root_) / p).string()) && reader->width() == 2 * l.pixels.width &&
                reader->height() == 2 * l.pixels.height) {
                l.sharpRows.width = reader->width();
                l.sharpRows.height = reader->height();
                l.sharpRows.argb.resize(static_cast<std::size_t>(reader->width()) *
                                        static_cast<std::size_t>(reader->height()));
                l.sharpReader = std::move(reader);
            }
        }
    }
    if (l.sharpReader && !(now && readSharp(l, -1))) return nullptr;
    return l.sharp.width > 0 ? &l.sharp : &l.pixels;
}

namespace {
double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

bool Textures::readSharp(Loaded& l, double deadline) {
    PngRows& r = *l.sharpReader;
    // Interlaced files come whole only at the end: read at once.
    const int chunk = deadline < 0 || r.interlaced() ? l.sharpRows.height : 32;
    while (!r.finished() && !r.failed()) {
        r.read(l.sharpRows.argb.data(), r.rowsDone() + chunk);
        if (deadline >= 0 && seconds() >= deadline) break;
    }
    if (!r.finished() && !r.failed()) return false;
    if (r.finished()) l.sharp = std::move(l.sharpRows);
    l.sharpRows = {};
    l.sharpReader.reset();
    return true;
}

SDL_Texture* Textures::sharpTexture(Loaded& l) {
    if (!l.sharpTexture && l.sharp.width > 0) l.sharpTexture = upload(renderer_, l.sharp);
    return l.sharpTexture;
}

Textures::Loaded& Textures::load(const std::string& path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    Loaded l;
    l.entry.placeholder = true;
    if (!path.empty()) {
        l.pixels = readPicture((std::filesystem::path(root_) / path).string());
        if (SDL_Texture* t = upload(renderer_, l.pixels)) {
            l.entry = Entry{t, l.pixels.width, l.pixels.height, false, l.pixels.opaque()};
        }
    }
    // A failure is remembered too: no retry on every frame.
    l.path = path;
    return cache_.emplace(path, std::move(l)).first->second;
}

SDL_Texture* Textures::level(const std::string& path, int width, int height) {
    Loaded& l = load(path);
    if (l.entry.placeholder) return nullptr;
    const Pixels* source = sourceFor(l, width, height, !gradual_);
    if (!source) {
        ask(l, 0, 0);
        return l.entry.texture;
    }
    if (source != &l.sharp) return l.entry.texture;
    SDL_Texture* t = sharpTexture(l);
    return t ? t : l.entry.texture;
}

SDL_Texture* Textures::scaled(const std::string& path, int width, int height) {
    Loaded& l = load(path);
    const Entry& e = l.entry;
    if (e.placeholder || width < 1 || height < 1) return nullptr;
    if (width == e.width && height == e.height) return e.texture;
    const auto key = std::make_tuple(&l, width, height);
    if (auto it = resized_.find(key); it != resized_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture;
    }
    if (gradual_) {
        // Shown at exactly twice the size and read already: the art itself.
        if (width == l.sharp.width && height == l.sharp.height && sharpTexture(l)) return l.sharpTexture;
        ask(l, width, height);
        return standIn(l, width, height);
    }
    const Pixels& source = *sourceFor(l, width, height, true);
    if (&source == &l.sharp && width == l.sharp.width && height == l.sharp.height) {
        // Shown at exactly twice the size: the art itself.
        if (SDL_Texture* t = sharpTexture(l)) return t;
    }
    // Resampled straight into the texture's own pixels: no picture of that size in between.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t) return e.texture;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return e.texture;
    }
    resampleInto(source, static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4, width, height);
    SDL_UnlockTexture(t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    resized_.emplace(key, Resized{t, bytes, frame_});
    resizedBytes_ += bytes;
    trimResized();
    return t;
}

void Textures::ask(Loaded& l, int width, int height) {
    for (Job& j : jobs_) {
        if (j.picture == &l && j.width == width && j.height == height) {
            j.asked = frame_;
            return;
        }
    }
    Job j;
    j.picture = &l;
    j.width = width;
    j.height = height;
    j.asked = frame_;
    jobs_.push_back(std::move(j));
}

SDL_Texture* Textures::standIn(Loaded& l, int width, int height) {
    // The picture at the size it was shown last is the closest to the new one.
    SDL_Texture* best = nullptr;
    Resized* bestEntry = nullptr;
    for (auto it = resized_.lower_bound(std::make_tuple(&l, 0, 0));
         it != resized_.end() && std::get<0>(it->first) == &l; ++it) {
        if (!bestEntry || it->second.lastUse > bestEntry->lastUse) {
            bestEntry = &it->second;
            best = it->second.texture;
        }
    }
    if (bestEntry) {
        bestEntry->lastUse = frame_;  // drawn this frame: not evicted under it
    } else if ((width > l.entry.width || height > l.entry.height) && sharpTexture(l)) {
        best = l.sharpTexture;
    } else {
        best = l.entry.texture;
    }
    if (best) SDL_SetTextureScaleMode(best, SDL_ScaleModeLinear);
    return best;
}

bool Textures::work(double budget) {
    if (jobs_.empty()) return false;
    const double deadline = seconds() + budget;
    // A size the last frame did not draw is no longer on show (the window moved on).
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
        jobs_.erase(jobs_.begin());
        ++generation_;
    }
    return !jobs_.empty();
}

bool Textures::advance(Job& j, double deadline) {
    Loaded& l = *j.picture;
    if (l.sharpReader && !readSharp(l, deadline)) return false;
    if (j.width == 0) return true;  // the larger level alone
    const Pixels& source = *sourceFor(l, j.width, j.height, true);
    const auto key = std::make_tuple(&l, j.width, j.height);
    if (&source == &l.sharp && j.width == l.sharp.width && j.height == l.sharp.height) {
        sharpTexture(l);
        return true;
    }
    if (!j.texture) {
        j.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, j.width,
                                      j.height);
        if (!j.texture) return true;  // the stand-in stays
        SDL_SetTextureBlendMode(j.texture, SDL_BLENDMODE_BLEND);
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
    const std::size_t bytes = static_cast<std::size_t>(j.width) * static_cast<std::size_t>(j.height) * 4;
    resized_.emplace(key, Resized{j.texture, bytes, frame_});
    j.texture = nullptr;
    resizedBytes_ += bytes;
    trimResized();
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
