/*
 * Carries a chosen file over to the designer: the choice goes into the shared settings, the
 * canvases fade out, and after the last fade the settings are saved and the next scene is loaded.
 * A new design in an open competition shows a popup instead, which gets the loading function as
 * its callback. App interaction is locked from creation on, and TrophyGallery lifts the lock once
 * its cards are in place.
 */
#include "designfiles/gallery/GallerySceneController.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/platform/Screen.h"
#include "settings/CustomSettings.h"
#include "submission/competition/CompetitionInfo.h"
#include "ui/popups/GenericCallbackPopup.h"
#include "ui/tweens/TweenAction_CanvasGroupAlpha.h"

namespace Tarvanic::Orivale::Gallery {
namespace {

using TarvanicStudios::Features::ApplicationSettings::CustomSettings;

constexpr float kDragThresholdInches = 0.054F;
constexpr float kLeastDpi = 96;

bool IsCompetitionOpen() {
    const Network::CompetitionInfo* competition = Network::CompetitionInfo::Instance();
    return competition && competition->m_CompetitionActive;
}

}  // namespace

void GallerySceneController::OnCreate() {
    CustomSettings::LockdownAppInteraction(true);
    if (!m_DesignProcessPopupBlueprint) {
        Kiln::Log::Warning("GallerySceneController: m_DesignProcessPopupBlueprint is null!");
    }
}

void GallerySceneController::OnFirstFrame() {
    // Screens that report less than 96 dpi count as 96, which gives 5.18 and so 5 pixels; 320 dpi
    // give 17.
    Kiln::EventSystem::SetDragThreshold(std::floor(std::max(kLeastDpi, Kiln::Screen::Dpi()) * kDragThresholdInches));
}

void GallerySceneController::OnQuit() {
    CustomSettings::LockdownAppInteraction(true);
    CustomSettings::Settings().LastSuccesfulHourCompCheck = -1;
    CustomSettings::Instance()->SaveSettings("GallerySceneController::OnQuit");
}

void GallerySceneController::LoadTrophyDesign(std::string directory, std::string filename, std::string extension) {
    // The flag is not reset, so a second tap during the fade can neither replace the chosen file
    // nor start another fade.
    if (std::exchange(m_IsHandingOver, true)) return;
    CustomSettings::LockdownAppInteraction(true);

    // Must be read before `filename` is moved from below.
    const bool isNewDesign = filename.empty();
    auto& settings = CustomSettings::Settings();
    settings.LastTrophyProjectDirectory = std::move(directory);
    settings.LastTrophyProjectFileName = std::move(filename);
    settings.LastTrophyProjectFileType = std::move(extension);

    if (isNewDesign && IsCompetitionOpen() && m_DesignProcessPopupBlueprint) {
        // The empty callback leaves the loading to the popup, however long the fade takes.
        FadeOutCanvases({});
        Kiln::Instantiate(m_DesignProcessPopupBlueprint)
            .GetComponent<UI::GenericCallbackPopup>()
            ->Initialise(LoadDesigner);
    } else {
        FadeOutCanvases([this] { CallbackCanvasFadeComplete(); });
    }
}

void GallerySceneController::FadeOutCanvases(const std::function<void()>& callback) {
    using namespace TarvanicStudios::Tweening::Ease;
    m_CanvasFadedCount = 0;
    for (const Kiln::Canvas* canvas : m_MenuCanvases) {
        // Taps are refused from the start of the fade, not from its end.
        canvas->Object().GetOrAddComponent<Kiln::CanvasGroup>().m_BlocksRaycasts = false;
        TweenAction_CanvasGroupAlpha::Begin(canvas->Object(), 1, -1, m_FadeOutPeriod, Equations::CubicEaseInOut, false,
                                            callback);
    }
}

void GallerySceneController::CallbackCanvasFadeComplete() {
    // Each canvas reports once, so with three canvases the third report loads the designer.
    if (++m_CanvasFadedCount == m_MenuCanvases.size()) LoadDesigner();
}

void GallerySceneController::LoadDesigner() {
    CustomSettings::Instance()->SaveSettings("GallerySceneController::LoadDesigner");
    CustomSettings::Settings().NextSceneName = "Designer";
    Kiln::Scenes::Load("FreeMemory");
}

}  // namespace Tarvanic::Orivale::Gallery
