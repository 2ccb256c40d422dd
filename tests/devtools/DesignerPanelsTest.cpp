/*
 * Runs the developer menu on top of the whole designer app and checks what it does to the design
 * beneath. The fixture's helper opens the menu by keyboard and picks a panel by its caption; the
 * tests then compare the shapes in the design with the files in the app's data folder. Designs are
 * built through static DesignerApp functions, while presses and waits go through the fixture's own
 * app.
 */
#include <gmock/gmock.h>

#include "editor/project/TrophyProject.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Files.h"
#include "support/DesignerApp.h"
#include "support/engine/OverlayUser.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using Tarvanic::Orivale::TrophyProject;

class PanelsInTheDesigner : public testing::Test {
protected:
    void Choose(std::string_view panel) {
        m_App.PressKey(Kiln::Key::LeftControl);
        m_App.Skip(2);
        m_User.Click("Custom Settings");
        m_User.ScrollTo(panel, OverlayUser::Find("Log Console").value());
        m_User.Click(panel);
    }

    // The empty second iterator marks the end of the listing. The folder must exist, or the
    // directory iterator throws, so call this after a first save. Entries come in no particular
    // order.
    std::vector<std::filesystem::path> SavedDesigns() const {
        return {std::filesystem::directory_iterator{m_App.DataFolder() / "MyTrophies"}, {}};
    }

    // Declared before m_User, which is built from it.
    DesignerApp m_App{Kiln::Device::Desktop(), {900, 600}};
    OverlayUser m_User{m_App};
};

TEST_F(PanelsInTheDesigner, APressUnderTheMenuAddsNoShape) {
    Choose("DevPanel_DownloadTrophies");
    m_App.TapWorld({0, 0, 0});
    EXPECT_TRUE(DesignerApp::Atoms().empty());
    m_User.Click("Close");
    m_App.TapWorld({0, 0, 0});
    EXPECT_EQ(DesignerApp::Atoms().size(), 1U);
}

TEST_F(PanelsInTheDesigner, LeavingForADemoSavesTheDesignAndTheDemoLeadsBack) {
    DesignerApp::BuildChain(3);
    Choose("Scene Selector");
    m_User.Click("Easing Demo");
    EXPECT_EQ(Kiln::Scenes::Current(), "Easing Demo");
    EXPECT_EQ(SavedDesigns().size(), 1U);

    Choose("Scene Selector");
    EXPECT_EQ(OverlayUser::Find("Easing Demo"), OverlayUser::Find("Easing Demo", 0)) << "only as the menu's title";
    m_User.Click("WWWClient");
    m_App.Tap(Kiln::RectTransform::Of(*Kiln::FindByName("gallery")).ScreenRect().Center());
    EXPECT_TRUE(m_App.WaitUntil([] { return Kiln::Scenes::Current().starts_with("Gallery"); }));
}

TEST_F(PanelsInTheDesigner, AnOpenedFileNeverOverwritesTheDesignThatWasOpen) {
    auto& project = DesignerApp::Find<TrophyProject>();
    DesignerApp::BuildChain(2);
    ASSERT_TRUE(project.SaveCompleteTrophy("Test", false, false, true));
    // The copy lies outside MyTrophies, so SavedDesigns does not count it.
    ASSERT_TRUE(Kiln::Files::Copy(SavedDesigns().at(0), m_App.DataFolder() / "other.obz"));
    DesignerApp::BuildChain(5);
    const std::string firstName = project.PureTrophyFileName();

    Choose("FileSystem");
    m_User.ScrollTo("other.obz", OverlayUser::Find("Bar").value() + Kiln::Vector2{0, 40});
    m_User.Click("other.obz");
    m_App.WaitForDesign();
    // Two shapes can only come from the file, as the open design had five.
    EXPECT_EQ(DesignerApp::Atoms().size(), 2U);
    EXPECT_NE(project.PureTrophyFileName(), firstName);
    EXPECT_FALSE(OverlayUser::Find("Close"));
    ASSERT_TRUE(project.SaveCompleteTrophy("Test", false, false, true));
    EXPECT_EQ(SavedDesigns().size(), 2U);
}

}  // namespace
}  // namespace TarvanicStudios::Features::DeveloperPanels
