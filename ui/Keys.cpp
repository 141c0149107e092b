/*
 * Translates between key names and keys through one table, searched from the top in both
 * directions. A key may have several names; the first row wins when going back, so Escape gives
 * "escape" and not "esc".
 */
#include "ui/Keys.h"

#include <cctype>
#include <string>

namespace qv::ui {

namespace {
struct Named {
    const char* name;
    Key key;
};
constexpr Named names[] = {
    {"space", Key::Space},  {"escape", Key::Escape}, {"esc", Key::Escape}, {"return", Key::Return},
    {"enter", Key::Return}, {"tab", Key::Tab},       {"left", Key::Left},  {"right", Key::Right},
    {"up", Key::Up},        {"down", Key::Down},     {"f", Key::F},        {"n", Key::N},
    {"c", Key::C},          {"pageup", Key::PageUp}, {"pagedown", Key::PageDown},
};
}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    std::string lower;
    // The cast matters: std::tolower is undefined for a negative char other than EOF.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : names) {
        if (lower == n.name) return n.key;
    }
    return std::nullopt;
}

const char* keyName(Key key) {
    for (const Named& n : names) {
        if (n.key == key) return n.name;
    }
    return "?";
}

bool typesText(Key key) {
    return key == Key::Space || key == Key::F || key == Key::N || key == Key::C;
}

}  // namespace qv::ui
