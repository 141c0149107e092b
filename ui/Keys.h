#pragma once
// The keys the game answers, by name, so the desktop, the driver and the tests press the same ones.

#include <optional>
#include <string_view>

namespace qv::ui {

enum class Key { Space, Escape, Return, Tab, Left, Right, Up, Down, PageUp, PageDown, F, N, C };

// "space", "escape", "return", "tab", "left", "right", "up", "down", "pageup", "pagedown", "f",
// "n", "c"; also "esc" and "enter"; any case.
std::optional<Key> keyFromName(std::string_view name);
const char* keyName(Key key);
// Keys that type a character into a text field that has the focus.
bool typesText(Key key);

}  // namespace qv::ui
