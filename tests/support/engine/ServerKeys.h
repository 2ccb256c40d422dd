#pragma once

#include <string_view>
#include <utility>
#include <vector>

/// Keys typed on an X server, as the window gets them through SDL. They are named as xdotool names them: "a", "Q",
/// "at", "period", "Tab", "End", "shift+Tab". A key that needs Shift comes within a press and release of Shift, which
/// is let go before the key, as xdotool sends it.
namespace ServerKeys {

/// Queues the keys' events for the next frame, all together, as from a typist faster than the frames, each stroke
/// this many milliseconds of the server's clock after the one before. SDL takes the release of a key for the server's
/// auto-repeat, and drops it, when a press of the same key comes less than 2 ms after it, as xdotool's strokes without
/// a delay do.
void Burst(const std::vector<std::string_view>& keys, int millisecondsApart = 0);
/// Queues a key held down while the server repeats it, by presses alone, this many times.
void Hold(std::string_view key, int repeats);
/// Queues the press of a key alone, or its release.
void Press(std::string_view key);
void Release(std::string_view key);

/// While it lives, the key of each letter `first` types `second`, as after the server's layout was switched.
class SwitchedLayout {
public:
    explicit SwitchedLayout(const std::vector<std::pair<char, char>>& letters);
    ~SwitchedLayout();
    SwitchedLayout(const SwitchedLayout&) = delete;
    SwitchedLayout& operator=(const SwitchedLayout&) = delete;
};

}  // namespace ServerKeys
