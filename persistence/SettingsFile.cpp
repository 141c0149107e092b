#include "persistence/SettingsFile.h"

#include <nlohmann/json.hpp>

#include "persistence/DiskFile.h"

namespace qv {

namespace {

using Json = nlohmann::ordered_json;

// Far above what the game writes; anything larger is not a settings file.
constexpr std::size_t maxSettingsBytes = 64 * 1024;

// One table for both directions, so reading and writing cannot drift apart.
struct IntField {
    const char* key;
    int Settings::*field;
};
struct FlagField {
    const char* key;
    bool Settings::*field;
};
constexpr IntField intFields[] = {
    {"musicVolume", &Settings::musicVolume},
    {"effectsVolume", &Settings::effectsVolume},
    {"interfaceScale", &Settings::interfaceScale},
};
constexpr FlagField flagFields[] = {
    {"mute", &Settings::mute},
    {"fullscreen", &Settings::fullscreen},
};

}  // namespace

Settings readSettings(const std::filesystem::path& dataDir) {
    Settings s;
    if (dataDir.empty()) return s;
    std::string error;
    const auto text = readWholeFile(dataDir / settingsFileName, maxSettingsBytes, error);
    if (!text) return s;
    const Json j = Json::parse(*text, nullptr, false);
    if (!j.is_object()) return s;
    for (const IntField& f : intFields) {
        const auto it = j.find(f.key);
        if (it == j.end() || !it->is_number()) continue;
        // A real or a huge number still says which end of the range was meant.
        const double v = it->get<double>();
        s.*f.field = v < -1e6 ? -1000000 : v > 1e6 ? 1000000 : static_cast<int>(v);
    }
    for (const FlagField& f : flagFields) {
        const auto it = j.find(f.key);
        if (it != j.end() && it->is_boolean()) s.*f.field = it->get<bool>();
    }
    return s.clamped();
}

bool writeSettings(const std::filesystem::path& dataDir, const Settings& settings, std::string& error) {
    if (dataDir.empty()) {
        error = "there is no data directory";
        return false;
    }
    const Settings s = settings.clamped();
    Json j = Json::object();
    for (const IntField& f : intFields) j[f.key] = s.*f.field;
    for (const FlagField& f : flagFields) j[f.key] = s.*f.field;
    return writeFileReplacing(dataDir / settingsFileName, j.dump(2) + "\n", error);
}

}  // namespace qv
