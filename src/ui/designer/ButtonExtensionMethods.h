#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Tarvanic::Orivale::UI::ButtonExtensionMethods {

void OverrideButtonNormalColor(Kiln::Selectable& button, const Kiln::Color& color);
void OverrideButtonNormalHighlightColor(Kiln::Selectable& button, const Kiln::Color& color);
void OverrideButtonNormalAlpha(Kiln::Selectable& button, float alpha);
void OverrideButtonTransitionColorStates(Kiln::Selectable& button, const Kiln::ColorBlock& colors);

/// Gives the button the active or the default colour of the designer's or the studio's preset.
void ShowAsChosen(Kiln::Selectable& button, bool chosen, bool isDesigner);
/// Does that for the buttons among the panel's children from `first` on. A negative `chosen` chooses none, and one
/// beyond the end the last.
void ShowChoice(const Kiln::Transform& panel, int chosen, bool isDesigner, int first = 0);

}  // namespace Tarvanic::Orivale::UI::ButtonExtensionMethods
