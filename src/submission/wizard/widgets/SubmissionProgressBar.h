/*
 * Sets the filled share of a bar and, where there is a label, its title; the bar starts empty and
 * untitled.
 */
#pragma once

#include <string>

#include "engine/canvas/graphics/Label.h"
#include "submission/wizard/widgets/BarFill.h"

namespace Orivale::Submission {

/// Shows how far an upload has come.
class SubmissionProgressBar : public Kiln::Component {
public:
    // Takes a fraction from 0 to 1, which is not clamped here, and leaves the title as it is.
    void UpdateLoadingBar(float value) { BarFill::Set(*m_FillRectTransform, value); }
    void UpdateLoadingBar(float value, const std::string& title) {
        UpdateLoadingBar(value);
        if (m_LoadingBarTitle) m_LoadingBarTitle->SetText(title);
    }

    Kiln::Ref<Kiln::Label> m_LoadingBarTitle;  ///< Optional.
    Kiln::Ref<Kiln::RectTransform> m_FillRectTransform;

private:
    void OnCreate() override { UpdateLoadingBar(0, ""); }
};

}  // namespace Orivale::Submission
