/*
 * Recolours buttons through their tint blocks and, on top of that, marks one button of a panel as
 * the current choice. ShowChoice picks the child to highlight, and ShowAsChosen turns that into a
 * preset colour.
 */
#include "ui/designer/ButtonExtensionMethods.h"

#include "settings/UIColorPresetsAsset.h"
#include "ui/designer/ButtonIconBlock.h"

namespace Tarvanic::Orivale::UI::ButtonExtensionMethods {

void OverrideButtonNormalColor(Kiln::Selectable& button, const Kiln::Color& color) {
    // The whole block is copied and set again, so the tints of the other states are kept.
    Kiln::ColorBlock tints = button.Tints();
    tints.normal = color;
    button.SetTints(tints);
}

void OverrideButtonNormalHighlightColor(Kiln::Selectable& button, const Kiln::Color& color) {
    Kiln::ColorBlock tints = button.Tints();
    tints.normal = tints.highlighted = color;
    button.SetTints(tints);
}

void OverrideButtonNormalAlpha(Kiln::Selectable& button, float alpha) {
    OverrideButtonNormalColor(button, button.Tints().normal.WithAlpha(alpha));
}

void OverrideButtonTransitionColorStates(Kiln::Selectable& button, const Kiln::ColorBlock& colors) {
    button.SetTints(colors);
}

void ShowAsChosen(Kiln::Selectable& button, bool chosen, bool isDesigner) {
    const UIColorPresetsAsset& presets = UIColorPresetsAsset::Current();
    const UIColorPresetsAsset::ColorPresets& preset = isDesigner ? presets.m_DesignPreset : presets.m_StudioPreset;
    OverrideButtonNormalColor(button, chosen ? preset.m_ActiveState : preset.m_DefaultState);
}

void ShowChoice(const Kiln::Transform& panel, int chosen, bool isDesigner, int first) {
    // With `first` 2 and 6 children, choice 1 gives child 3 and choice 9 gives child 5. No child
    // matches -1, so then the buttons all get the default colour.
    const int highlighted = chosen < 0 ? -1 : std::min(first + chosen, panel.ChildCount() - 1);
    for (int child = first; child < panel.ChildCount(); ++child) {
        // A child without this component is passed over but still takes up a place in the count.
        if (auto* button = panel.Child(child).Object().GetComponent<ButtonIconBlock>())
            ShowAsChosen(*button, child == highlighted, isDesigner);
    }
}

}  // namespace Tarvanic::Orivale::UI::ButtonExtensionMethods
