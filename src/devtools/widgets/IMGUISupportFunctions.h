#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/imgui/Skin.h"

namespace TarvanicStudios::Features::IMGUISupport::IMGUISupportFunctions {

/// Opens a column inside a box, `border` pixels from each of its edges.
void BeginBorderBox(float border, std::optional<float> maxWidth = std::nullopt);
void EndBorderBox(float border);

/// A scroll view made of two clipping groups. It sets the width and the position of `contentRect` and returns the new
/// scroll position. The styles only size the bars, and default to the skin's.
Kiln::Vector2 BeginScrollView(const Kiln::Rect& position, Kiln::Vector2 scrollPosition, Kiln::Rect& contentRect,
                              bool useHorizontal, bool useVertical, const Kiln::Gui::Style* hStyle = nullptr,
                              const Kiln::Gui::Style* vStyle = nullptr);
void EndScrollView();

}  // namespace TarvanicStudios::Features::IMGUISupport::IMGUISupportFunctions
