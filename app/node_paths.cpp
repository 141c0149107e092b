// Where the WebAssembly driver finds its files under Node.js, which sees the host's own files
// (the desktop asks SDL instead).

#include "platform/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace qv::platform {

namespace fs = std::filesystem;

std::string findAssetRoot() {
    std::error_code ec;
    if (fs::is_directory(fs::path(QV_ASSET_ROOT) / "images", ec)) return QV_ASSET_ROOT;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string(QV_ASSET_ROOT) : cwd.string();
}

std::string userDataDir() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    fs::path dir = fs::path(home) / ".local/share/quorvale/quorvale";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return ec ? std::string() : dir.string() + "/";
}

}  // namespace qv::platform
