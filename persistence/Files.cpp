#include "persistence/Files.h"

#include <filesystem>

#include "game/Game.h"

namespace qv {

std::string Files::savePath() const { return (std::filesystem::path(game_.dataDir) / fileName).string(); }

bool Files::hasSave() const {
    std::error_code ec;
    return !game_.dataDir.empty() && std::filesystem::is_regular_file(savePath(), ec);
}

bool Files::save() { return false; }

bool Files::read() { return false; }

}  // namespace qv
