/*
 * Reads how full the bar is to choose a direction, then runs it to that end.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "submission/wizard/widgets/BarFill.h"

/// A bar that a control fills and empties in turn.
class UISubmissionBoggle : public Kiln::Component {
public:
    void BoggleAnimate() {
        // Below half it fills, otherwise it empties. At 0.3 `to` is 1, and the tween starts from
        // 0, not 0.3.
        const float to = background->AnchorMax().x < 0.5F ? 1 : 0;
        StartRoutine(Orivale::Submission::BarFill::Tween(background, 1 - to, to, kSeconds, 0));
    }

    Kiln::Ref<Kiln::RectTransform> background;

private:
    static constexpr float kSeconds = 0.5F;

    void OnCreate() override { Orivale::Submission::BarFill::Set(*background, 0); }
};
