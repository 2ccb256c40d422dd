/*
 * Turns SDL's key events into `Input` events and restores releases that SDL swallowed. On X11 each
 * key arrives twice: first the server's event, whose key code is noted in `m_Pressing` or
 * `m_Releasing`, then SDL's own, which uses up the note. `m_Held` remembers which key was posted
 * for each code, so that the release matches the press. Every SDL event has to pass through
 * `Translate` in order, because a swallowed release shows only by what follows it.
 */
#include "engine/platform/desktop/Keyboard.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/input/Input.h"

// Last, for the X server's macros, of which one names a key.
#include <SDL_syswm.h>
#undef None

namespace Kiln {
namespace {

using Type = InputEvent::Type;

Key ToKey(SDL_Keycode code) {
    // Counts on `Key` listing letters, digits and function keys in unbroken runs, as SDL does:
    // SDLK_c is two after SDLK_a and gives the key two after `Key::A`.
    const auto nth = [](Key first, int index) { return static_cast<Key>(static_cast<int>(first) + index); };
    if (code >= SDLK_a && code <= SDLK_z) return nth(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return nth(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return nth(Key::F1, code - SDLK_F1);
    static constexpr std::pair<SDL_Keycode, Key> kOthers[] = {
        {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_BACKQUOTE, Key::Backquote},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
    };
    const auto* found = std::ranges::find(kOthers, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kOthers) ? Key::None : found->second;
}

}  // namespace

Keyboard::Keyboard() {
    // SDL's video must be running by now, as the driver has no name before. SDL keeps these events
    // off by default; under other drivers `m_Held` stays empty and SDL's own repeat flag decides.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool Keyboard::Translate(const SDL_Event& event) {
    // A noted release is followed at once by SDL's own event for it. Anything else in that place
    // shows that SDL dropped it.
    if (event.type != SDL_KEYUP) PostDroppedRelease();
    if (event.type != SDL_KEYDOWN) m_Pressing.reset();
    if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& server = event.syswm.msg->msg.x11.event;
        if (server.type == KeyPress) m_Pressing = server.xkey.keycode;
        // A code that is not held, for instance after `Forget`, has no posted press to match, so
        // it is not noted.
        if (server.type == KeyRelease && m_Held.contains(server.xkey.keycode)) m_Releasing = server.xkey.keycode;
        return true;
    }
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;

    const Key key = ToKey(event.key.keysym.sym);
    if (event.type == SDL_KEYUP) {
        // A layout switched while the key was held gives its code another key now: the one posted as held goes up.
        const std::optional<unsigned> code = std::exchange(m_Releasing, std::nullopt);
        const auto held = code ? m_Held.find(*code) : m_Held.end();
        Input::Post({.type = Type::KeyUp, .key = held == m_Held.end() ? key : held->second});
        if (held != m_Held.end()) m_Held.erase(held);
        return true;
    }
    bool isRepeat = event.key.repeat != 0;
    // SDL calls the press after a release that it dropped a repeat too.
    if (const std::optional<unsigned> code = std::exchange(m_Pressing, std::nullopt)) {
        // The insertion fails when the code is already held, and that is a repeat. Code 38 pressed
        // twice without a release gives false, then true, and keeps the key of its first press.
        isRepeat = !m_Held.emplace(*code, key).second;
    }
    Input::Post({.type = Type::KeyDown, .key = key, .isRepeat = isRepeat});
    return true;
}

void Keyboard::PostDroppedRelease() {
    // Taking the note clears it, so one release is never posted twice.
    const std::optional<unsigned> code = std::exchange(m_Releasing, std::nullopt);
    const auto held = code ? m_Held.find(*code) : m_Held.end();
    if (held == m_Held.end()) return;
    Input::Post({.type = Type::KeyUp, .key = held->second});
    m_Held.erase(held);
}

}  // namespace Kiln
