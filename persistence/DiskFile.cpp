/*
 * Replaces a file through a temporary neighbour and reads a file back under a size limit. A write
 * goes through a fixed order: create, write, flush, close, rename, then sync the directory. Each
 * step before the rename can fail without touching the old file.
 */
#include "persistence/DiskFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define QV_HAVE_FSYNC 1
#endif

namespace qv {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so it must be called before anything else can change it.
std::string lastSystemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// After the rename the directory entry itself must reach the disk too.
void syncDirectory([[maybe_unused]] const std::filesystem::path& dir) {
#ifdef QV_HAVE_FSYNC
    // A bare file name has an empty parent path, which stands for the current directory. A failure
    // here is ignored, as the new file is already in place.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

}  // namespace

bool writeFileReplacing(const std::filesystem::path& path, std::string_view text, std::string& error,
                        int* systemError) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::error_code ec;
    auto noteError = [&](int number) {
        if (systemError) *systemError = number;
    };
    noteError(0);
    // Takes the finished message and notes errno first, because removing the file may change it.
    // It returns false so that a failing step can leave in one statement.
    auto discard = [&](std::string why) {
        noteError(errno);
        error = std::move(why);
        std::filesystem::remove(temp, ec);
        return false;
    };

    // A temporary file left by a crash goes first. The new one is made exclusively, so nothing
    // that stands at its name (a link to elsewhere, say) is ever written through.
    std::filesystem::remove(temp, ec);
    // The "x" makes the open fail if the name exists.
    FilePtr f(std::fopen(temp.string().c_str(), "wbx"));
    if (!f) {
        noteError(errno);
        error = lastSystemError("cannot create the temporary save file");
        return false;
    }
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f.get()) != text.size()) {
        return discard(lastSystemError("cannot write the save file"));
    }
    // The order matters: fflush hands the stream's buffer to the system, and only then can fsync
    // bring those bytes to the disk.
    if (std::fflush(f.get()) != 0) return discard(lastSystemError("cannot write the save file"));
#ifdef QV_HAVE_FSYNC
    if (::fsync(::fileno(f.get())) != 0) return discard(lastSystemError("cannot flush the save file"));
#endif
    // Closing can still report a write error, so it is checked. Ownership is released first, or
    // FilePtr would close the stream a second time.
    if (std::fclose(f.release()) != 0) return discard(lastSystemError("cannot close the save file"));

    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The rename reports through ec, while discard reads errno, so the number is copied over.
        errno = ec.value();
        return discard("cannot replace the save file: " + ec.message());
    }
    syncDirectory(path.parent_path());
    return true;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& error) {
    FilePtr f(std::fopen(path.string().c_str(), "rb"));
    if (!f) {
        error = lastSystemError("cannot open the save file");
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        std::size_t n = std::fread(buffer, 1, sizeof buffer, f.get());
        // Tested before appending, so the text never grows past the limit; a file of exactly
        // maxBytes is accepted.
        if (text.size() + n > maxBytes) {
            error = "the save file is too large";
            return std::nullopt;
        }
        text.append(buffer, n);
        // A short read means the end or an error, and ferror below tells them apart. A file that
        // fills the last buffer exactly ends with one more read of 0 bytes.
        if (n < sizeof buffer) break;
    }
    if (std::ferror(f.get())) {
        error = lastSystemError("cannot read the save file");
        return std::nullopt;
    }
    return text;
}

}  // namespace qv
