#pragma once

#include <optional>
#include <variant>

#include "engine/core/Rect.h"
#include "engine/imgui/Skin.h"

/// Automatic layout. The layout pass records rows, columns and controls; the pass after it finds their rectangles. A
/// control that the layout pass did not see gets an empty one.
namespace Kiln::Gui {

/// Bounds on the size of a control or group. A control grows to its largest size where there is room.
struct Limits {
    std::optional<float> minWidth;
    std::optional<float> maxWidth;
    std::optional<float> minHeight;
    std::optional<float> maxHeight;
};

inline Limits Width(float width) {
    return {.minWidth = width, .maxWidth = width};
}
inline Limits MaxWidth(float width) {
    return {.maxWidth = width};
}
inline Limits MinHeight(float height) {
    return {.minHeight = height};
}
inline Limits MaxHeight(float height) {
    return {.maxHeight = height};
}

/// Where a control goes: next in the automatic layout, or at a given rectangle.
using Place = std::variant<Limits, Rect>;

void BeginRow(const Limits& limits = {}, const Style* background = nullptr);
void BeginColumn(const Limits& limits = {}, const Style* background = nullptr);
void EndGroup();

/// A row that ends with its scope.
class [[nodiscard]] Row {
public:
    explicit Row(const Limits& limits = {}) { BeginRow(limits); }
    ~Row() { EndGroup(); }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
};

/// A column that ends with its scope.
class [[nodiscard]] Column {
public:
    explicit Column(const Limits& limits = {}) { BeginColumn(limits); }
    ~Column() { EndGroup(); }
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
};

/// Along the direction of the enclosing group.
void Space(float size);
void FlexibleSpace();

/// The control, space or group that was laid out last. It is empty in the layout pass.
Rect LastRect();

}  // namespace Kiln::Gui
