#include "platform/PngRows.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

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

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Undoes a row's filter in place, `bpp` bytes a pixel; false for a filter that does not exist.
template <int bpp>
bool unfilter(int filter, unsigned char* row, const unsigned char* prior, std::size_t bytes) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (std::size_t i = bpp; i < bytes; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
            return true;
        case 2:
            for (std::size_t i = 0; i < bytes; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i] / 2);
            for (std::size_t i = bpp; i < bytes; ++i)
                row[i] = static_cast<unsigned char>(row[i] + (row[i - bpp] + prior[i]) / 2);
            return true;
        case 4:
            for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
            // Pixel by pixel, the channels side by side and the last pixel kept at hand, without
            // branches: the choice of neighbour is a coin toss the processor would guess wrong.
            {
                int left[bpp], corner[bpp];
                for (std::size_t k = 0; k < bpp; ++k) {
                    left[k] = row[k];
                    corner[k] = prior[k];
                }
                for (std::size_t i = bpp; i < bytes; i += bpp) {
                    for (std::size_t k = 0; k < bpp; ++k) {
                        const int a = left[k], b = prior[i + k], c = corner[k];
                        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                        int pred = a, least = pa;
                        pred = pb < least ? b : pred;
                        least = pb < least ? pb : least;
                        pred = pc < least ? c : pred;
                        const int v = (row[i + k] + pred) & 255;
                        row[i + k] = static_cast<unsigned char>(v);
                        left[k] = v;
                        corner[k] = b;
                    }
                }
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

struct PngRows::Direct {
    z_stream z{};
    bool zOpen = false;
    int bpp = 0;
    std::size_t rowBytes = 0;
    std::vector<unsigned char> row, prior;  // the filter byte, then the row
    std::array<unsigned char, 1 << 15> in{};
    std::uint32_t left = 0;  // bytes of the current IDAT chunk not yet read
    std::uint32_t crc = 0;   // of the current chunk so far
    bool ended = false;      // no IDAT chunk follows
    ~Direct() {
        if (zOpen) inflateEnd(&z);
    }
};

PngRows::PngRows() = default;

PngRows::~PngRows() {
    close();
}

bool PngRows::openDirect() {
    // The header, checked as libpng checks it; anything unusual goes to libpng.
    unsigned char head[8 + 13 + 4];
    if (std::fread(head, 1, sizeof head, file_) != sizeof head) return false;
    if (bigEndian(head) != 13 || std::memcmp(head + 4, "IHDR", 4) != 0) return false;
    if (crc32(crc32(0, head + 4, 4), head + 8, 13) != bigEndian(head + 21)) return false;
    const std::uint32_t w = bigEndian(head + 8), h = bigEndian(head + 12);
    const int depth = head[16], colour = head[17];
    if (w < 1 || h < 1 || w > 1u << 15 || h > 1u << 15 || depth != 8 || (colour != 2 && colour != 6) ||
        head[18] != 0 || head[19] != 0 || head[20] != 0)
        return false;
    auto d = std::make_unique<Direct>();
    d->bpp = colour == 6 ? 4 : 3;
    d->rowBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(d->bpp);
    // Up to the first IDAT: a colour key or a chunk libpng does not know sends the file to libpng.
    for (;;) {
        unsigned char chunk[8];
        if (std::fread(chunk, 1, 8, file_) != 8) return false;
        const std::uint32_t length = bigEndian(chunk);
        if (length > 0x7FFFFFFFu) return false;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            d->left = length;
            d->crc = crc32(0, chunk + 4, 4);
            break;
        }
        const bool ancillary = (chunk[4] & 0x20) != 0;
        if (std::memcmp(chunk + 4, "tRNS", 4) == 0 || (!ancillary && std::memcmp(chunk + 4, "PLTE", 4) != 0))
            return false;
        // An ancillary chunk changes nothing read here (no gamma or colour transforms are asked).
        if (std::fseek(file_, static_cast<long>(length) + 4, SEEK_CUR) != 0) return false;
    }
    if (inflateInit(&d->z) != Z_OK) return false;
    d->zOpen = true;
    // The chunks' CRCs guard the compressed data already.
    inflateValidate(&d->z, 0);
    d->row.assign(d->rowBytes + 1, 0);
    d->prior.assign(d->rowBytes + 1, 0);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    direct_ = std::move(d);
    return true;
}

bool PngRows::directRow(std::uint32_t* out) {
    Direct& d = *direct_;
    d.z.next_out = d.row.data();
    d.z.avail_out = static_cast<uInt>(d.row.size());
    while (d.z.avail_out > 0) {
        if (d.z.avail_in == 0) {
            // The next piece of IDAT data: the rest of this chunk, or the chunk after it.
            while (d.left == 0) {
                if (d.ended) return false;
                unsigned char tail[4 + 8];
                if (std::fread(tail, 1, sizeof tail, file_) != sizeof tail) return false;
                if (bigEndian(tail) != d.crc) return false;
                if (std::memcmp(tail + 8, "IDAT", 4) != 0) {
                    d.ended = true;
                    return false;
                }
                d.left = bigEndian(tail + 4);
                if (d.left > 0x7FFFFFFFu) return false;
                d.crc = crc32(0, tail + 8, 4);
            }
            const std::size_t n = std::min<std::size_t>(d.left, d.in.size());
            if (std::fread(d.in.data(), 1, n, file_) != n) return false;
            d.crc = crc32(d.crc, d.in.data(), static_cast<uInt>(n));
            d.left -= static_cast<std::uint32_t>(n);
            d.z.next_in = d.in.data();
            d.z.avail_in = static_cast<uInt>(n);
        }
        const int r = inflate(&d.z, Z_NO_FLUSH);
        if (r == Z_STREAM_END && d.z.avail_out > 0) return false;  // not enough image data
        if (r != Z_OK && r != Z_STREAM_END) return false;
    }
    unsigned char* px = d.row.data() + 1;
    const unsigned char* prior = d.prior.data() + 1;
    const bool ok = d.bpp == 4 ? unfilter<4>(d.row[0], px, prior, d.rowBytes) : unfilter<3>(d.row[0], px, prior, d.rowBytes);
    if (!ok) return false;
    const std::size_t w = static_cast<std::size_t>(width_);
    if (d.bpp == 4) {
        for (std::size_t x = 0; x < w; ++x, px += 4)
            out[x] = (std::uint32_t{px[3]} << 24) | (std::uint32_t{px[0]} << 16) | (std::uint32_t{px[1]} << 8) | px[2];
    } else {
        for (std::size_t x = 0; x < w; ++x, px += 3)
            out[x] = 0xFF000000u | (std::uint32_t{px[0]} << 16) | (std::uint32_t{px[1]} << 8) | px[2];
    }
    d.row.swap(d.prior);
    if (rowsDone() + 1 < height_) return true;
    // The last row: the rest of its chunk must still match the chunk's CRC, as libpng checks it.
    while (d.left > 0) {
        const std::size_t n = std::min<std::size_t>(d.left, d.in.size());
        if (std::fread(d.in.data(), 1, n, file_) != n) return false;
        d.crc = crc32(d.crc, d.in.data(), static_cast<uInt>(n));
        d.left -= static_cast<std::uint32_t>(n);
    }
    unsigned char crc[4];
    return std::fread(crc, 1, 4, file_) == 4 && bigEndian(crc) == d.crc;
}

void PngRows::close() {
    direct_.reset();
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
    if (openDirect()) {
        failed_ = false;
        return true;
    }
    direct_.reset();
    width_ = height_ = 0;
    if (std::fseek(file_, 8, SEEK_SET) != 0) {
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
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC already guards the compressed data; the stream's own checksum costs a
    // tenth of the read again.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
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
    if (!failed_ && direct_) {
        for (int i = 0; i < steps && done_ < height_; ++i, ++done_) {
            const std::size_t y = oneRow ? 0 : static_cast<std::size_t>(done_);
            if (!directRow(rows + y * static_cast<std::size_t>(width_))) {
                failed_ = true;
                close();
                return false;
            }
        }
        if (done_ >= height_) close();
        return true;
    }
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
