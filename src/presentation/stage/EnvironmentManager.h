#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/ExecutionOrder.h"
#include "settings/SettingsEnums.h"

namespace Kiln {
class Material;
class Texture;
}  // namespace Kiln

class UndoSystem;
namespace Tarvanic::Orivale::UI {
class ToolPanelGenericTab;
}

/// Switches the look of the surroundings, and keeps the design's environment loaded.
class EnvironmentManager : public Kiln::Component {
public:
    using eEnvironmentMode = TarvanicStudios::Features::ApplicationSettings::eEnvironmentMode;
    using BackgroundColorMode = TarvanicStudios::Features::ApplicationSettings::BackgroundColorMode;

    /// Stores the index, or 0 for one outside the list.
    void ValidateEnvironment(int environment) const;
    void SetEnvironmentCubemap(const std::shared_ptr<Kiln::Texture>& cubemap) const;
    /// Loads the environment of the stored index.
    void SetEnvironmentByIndex();
    void ApplyEnvironment() { SetEnvironmentByIndex(); }
    /// The user's choice, which can be undone.
    void SetEnvironmentUI(int environment);
    void SetValidateEnviornmentIndex(int index);

    void RestoreEnvironmentMode();
    void SwitchEnvironmentMode(eEnvironmentMode mode);
    void SwitchEnvironmentMode(int modeIndex);
    /// Applies a look without storing it.
    void SetEnvironmentMode(bool showGround, bool showEnvironment, bool showBackground, bool visibleGrid,
                            bool useWhiteCam);

    static Kiln::Color GetBackgroundColor(BackgroundColorMode colorMode);
    void RefreshBackgroundColor() const;

    /// The sky's blur: the level of detail shown, as a share of half the count of the cubemap's levels. It cannot be
    /// set while no environment is loaded.
    static float environmentLodValue();
    void SetEnvironmentLodValue(float value) const;

    int ExecutionOrder() const override { return ExecutionIndex::kEnvironmentManager; }

    std::array<std::string, 3> environmentPathName{"Environments_HD/", "Environments_SD/", "Environments_SDC/"};
    std::vector<std::string> m_CubemapResourceNames;
    std::vector<Kiln::Ref<Kiln::SceneObject>> m_GroundGridSceneObjects;
    std::shared_ptr<Kiln::Material> m_GroundgridMat;
    std::shared_ptr<Kiln::Material> m_EnvironmentMaterial;
    Kiln::Ref<Tarvanic::Orivale::UI::ToolPanelGenericTab> m_GenericPreviewDisplay;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowChoice(int index) const;
    void SetBackground(const Kiln::Color& color) const;

    int m_LastEnvironmentIndex = -1;
    /// Empty while the look is not that of a mode.
    std::optional<eEnvironmentMode> m_LasteEnvironmentMode;
    std::shared_ptr<Kiln::Texture> m_CurrentCubemapObject;
    std::shared_ptr<Kiln::Texture> m_SourceCubemap;
    Kiln::Ref<UndoSystem> m_UndoSystem;
};
