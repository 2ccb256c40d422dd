#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Kiln::Gui {

/// Distances from the four edges of a rectangle, in pixels.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    constexpr Vector2 Total() const { return {left + right, top + bottom}; }
};

enum class Align { Left, Center, Right };
enum class Typeface { Regular, Monospace };

/// The colours of a control in one of its states.
struct Look {
    Color fill = Colors::kClear;
    Color text = Colors::kWhite;
};

/// The look and the metrics of one kind of control.
struct Style {
    std::string name;
    int fontSize = 14;
    Align align = Align::Left;
    bool wordWrap = false;
    bool richText = false;

    /// Kept free between neighbours in an automatic layout; of two facing margins the larger counts.
    Insets margin;
    Insets padding;
    /// How far the background reaches beyond the control.
    Insets overflow;
    /// 0 lets the content decide.
    float fixedWidth = 0;
    float fixedHeight = 0;
    /// Takes a share of the spare width.
    bool stretch = true;

    /// As a fraction of the font size, so that it follows the scale of the text.
    float rounding = 0;
    /// A toggle in this style is a check box beside its text instead of a button that stays down.
    bool checkBox = false;
    Color outline = Colors::kClear;
    Look normal;
    Look hover;
    Look pressed;
    /// A toggle that is on, a chosen cell, a field that has the keyboard.
    Look on;
};

/// A set of styles, one for each standard control and any number of named others.
struct Skin {
    /// Reads the shipped file `<resourcePath>.json`. Null when it is missing or malformed.
    static std::shared_ptr<Skin> Load(std::string_view resourcePath);

    /// The custom style of that name, or else the label style.
    Style& Find(std::string_view name);

    Typeface font = Typeface::Regular;
    Color selection = Colors::kGrey;
    Style label;
    Style box;
    Style window;
    Style button;
    Style toggle;
    Style textField;
    Style textArea;
    Style slider;
    Style sliderThumb;
    Style horizontalBar;
    Style horizontalBarThumb;
    Style verticalBar;
    Style verticalBarThumb;
    std::vector<Style> custom;
};

}  // namespace Kiln::Gui
