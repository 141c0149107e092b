#pragma once
// The save file: written on a confirmed Quit, read on Continue.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/Fields.h"

namespace qv {

class GameModel;
class Store;

class Files {
  public:
    explicit Files(GameModel& game) : game_(game) {}
    static constexpr const char* fileName = "data_quorvale.cfg";
    // The save a new save replaced, kept so that a damaged file never costs the whole game.
    static constexpr const char* backupFileName = "data_quorvale.cfg.bak";
    // No save of this game comes near this; a larger file is refused unread.
    static constexpr std::size_t maxFileBytes = 32u << 20;

    std::string savePath() const;
    std::string backupPath() const;
    bool hasSave() const;
    bool hasBackup() const;
    // Both answer whether they succeeded; the game tells the player when they did not.
    // A failed save keeps the previous file whole; a refused read changes nothing in the game
    // nor in the file.
    // A save keeps the file it replaces as the backup, when that file still reads as a save;
    // otherwise the backup stays as it was. A backup that cannot be written fails nothing: the
    // new save is whole.
    bool save();
    bool read();
    // Reads the backup instead of the save, as read() does.
    bool readBackup();

    // The save file's text for the game as it stands, and the read of such a text.
    std::string saveText() const;
    bool readText(std::string_view text);
    Store saveStore() const;
    bool readStore(const Store& store);

    // Why the last save or read failed; empty after a success.
    const std::string& lastError() const { return lastError_; }
    // What kind of fault refused the last read; None after a success.
    SaveFlaw lastReadFlaw() const { return lastReadFlaw_; }
    // Why the last save failed, in the kinds the player is told apart.
    enum class SaveProblem { None, NoRoom, NotAllowed, Other };
    SaveProblem lastSaveProblem() const { return lastSaveProblem_; }

  private:
    bool readFrom(const std::string& path);
    std::optional<std::string> previousSave() const;
    bool refuse(SaveFlaw flaw, std::string why);

    GameModel& game_;
    std::string lastError_;
    SaveFlaw lastReadFlaw_ = SaveFlaw::None;
    SaveProblem lastSaveProblem_ = SaveProblem::None;
};

}  // namespace qv
