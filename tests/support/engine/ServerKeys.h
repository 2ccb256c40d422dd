#pragma once

#include <string_view>
#include <vector>

/// Keys typed on an X server, as the window gets them through SDL. They are named as xdotool names them: "a", "Q",
/// "at", "period", "Tab", "End", "shift+Tab". A key that needs Shift comes within a press and release of Shift, which
/// is let go before the key, as xdotool sends it.
namespace ServerKeys {

/// Queues the keys' events for the next frame, all together, as from a typist faster than the frames. Then SDL takes
/// the release of a key for the server's auto-repeat when a press of the same key comes later, and drops it.
void Burst(const std::vector<std::string_view>& keys);
/// Queues a key held down while the server repeats it, by presses alone, this many times.
void Hold(std::string_view key, int repeats);

}  // namespace ServerKeys
