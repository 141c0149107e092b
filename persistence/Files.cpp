/*
 * Turns the whole game into one text on disk and back, and keeps the save it replaces as a backup.
 * Saving lets every area write into a Store, serialises that and then writes the file. Loading
 * narrows from path to text to Store, and each stage can also be entered directly because it
 * resets the error fields itself. Values read go into a SavedGame held beside the game, and the
 * areas apply it only when the reader ends without an error.
 */
#include "persistence/Files.h"

#include <cerrno>
#include <exception>
#include <filesystem>

#include "model/GameModel.h"
#include "persistence/Areas.h"
#include "persistence/DiskFile.h"
#include "persistence/Store.h"
#include "persistence/Validation.h"

namespace qv {

namespace savefile {

// Seeded from the running game, so a key the file lacks keeps its present value when the areas
// apply. The people and finance lists are not seeded here, as their readers assign whole new
// lists.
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
      releaseData(game.gnomeData.releaseData),
      history(game.history) {}

}  // namespace savefile

std::string Files::savePath() const {
    return (std::filesystem::path(game_.dataDir) / fileName).string();
}

std::string Files::backupPath() const {
    return (std::filesystem::path(game_.dataDir) / backupFileName).string();
}

// An empty data directory is ruled out first, since the path would then be relative to the working
// directory. The error_code form makes a failed lookup answer false instead of throwing.
bool Files::hasSave() const {
    std::error_code ec;
    return !game_.dataDir.empty() && std::filesystem::is_regular_file(savePath(), ec);
}

bool Files::hasBackup() const {
    std::error_code ec;
    return !game_.dataDir.empty() && std::filesystem::is_regular_file(backupPath(), ec);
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
    lastSaveProblem_ = SaveProblem::None;
    if (game_.dataDir.empty()) {
        lastError_ = "there is no data directory to save in";
        lastSaveProblem_ = SaveProblem::Other;
        return false;
    }
    // The text is complete before the disk is touched, so an exception while building it leaves
    // both the save and the backup as they were.
    std::string text;
    try {
        text = saveText();
    } catch (const std::exception& e) {
        lastError_ = std::string("cannot build the save file: ") + e.what();
        lastSaveProblem_ = SaveProblem::Other;
        return false;
    }
    std::error_code ec;
    // The error code is not tested: the write below decides whether the save succeeded.
    std::filesystem::create_directories(game_.dataDir, ec);
    int number = 0;
    // The order matters, because the write replaces the very file keepPrevious copies. If the
    // backup fails, the write is skipped and `number` holds the backup's error: a full disk there
    // gives NoRoom with the old save still in place.
    if (keepPrevious(number) && writeFileReplacing(savePath(), text, lastError_, &number)) return true;
    switch (number) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            lastSaveProblem_ = SaveProblem::NoRoom;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            lastSaveProblem_ = SaveProblem::NotAllowed;
            break;
        default:
            lastSaveProblem_ = SaveProblem::Other;
    }
    return false;
}

// Only a file that is still a save is worth keeping: a damaged one must not push out the good
// backup that Continue may need. When it cannot be kept, the save does not replace it.
bool Files::keepPrevious(int& systemError) {
    if (!hasSave()) return true;
    std::string why;
    std::optional<std::string> previous = readWholeFile(savePath(), maxFileBytes, why);
    // A previous file that cannot be read or parsed returns true, so the new save overwrites it
    // and the older backup stays.
    if (!previous || !Store::fromJson(*previous)) return true;
    if (writeFileReplacing(backupPath(), *previous, why, &systemError)) return true;
    lastError_ = "cannot keep the previous save: " + why;
    return false;
}

// Takes `why` by value because callers pass lastError_ itself; the copy is made before the member
// is assigned. The false it returns lets a caller refuse and leave in one statement.
bool Files::refuse(SaveFlaw flaw, std::string why) {
    lastReadFlaw_ = flaw;
    lastError_ = std::move(why);
    return false;
}

bool Files::read() {
    return readFrom(savePath());
}

bool Files::readBackup() {
    return readFrom(backupPath());
}

bool Files::readFrom(const std::string& path) {
    lastError_.clear();
    lastReadFlaw_ = SaveFlaw::None;
    std::error_code ec;
    // Anything but a plain file (a directory, a pipe that would block) is no save.
    if (game_.dataDir.empty() || !std::filesystem::is_regular_file(path, ec))
        return refuse(SaveFlaw::NoFile, "there is no saved game");
    const auto size = std::filesystem::file_size(path, ec);
    // The limit is 33,554,432 bytes; a file of exactly that size goes on, one byte more is
    // TooLarge. When the size cannot be learnt, the read below gets the same limit.
    if (!ec && size > maxFileBytes) return refuse(SaveFlaw::TooLarge, "the save file is too large");
    std::optional<std::string> text = readWholeFile(path, maxFileBytes, lastError_);
    if (!text) return refuse(SaveFlaw::Unreadable, lastError_);
    return readText(*text);
}

bool Files::readText(std::string_view text) {
    lastError_.clear();
    lastReadFlaw_ = SaveFlaw::None;
    std::optional<Store> store;
    try {
        store = Store::fromJson(text, &lastError_);
    } catch (const std::exception& e) {
        return refuse(SaveFlaw::Damaged, e.what());
    }
    if (!store) return refuse(SaveFlaw::Damaged, lastError_);
    return readStore(*store);
}

bool Files::readStore(const Store& store) {
    using namespace savefile;
    lastError_.clear();
    lastReadFlaw_ = SaveFlaw::None;
    try {
        SavedGame s(game_);
        SaveReader r(store);
        for (const Area& area : areas) area.read(r, s);
        // Must follow every area's read, since only then has each section the game knows been
        // asked for.
        r.refuseUnreadSections();
        // The checks see only values that were read without a refusal. They report through the
        // same reader, hence the second test of ok() below; it keeps the first reason, so the
        // order of areas decides which one is reported.
        if (r.ok()) {
            for (const Area& area : areas) {
                if (area.check) area.check(r, s);
            }
            validateSavedGame(r, s, game_);
        }
        if (!r.ok()) return refuse(r.flaw(), r.error());
        // Nothing below can fail: the game changes all at once or not at all.
        for (const Area& area : areas) area.apply(game_, s);
        return true;
    } catch (const std::exception& e) {
        return refuse(SaveFlaw::Damaged, std::string("cannot read the saved game: ") + e.what());
    }
}

}  // namespace qv
