#include "platform/PngRows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

namespace qv::platform {

namespace {

// libpng reports a broken file by a long jump back into the call that set it up; no frame in
// between holds anything with a destructor.
void pngError(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
}
void pngWarning(png_structp, png_const_charp) {}

Pixels readOther(const std::string& file) {
    Pixels p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return p;
    p.width = argb->w;
    p.height = argb->h;
    p.argb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        std::memcpy(&p.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width)],
                    static_cast<const unsigned char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                    static_cast<std::size_t>(p.width) * 4);
    }
    SDL_FreeSurface(argb);
    return p;
}

}  // namespace

PngRows::~PngRows() {
    close();
}

void PngRows::close() {
    if (png_) {
        auto png = static_cast<png_structp>(png_);
        auto info = static_cast<png_infop>(info_);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        png_ = info_ = nullptr;
    }
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool PngRows::open(const std::string& file) {
    close();
    width_ = height_ = done_ = 0;
    passes_ = 1;
    failed_ = true;
    file_ = std::fopen(file.c_str(), "rb");
    if (!file_) return false;
    png_byte signature[8];
    if (std::fread(signature, 1, 8, file_) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        close();
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) {
        close();
        return false;
    }
    png_ = png;
    png_infop info = png_create_info_struct(png);
    info_ = info;
    if (!info || setjmp(png_jmpbuf(png))) {
        close();
        return false;
    }
    png_init_io(png, file_);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    // Whatever the file holds, eight bits of each channel with alpha, in the order that makes
    // 0xAARRGGBB in a 32-bit word of this machine.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
#else
    png_set_add_alpha(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
#endif
    passes_ = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w < 1 || h < 1 || w > 1u << 15 || h > 1u << 15 || png_get_rowbytes(png, info) != w * 4) {
        close();
        return false;
    }
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    failed_ = false;
    return true;
}

bool PngRows::step(std::uint32_t* rows, int steps, bool oneRow) {
    if (failed_ || !png_) return false;
    auto png = static_cast<png_structp>(png_);
    if (setjmp(png_jmpbuf(png))) {
        failed_ = true;
        close();
        return false;
    }
    for (int i = 0; i < steps && done_ < passes_ * height_; ++i, ++done_) {
        const std::size_t y = oneRow ? 0 : static_cast<std::size_t>(done_ % height_);
        png_read_row(png, reinterpret_cast<png_bytep>(rows + y * static_cast<std::size_t>(width_)), nullptr);
    }
    if (done_ >= passes_ * height_) close();
    return true;
}

bool PngRows::read(std::uint32_t* rows, int until) {
    // Every pass goes over the whole picture: the last one brings the rows asked for.
    const int target = (passes_ - 1) * height_ + std::min(until, height_);
    return step(rows, target - done_, false);
}

bool PngRows::next(std::uint32_t* row) {
    if (passes_ > 1) {
        failed_ = true;
        return false;
    }
    return step(row, 1, true);
}

Pixels readPicture(const std::string& file) {
    Pixels p;
    PngRows png;
    // Not a PNG (or a broken one): SDL_image has its say.
    if (!png.open(file)) return readOther(file);
    p.width = png.width();
    p.height = png.height();
    p.argb.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    if (!png.read(p.argb.data(), p.height)) return {};
    return p;
}

}  // namespace qv::platform
