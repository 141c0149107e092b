#pragma once
// The settings file, settings_quorvale.json in the data directory: written whole through a
// temporary file and a rename, like the save, and read at start. A missing or damaged file gives
// the defaults; a value of the wrong kind gives its own default, one out of range its nearest end.

#include <filesystem>
#include <string>

#include "core/Settings.h"

namespace qv {

inline constexpr const char* settingsFileName = "settings_quorvale.json";

Settings readSettings(const std::filesystem::path& dataDir);
// False with a reason when the file could not be written; the old one is then left whole.
bool writeSettings(const std::filesystem::path& dataDir, const Settings& settings, std::string& error);

}  // namespace qv
