#include "persistence/Files.h"

#include <exception>
#include <filesystem>

#include "model/GameModel.h"
#include "persistence/Areas.h"
#include "persistence/DiskFile.h"
#include "persistence/Store.h"

namespace qv {

namespace savefile {

SavedGame::SavedGame(const GameModel& game)
    : global(game.global),
      currentFinanceData(game.finance.currentFinanceData),
      ubuntu(game.linuxDistroData.ubuntu),
      fedora(game.linuxDistroData.fedora),
      debian(game.linuxDistroData.debian),
      otherLinux(game.linuxDistroData.otherLinux),
      market(game.linuxDistroData),
      project(game.project),
      distroLastAppsData(game.project.distroLastAppsData),
      releaseData(game.gnomeData.releaseData) {}

}  // namespace savefile

std::string Files::savePath() const {
    return (std::filesystem::path(game_.dataDir) / fileName).string();
}

bool Files::hasSave() const {
    std::error_code ec;
    return !game_.dataDir.empty() && std::filesystem::is_regular_file(savePath(), ec);
}

Store Files::saveStore() const {
    using namespace savefile;
    Store store;
    SaveWriter w(store);
    for (const Area& area : areas) area.save(w, game_);
    return store;
}

std::string Files::saveText() const {
    return saveStore().toJson();
}

bool Files::save() {
    lastError_.clear();
    if (game_.dataDir.empty()) {
        lastError_ = "there is no data directory to save in";
        return false;
    }
    std::string text;
    try {
        text = saveText();
    } catch (const std::exception& e) {
        lastError_ = std::string("cannot build the save file: ") + e.what();
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(game_.dataDir, ec);
    return writeFileReplacing(savePath(), text, lastError_);
}

bool Files::read() {
    lastError_.clear();
    std::error_code ec;
    // Anything but a plain file (a directory, a pipe that would block) is no save.
    if (game_.dataDir.empty() || !std::filesystem::is_regular_file(savePath(), ec)) {
        lastError_ = "there is no saved game";
        return false;
    }
    std::optional<std::string> text = readWholeFile(savePath(), maxFileBytes, lastError_);
    return text && readText(*text);
}

bool Files::readText(std::string_view text) {
    lastError_.clear();
    std::optional<Store> store;
    try {
        store = Store::fromJson(text, &lastError_);
    } catch (const std::exception& e) {
        lastError_ = e.what();
        return false;
    }
    return store && readStore(*store);
}

bool Files::readStore(const Store& store) {
    using namespace savefile;
    lastError_.clear();
    try {
        SavedGame s(game_);
        SaveReader r(store);
        for (const Area& area : areas) area.read(r, s);
        for (const Area& area : areas) {
            if (r.ok() && area.check) area.check(r, s);
        }
        if (!r.ok()) {
            lastError_ = r.error();
            return false;
        }
        // Nothing below can fail: the game changes all at once or not at all.
        for (const Area& area : areas) area.apply(game_, s);
        return true;
    } catch (const std::exception& e) {
        lastError_ = std::string("cannot read the saved game: ") + e.what();
        return false;
    }
}

}  // namespace qv
