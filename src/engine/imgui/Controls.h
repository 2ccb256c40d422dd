#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "engine/imgui/Gui.h"
#include "engine/imgui/Layout.h"

/// The controls. One without a style uses the current skin's style for its kind.
namespace Kiln::Gui {

/// What a control shows: a text, after an optional picture that is named as in the icon font.
struct Content {
    Content() = default;
    Content(const std::convertible_to<std::string_view> auto& caption, std::string_view iconName = {})
        : text(caption), icon(iconName) {}

    std::string_view text;
    std::string_view icon;
};

/// The size that shows all of the content without wrapping.
Vector2 NaturalSize(const Content& content, const Style& style);
/// The width of the longest word, for a style that wraps; otherwise the natural width.
float LeastWidth(const Content& content, const Style& style);
float HeightAtWidth(const Content& content, const Style& style, float width);

void Label(const Content& content, const Place& place = {}, const Style* style = nullptr);
void Box(const Content& content, const Place& place = {}, const Style* style = nullptr);
/// True in the one pass in which a press on it is released on it.
bool Button(const Content& content, const Place& place = {}, const Style* style = nullptr);
bool Toggle(bool on, const Content& content, const Place& place = {}, const Style* style = nullptr);
/// A grid of buttons of which one is chosen. Returns the chosen index.
int Choice(int chosen, std::span<const std::string> cells, int columns, const Place& place = {});

/// Returns `value` itself, even from outside the range, unless the user moves the thumb.
float Slider(float value, float min, float max, const Place& place = {});

enum class Axis { Horizontal, Vertical };
/// Scrolls a view of the size `visible` over a content of the size `total`.
float ScrollBar(Axis axis, const Rect& area, float position, float visible, float total);

struct FieldOptions {
    /// In characters; 0 is no limit.
    int maxLength = 0;
    /// What `FocusedName` gives while the field has the keyboard.
    std::string_view name;
    const Style* style = nullptr;
};

/// Edits one line in place.
void TextField(std::string& text, const Place& place = {}, const FieldOptions& options = {});
/// Shows lines that can be selected and copied.
void TextArea(std::string_view text, const Place& place = {}, const Style* style = nullptr);
/// Empty when no named field has the keyboard.
std::string_view FocusedName();

enum class BarMode { Never, WhenNeeded, Always };
struct ScrollBars {
    BarMode horizontal = BarMode::Never;
    BarMode vertical = BarMode::WhenNeeded;
};

/// Until the end of its scope, controls go into an area that scrolls by its bars, the wheel or a drag.
class [[nodiscard]] ScrollView {
public:
    /// In the automatic layout, around a column. It is as high as its content where there is room.
    explicit ScrollView(Vector2& position, const Limits& limits = {}, ScrollBars bars = {});
    /// At `area`, for controls that are placed by rectangle within `contentSize`.
    ScrollView(Vector2& position, const Rect& area, Vector2 contentSize, ScrollBars bars = {});
    ~ScrollView();
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

private:
    void Open(const Rect& area, Vector2 contentSize, ScrollBars bars);
    void FollowInput();

    Vector2& m_Position;
    Rect m_View;
    Vector2 m_Travel{};
    int m_Control = 0;
    bool m_IsLaidOut = false;
};

}  // namespace Kiln::Gui
