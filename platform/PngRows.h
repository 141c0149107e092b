#pragma once
// Reads a PNG file a few rows at a time, straight into 0xAARRGGBB pixels: a large picture can be
// read in slices spread over several frames, or passed row by row to a resampler without ever
// being whole in memory. Any colour type, bit depth and interlacing libpng knows is accepted.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/Raster.h"

namespace qv::platform {

class PngRows {
  public:
    PngRows();
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // Opens the file and reads its header; false when it is missing or not a readable PNG.
    bool open(const std::string& file);
    int width() const { return width_; }
    int height() const { return height_; }
    // An interlaced picture comes whole only after its last pass: it cannot be read row by row.
    bool interlaced() const { return passes_ > 1; }

    // Reads on into `rows` rows of `width()` pixels (the whole picture, row 0 first) until `until`
    // rows are done; false when the file turns out broken.
    bool read(std::uint32_t* rows, int until);
    // The next row alone (a picture that is not interlaced); false when the file is broken.
    bool next(std::uint32_t* row);
    int rowsDone() const { return done_ / passes_; }
    bool finished() const { return done_ >= passes_ * height_; }
    bool failed() const { return failed_; }
    void close();

  private:
    // The game's own art (8-bit RGB or RGBA, not interlaced, no colour key) is read here without
    // libpng: its generic row filters are most of the time a read takes.
    struct Direct;
    bool openDirect();
    bool directRow(std::uint32_t* out);
    bool step(std::uint32_t* rows, int steps, bool oneRow);
    std::unique_ptr<Direct> direct_;
    std::FILE* file_ = nullptr;
    void* png_ = nullptr;  // png_structp
    void* info_ = nullptr;  // png_infop
    int width_ = 0, height_ = 0, passes_ = 1;
    int done_ = 0;  // rows read, counted over every pass
    bool failed_ = false;
};

// The whole picture at once; empty pixels when it cannot be read. Files that are not PNG are
// read by SDL_image.
Pixels readPicture(const std::string& file);

}  // namespace qv::platform
