/*
 * Hands an SDL key press to the scene only once it clears feedKey's filters for event type,
 * modifiers, known keys, repeats and text entry; each refusal returns false before the scene is
 * touched.
 */
#include "platform/KeyInput.h"

#include <SDL.h>

namespace qv::platform {

// Matches key codes, which follow the keyboard layout, not key positions. feedKey ignores a code
// that has no case here.
std::optional<ui::Key> gameKey(int sdlKeycode) {
    switch (sdlKeycode) {
        case SDLK_SPACE:
            return ui::Key::Space;
        case SDLK_ESCAPE:
            return ui::Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ui::Key::Return;
        case SDLK_TAB:
            return ui::Key::Tab;
        case SDLK_LEFT:
            return ui::Key::Left;
        case SDLK_RIGHT:
            return ui::Key::Right;
        case SDLK_UP:
            return ui::Key::Up;
        case SDLK_DOWN:
            return ui::Key::Down;
        case SDLK_PAGEUP:
            return ui::Key::PageUp;
        case SDLK_PAGEDOWN:
            return ui::Key::PageDown;
        case SDLK_f:
            return ui::Key::F;
        case SDLK_n:
            return ui::Key::N;
        case SDLK_c:
            return ui::Key::C;
        default:
            return std::nullopt;
    }
}

bool feedKey(ui::Scene& scene, const SDL_Event& e, bool typing) {
    if (e.type != SDL_KEYDOWN) return false;
    // Shortcuts with Ctrl, Alt or the system key belong to someone else.
    if (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;
    const auto key = gameKey(e.key.keysym.sym);
    if (!key) return false;
    // Page Up and Page Down repeat too; Space, Escape, Return and the letters act once per press.
    const bool repeats = *key == ui::Key::Tab || *key == ui::Key::Left || *key == ui::Key::Right ||
                         *key == ui::Key::Up || *key == ui::Key::Down || *key == ui::Key::PageUp ||
                         *key == ui::Key::PageDown;
    if (e.key.repeat && !repeats) return false;
    if (typing && ui::typesText(*key)) return false;
    // Shift is left out of the modifier test above so that Shift+Tab arrives here as Tab with
    // true.
    return scene.key(*key, (e.key.keysym.mod & KMOD_SHIFT) != 0);
}

}  // namespace qv::platform
