#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "submission/wizard/widgets/BarFill.h"

namespace Orivale::Submission {

/// A stage's entry in the wizard's list: a bar that fills while the stage is shown, and a check mark.
class SubmissionProcessItem : public Kiln::Component {
public:
    static constexpr float duration = 0.2F;

    void ActivateProcessItem() { Slide(0, 1); }
    void DeactivateProcessItem() { Slide(1, 0); }
    void ToggleCheckMark(bool isEnabled) {
        checkMarkImage->m_Color = isEnabled ? enabledCheckMarkColor : disabledCheckMarkColor;
    }

    Kiln::Ref<Kiln::RectTransform> background;
    Kiln::Ref<Kiln::Graphic> checkMarkImage;
    Kiln::Color enabledCheckMarkColor = Kiln::Colors::kWhite;
    Kiln::Color disabledCheckMarkColor = Kiln::Colors::kGrey;

private:
    static constexpr int kIdleFrames = 2;

    void OnCreate() override {
        BarFill::Set(*background, 0);
        ToggleCheckMark(false);
    }

    void Slide(float from, float to) { StartRoutine(BarFill::Tween(background, from, to, duration, kIdleFrames)); }
};

}  // namespace Orivale::Submission
