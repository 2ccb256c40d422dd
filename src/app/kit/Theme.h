#pragma once

#include <memory>

#include "settings/UIColorPresetsAsset.h"

namespace Orivale::App::Theme {

inline constexpr Kiln::Color kBackground = Kiln::Color::Hex(0x16181D);
inline constexpr Kiln::Color kPanel = Kiln::Color::Hex(0x23262E);
/// Controls on a panel.
inline constexpr Kiln::Color kRaised = Kiln::Color::Hex(0x333742);
inline constexpr Kiln::Color kText = Kiln::Color::Hex(0xF2F3F5);
inline constexpr Kiln::Color kMuted = Kiln::Color::Hex(0x9AA1AE);
inline constexpr Kiln::Color kAccent = Kiln::Color::Hex(0xE8B53A);
inline constexpr Kiln::Color kDanger = Kiln::Color::Hex(0xD9574F);
inline constexpr Kiln::Color kSuccess = Kiln::Color::Hex(0x5FBF8A);
/// Lies over the screen behind a dialog.
inline constexpr Kiln::Color kScrim = Kiln::Color::Hex(0x0A0B0E, 0.7F);

// In the units of a `ScreenCanvas`.
inline constexpr float kGap = 12;
inline constexpr float kMargin = 24;
inline constexpr float kControlHeight = 48;
inline constexpr float kControlRadius = 10;
inline constexpr float kPanelRadius = 16;

/// The sort orders of the canvases, back to front.
namespace Order {
inline constexpr int kScreen = 0;
inline constexpr int kNavigation = 10;
inline constexpr int kSidePanel = 20;
inline constexpr int kNotice = 30;
inline constexpr int kSheet = 40;
inline constexpr int kDialog = 50;
}  // namespace Order

/// The tints that give a white graphic this colour at rest.
Kiln::ColorBlock Tints(const Kiln::Color& rest);
std::shared_ptr<Tarvanic::Orivale::UI::UIColorPresetsAsset> ColorPresets();

}  // namespace Orivale::App::Theme
