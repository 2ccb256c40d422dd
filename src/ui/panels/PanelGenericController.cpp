/*
 * Ties a fading panel to a blocker found near it in the scene. Opening gives the blocker a
 * callback that closes the panel, so CloseViaBlocker ends in DisableThisPanel, which by itself
 * leaves the blocker as it is.
 */
#include "ui/panels/PanelGenericController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "settings/shell/ApplicationUtilities.h"
#include "ui/panels/BackgroundBlocker.h"

namespace Tarvanic::Orivale::UI {

using TarvanicStudios::Features::ApplicationUtilities::ApplicationStartUp;

void PanelGenericController::OnCreate() {
    if (!m_BlockerRequired || m_BackgroundBlocker) return;
    const Kiln::Transform* ancestor = Transform().Parent();
    // Searches below the parent, then below the grandparent. Inactive objects count because a
    // blocker that is not in use is inactive.
    for (int level = 0; level < 2 && ancestor && !m_BackgroundBlocker; ++level, ancestor = ancestor->Parent()) {
        m_BackgroundBlocker =
            ancestor->Object().GetComponentInChildren<BackgroundBlocker>(Kiln::Search::IncludeInactive);
    }
    if (m_BackgroundBlocker) {
        Kiln::Log::Info("FindBackgroundBlocker: {}  {}", Name(), m_BackgroundBlocker->Name());
    } else {
        Kiln::Log::Warning("PanelGenericController Cant find blocker {} - This may or may not be an issue", Name());
    }
}

void PanelGenericController::EnableThisPanel(bool enableBlur) {
    if (IsAnimating() || Kiln::Input::TouchCount() > 1 || !m_BackgroundBlocker) return;
    // The blocker keeps this callback after the panel has closed, so it checks its reference to
    // the panel before using it.
    const auto close = [panel = Kiln::Ref{this}] {
        if (panel) panel->DisableThisPanel();
    };
    m_BackgroundBlocker->EnableBlocker(close, enableBlur, m_BlockerCanClosePanel);
    Open();
}

void PanelGenericController::DisableThisPanel() {
    if (!ApplicationStartUp::IsApplicationQuitting()) Close();
}

void PanelGenericController::CloseViaBlocker() {
    if (m_BackgroundBlocker) m_BackgroundBlocker->DisableBlocker();
}

}  // namespace Tarvanic::Orivale::UI
