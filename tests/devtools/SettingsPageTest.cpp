/*
 * Opens the developer settings page inside the designer app and checks that its sliders, its
 * captions and the settings record agree. The fixture goes from panel to page to tab, and its
 * lookup returns the control of one property, so that a test can move the slider and read the
 * label. Tests write to the app's settings through m_Settings, while the engine's quality level is
 * compared separately.
 */
#include <gmock/gmock.h>

#include "devtools/settings/DevSetting_Graphics.h"
#include "devtools/settings/DevSetting_MainSettings.h"
#include "devtools/settings/DevSetting_MeshConstruction.h"
#include "devtools/settings/DevSetting_WatchConstruction.h"
#include "devtools/settings/SingleSettings.h"
#include "editor/project/TrophyProject.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/QualitySettings.h"
#include "settings/storage/ObjectToSettings.h"
#include "support/DesignerApp.h"
#include "ui/panels/PanelOptions.h"

namespace Tarvanic::Orivale::UI::DevSettings {
namespace {

class DeveloperSettingsPage : public testing::Test {
protected:
    void Open() {
        DesignerApp::Find<PanelOptions>().EnablePrimitivePanel();
        DesignerApp::Find<PanelOptions>().OpenDevSettings();
        m_App.Wait(0.5);
    }

    void OpenTab(const char* icon) {
        m_App.Tap(Kiln::RectTransform::Of(*Kiln::FindByName(icon)).ScreenRect().Center());
    }

    // Looks the property up among the controls of one setting and returns a reference to the
    // match. The name must be one of the listed properties, since the search result is
    // dereferenced directly.
    template <class Setting>
    static SettingControl& Control(std::string_view property) {
        return *std::ranges::find(DesignerApp::Find<Setting>().Controls(), property, &SettingControl::property);
    }

    DesignerApp m_App;
    // Stands after m_App, so the app exists by the time the settings are fetched.
    Settings& m_Settings = DesignerApp::Settings();
};

TEST_F(DeveloperSettingsPage, OpeningEveryTabChangesNothingEvenOutsideTheSlidersRanges) {
    using TarvanicStudios::Features::ApplicationSettings::ObjectToSettings::ExportSettingsToJson;
    m_App.Wait(0.5);  // until the occlusion profiler has chosen its refresh mode
    // These values must survive: a slider that limited one to its range and wrote it back on
    // opening would show up as a difference in the JSON.
    m_Settings.ScreenFormat = 2;
    m_Settings.EnvironmentQuality = 9;
    m_Settings.WatchMaxCamDistance = 250.5F;
    const std::string before = ExportSettingsToJson(m_Settings);
    const int level = Kiln::QualitySettings::Get().level;
    Open();
    for (const char* tab : {"devices", "light_mode", "category", "movie"}) OpenTab(tab);
    EXPECT_TRUE(DesignerApp::Find<DevSetting_WatchConstruction>().IsActiveAndEnabled());
    EXPECT_EQ(ExportSettingsToJson(m_Settings), before);
    EXPECT_EQ(Kiln::QualitySettings::Get().level, level);
    EXPECT_EQ(Control<DevSetting_EnvironmentQuality>("environmentQuality").label->Text(), "SDC");
}

TEST_F(DeveloperSettingsPage, EverySliderReachesTheValueThatTheAppStartsWith) {
    const auto settings = Kiln::FindComponents<DevSetting>(Kiln::Search::IncludeInactive);
    // Without this check an empty list would let the loops below pass with nothing tested.
    ASSERT_FALSE(settings.empty());
    for (DevSetting* setting : settings) {
        for (const SettingControl& control : setting->Controls()) {
            const float value = control.get();
            EXPECT_TRUE(value >= control.min && value <= control.max) << control.property << " is " << value;
        }
    }
    const int level = Kiln::QualitySettings::Get().level;
    // Slider positions map one to one to engine levels. Position 0 covers the lower end, and the
    // second step puts the starting level back.
    for (const int position : {0, level}) {
        DesignerApp::Find<DevSetting_Graphics>().Set("shadowQualitySetting", static_cast<float>(position));
        EXPECT_EQ(Kiln::QualitySettings::Get().level, position);
    }
}

TEST_F(DeveloperSettingsPage, SlidersApplyAtOnceAndTakeTheirDependantsAlong) {
    m_Settings.EnableMeshUVTangents = m_Settings.EnableMeshPlanarStreams = m_Settings.EnableMeshPlanarTangents = true;
    Open();
    OpenTab("devices");
    const SettingControl& rating = Control<DevSetting_DevicePerformanceRating>("customDevicePerformanceRating");
    rating.slider->SetValue(1);
    EXPECT_EQ(rating.label->Text(), "Low");
    EXPECT_EQ(m_Settings.CapMaxNumberOfPrimitives, 1536);

    OpenTab("light_mode");
    // The 9 is not shown as such: the setting settles on x8.
    DesignerApp::Find<DevSetting_Graphics>().Set("antiAliasSetting", 9);
    EXPECT_EQ(Control<DevSetting_Graphics>("antiAliasSetting").label->Text(), "x8");

    OpenTab("category");
    // The planar streams and tangents depend on the base tangents, so switching those off clears
    // the streams and moves the planar tangent slider to 0 as well.
    Control<DevSetting_MeshConstruction>("enableMeshBaseUVTangents").slider->SetValue(0);
    EXPECT_FALSE(m_Settings.EnableMeshPlanarStreams);
    EXPECT_EQ(Control<DevSetting_MeshConstruction>("enableMeshPlanarTangent").slider->Value(), 0);

    OpenTab("movie");
    Control<DevSetting_WatchConstruction>("enableWatchUseFixedFrameCount").slider->SetValue(1);
    // The two rows take turns: with a fixed frame count the number of atoms per frame is not
    // offered.
    EXPECT_TRUE(Control<DevSetting_WatchConstruction>("accessorWatchFixedFrameCount").row->IsActive());
    EXPECT_FALSE(Control<DevSetting_WatchConstruction>("accessorWatchPerFrameNumOfAtoms").row->IsActive());
}

TEST_F(DeveloperSettingsPage, ExportsLeaveTheDesignItsFileAndItsModifiedMark) {
    auto& project = DesignerApp::Find<TrophyProject>();
    DesignerApp::BuildChain(2);
    ASSERT_TRUE(project.SaveCompleteTrophy("Test", false, false, true));
    // The second chain is left unsaved, so the design is already modified when the exports start
    // and must still be marked so after them.
    DesignerApp::BuildChain(3);
    const std::string name = project.CurrentTrophyFileName();
    m_Settings.CapSubmissionSnapshotDimension = 128;
    Open();
    const auto& page = DesignerApp::Find<DevSetting_MainSettings>();
    EXPECT_THAT(page.m_InfomationText->Text(), testing::HasSubstr("Primitives: 3 / "));
    page.ExportXML();
    page.ExportOBJ();
    // The second round runs with the first round's thumbnail already in place.
    for (int i = 0; i < 2; ++i) page.ReExportSubmissionThumbnail();

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{m_App.DataFolder()})
        files.push_back(entry.path().filename());
    // The thumbnail's name stops before the first underscore, so a design called "ab_12" gives
    // "ab.jpg". The listing holds folders and other files too, hence the test for a superset.
    EXPECT_THAT(files,
                testing::IsSupersetOf({name + ".obz", project.PureTrophyFileName() + "_v16.xml",
                                       "OrivaleTrophy_" + name + ".obj", name.substr(0, name.find('_')) + ".jpg"}));
    EXPECT_EQ(project.CurrentTrophyFileName(), name);
    EXPECT_TRUE(TrophyProject::IsTrophyDirty());
}

TEST_F(DeveloperSettingsPage, TheInterfaceHidesForFiveSeconds) {
    Open();
    DesignerApp::Find<DevSetting_HideUI>().DisableUI();
    m_App.Wait(4.8);
    // 4.8 seconds is just short of the five, and 0.4 more makes 5.2, just past it.
    EXPECT_TRUE(Kiln::CanvasSystem::Roots().empty());
    m_App.Wait(0.4);
    EXPECT_FALSE(Kiln::CanvasSystem::Roots().empty());
}

}  // namespace
}  // namespace Tarvanic::Orivale::UI::DevSettings
