#pragma once

#include <map>
#include <optional>

union SDL_Event;

namespace Kiln {

enum class Key;

/// Posts SDL's key events to `Input`, with the releases that SDL drops from an X server's keys.
///
/// SDL takes a release for the server's auto-repeat, and drops it, when a press of the same key already waits anywhere
/// in its queue and the server stamped that press less than 2 ms after the release. In keys that come that fast, as a
/// program that types can send them, the Shift of an "@" then stays held until the Shift of a later Shift+Tab is let
/// go, and a Tab typed between goes back instead of on. The server repeats a held key by presses alone, as SDL asks
/// of it, so every release that it reports is real. SDL hands on a copy of each of its events just before its own
/// events for it, which tells a release that SDL dropped; the press for which it was dropped is in the queue behind
/// it.
class Keyboard {
public:
    Keyboard();

    /// Returns false for an event that is not about the keys.
    bool Translate(const SDL_Event& event);
    /// When the window loses the keyboard.
    void Forget() { m_Held.clear(); }

private:
    void PostDroppedRelease();

    /// By the server's key codes, with the keys posted for their presses; a code's key changes with the layout.
    std::map<unsigned, Key> m_Held;
    std::optional<unsigned> m_Pressing;   ///< The server's key of the press that comes next from SDL.
    std::optional<unsigned> m_Releasing;  ///< Its release comes next from SDL, unless SDL dropped it.
};

}  // namespace Kiln
