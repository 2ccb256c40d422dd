#pragma once

#include <map>
#include <optional>

union SDL_Event;

namespace Kiln {

enum class Key;

/// Posts SDL's key events to `Input`, with the releases that SDL drops from an X server's keys.
///
/// SDL takes a release for the server's auto-repeat whenever a press of the same key waits anywhere in its queue, and
/// drops it. In keys that come faster than the frames, the Shift of an "@" then stays held until the Shift of a later
/// Shift+Tab is let go, and a Tab typed between goes back instead of on. The server repeats a held key by presses
/// alone, as SDL asks of it, so every release that it reports is real. SDL hands on a copy of each of its events just
/// before its own events for it, which tells a release that SDL dropped; the press for which it was dropped is in the
/// queue behind it.
class Keyboard {
public:
    Keyboard();

    /// Returns false for an event that is not about the keys.
    bool Translate(const SDL_Event& event);
    /// When the window loses the keyboard.
    void Forget() { m_Held.clear(); }

private:
    void PostDroppedRelease();

    /// By the server's key codes, as posted.
    std::map<unsigned, Key> m_Held;
    std::optional<unsigned> m_Pressing;   ///< The server's key of the press that comes next from SDL.
    std::optional<unsigned> m_Releasing;  ///< Its release comes next from SDL, unless SDL dropped it.
};

}  // namespace Kiln
