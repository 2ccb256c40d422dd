#pragma once

namespace Orivale::App {

inline constexpr const char* kFirstScene = "Loader";

/// Makes every scene of the app loadable by its name.
void RegisterScenes();

}  // namespace Orivale::App
