/*
 * Follows settings and configuration on their way to storage and back. Values are put into the
 * preferences or a config file, the app is started or restarted so that it reads them, and the
 * resulting fields, stored text and log lines are compared. Because reading happens at the start,
 * anything planted in storage has to be there before Start or Restart runs.
 */
#include <gmock/gmock.h>

#include "app/startup/Services.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "settings/Configuration.h"
#include "settings/CustomSettingsAccessor.h"
#include "settings/storage/ObjectToSettings.h"
#include "support/TestApp.h"

namespace {

using namespace TarvanicStudios::Features::ApplicationSettings;
using namespace testing;
namespace Preferences = Kiln::Preferences;

struct Settings : Test {
    // Building the services loads the stored preferences into the settings. A second call within
    // one test builds another scene on top of the same app, without a restart.
    CustomSettingsAsset& Start() {
        app.BuildScene(Orivale::App::BuildServices);
        return CustomSettings::Settings();
    }

    TestApp app;
};

TEST_F(Settings, StoredFieldsSurviveARestartAndRunTimeOnesDoNot) {
    CustomSettingsAsset& before = Start();
    before.SnapToGrid = false;
    before.IFX_TiltShiftModeB = eTiltShiftMode::IrisMode;
    before.IFX_VignetteAmount = 0.3F;
    before.UISafeBorder = 0.05F;
    before.EnableAppDebugMode = true;
    // Changing a field does not store it by itself here; the save has to come before the restart.
    CustomSettings::Instance()->SaveSettings("Test");
    // Booleans and enumerators are stored as words, under a key made of section and field name. No
    // key may mention RUNTIME, which is how the debug flag stays out of the file.
    EXPECT_THAT(*Kiln::Files::ReadText(app.DataFolder() / "preferences.json"),
                AllOf(ContainsRegex(R"("DESIGNER_STATES_SnapToGrid": ?"False")"), HasSubstr("\"IrisMode\""),
                      Not(HasSubstr("RUNTIME"))));

    app.Restart();
    // Takes a new reference, as the one from before the restart is no longer to be used.
    const CustomSettingsAsset& after = Start();
    // The two are false for different reasons: SnapToGrid because false was stored, the debug mode
    // because its true was not.
    EXPECT_FALSE(after.SnapToGrid || after.EnableAppDebugMode);
    EXPECT_EQ(after.IFX_TiltShiftModeB, eTiltShiftMode::IrisMode);
    EXPECT_EQ(after.IFX_VignetteAmount, 0.3F);
    EXPECT_EQ(after.UISafeBorder, 0.05F);
}

TEST_F(Settings, BadOrOutdatedStoredValuesCostNoOtherField) {
    Preferences::SetText("DEBUG_LogPerAtomIO", "yes");
    Preferences::SetText("USER_SETTINGS_User_ForceDeviceSize", "Huge");
    // Spaces and capitals are tolerated in a stored boolean, whereas "yes" above is not one and is
    // reported.
    Preferences::SetText("DESIGNER_STATES_AutoFocus", " FALSE ");
    Preferences::SetFloat("DESIGNER_STATES_UISafeBorder", 0.1F);
    Preferences::SetText("PROJECT_LastAppVersion", "0.1");
    Preferences::SetText("IFX_ENVIRONMENT_IFX_EnvironmentMode", "Image");
    Preferences::SetInteger("DISPLAY_ScreenFormat", 7);
    Preferences::SetFloat("DISPLAY_ScreenScalar", 0);

    const CustomSettingsAsset& settings = Start();
    EXPECT_EQ(app.CountLogged("Tried to convert \"yes\" to bool. For section: DEBUG  Key: LogPerAtomIO"), 1);
    EXPECT_EQ(app.CountLogged("Enum Error: USER_SETTINGS  User_ForceDeviceSize"), 1);
    // The unreadable entry is removed from the preferences, not just passed over.
    EXPECT_FALSE(Preferences::Has("DEBUG_LogPerAtomIO"));
    EXPECT_FALSE(settings.AutoFocus);
    // With 0.1 as the last app version, the stored border of 0.1 and the mode Image give way to 0
    // and Grid. AutoFocus was stored too and is still honoured, so the old version does not
    // discard everything.
    EXPECT_EQ(settings.UISafeBorder, 0);
    EXPECT_EQ(settings.IFX_EnvironmentMode, eEnvironmentMode::Grid);
    EXPECT_EQ(settings.ScreenFormat, 0);
    // A stored scale of 0 is raised to 0.25, and the unknown format 7 becomes 0.
    EXPECT_EQ(settings.ScreenScalar, 0.25F);
}

TEST_F(Settings, AResetKeepsRunTimeFieldsAndTheTiersShapeCap) {
    CustomSettingsAsset& settings = Start();
    settings.SnapToGrid = false;
    settings.CustomDeviceRating = eDeviceRating::High;
    Preferences::SetText("Stray", "x");
    CustomSettings::Instance()->ResetToDefaults();
    // The reset works on the same settings object, so the reference taken earlier sees the
    // defaults.
    EXPECT_TRUE(settings.SnapToGrid);
    // Keys that belong to no setting are cleared as well.
    EXPECT_FALSE(Preferences::Has("Stray"));
    EXPECT_EQ(settings.CapMaxNumberOfPrimitives, 4096);
}

TEST_F(Settings, ALaterScenesDuplicateOnlyRatesTheDeviceAgain) {
    CustomSettingsAsset& settings = Start();
    const CustomSettings* first = CustomSettings::Instance();
    settings.SnapToGrid = false;
    // An implausibly low cap, planted so that a new rating of the device can be noticed: it must
    // be back at 8 or more afterwards.
    settings.CapMaxNumberOfUndo = 1;
    Start();
    // The second CustomSettings is gone once a frame has passed, so the count is taken after it.
    app.Skip();
    EXPECT_THAT(Kiln::FindComponents<CustomSettings>(), ElementsAre(first));
    // Had the duplicate loaded the settings again, the unsaved false would have been lost.
    EXPECT_FALSE(settings.SnapToGrid);
    EXPECT_GE(settings.CapMaxNumberOfUndo, 8);
}

TEST_F(Settings, TheShapeSizeIsClamped) {
    const CustomSettingsAsset& settings = Start();
    // Index 7 lies past the end and gives the greatest size, -1 gives the least. An index with a
    // fraction is accepted too: 2.9 yields 0.585.
    for (const auto& [index, size] : {std::pair{7.0F, 1.17F}, {-1.0F, 0.2925F}, {2.9F, 0.585F}}) {
        CustomSettingsAccessor::SetAtomPrimitiveFloatSizeIndex(index);
        EXPECT_FLOAT_EQ(settings.AtomPrimitiveScalar.y, size);
    }
}

TEST_F(Settings, ColoursAndVectorsAreStoredAsTextAndBadOnesKeepTheirDefault) {
    SettingsIOPrefStore store;
    store.WriteValue("S", "size", Kiln::Vector3{0.585F});
    store.WriteValue("S", "tint", Kiln::Color{1, 0.5F, 0});
    EXPECT_EQ(Preferences::Text("S_size"), "(0.585000, 0.585000, 0.585000)");
    // Channels are stored as bytes and rounded: 0.5 times 255 is 127.5, written as 128.
    EXPECT_EQ(Preferences::Text("S_tint"), "RGBA(255, 128, 0, 255)");
    // The default handed in is a zero vector, so getting 0.585 back shows that the text was
    // parsed.
    EXPECT_EQ(std::get<Kiln::Vector3>(store.ReadValue("S", "size", Kiln::Vector3{})), Kiln::Vector3{0.585F});

    const Kiln::Color32 fallback{1, 2, 3};
    // A colour needs four numbers from 0 to 255. Three are too few, and 300 does not fit a byte;
    // the two faults have log lines of their own.
    for (const char* bad : {"", "RGBA(10, 20, 30)", "RGBA(10, 20, 30, 300)"}) {
        EXPECT_EQ(SettingsIOBase::StringToColor32(bad, "S", "tint", fallback), fallback);
    }
    EXPECT_EQ(app.CountLogged("Not enough Components"), 2);
    EXPECT_EQ(app.CountLogged("Non Bytes detected"), 1);
}

TEST(Configuration, TheDataFolderOverridesKeyByKey) {
    TestApp app;
    EXPECT_EQ(Configuration::Current().competitionServer, "");
    ASSERT_TRUE(Kiln::Files::WriteText(app.DataFolder() / "config.json",
                                       R"({"uploadServer": "http://127.0.0.1/", "submissionSalts": ["a", "b"]})"));
    // The configuration is read at the start, so the new file counts only after a restart.
    app.Restart();
    EXPECT_THAT(Configuration::Current().submissionSalts, ElementsAre("a", "b"));
    // The file does not name this key, so its built-in value remains.
    EXPECT_THAT(Configuration::Current().webSite, EndsWith(".example"));
    // The upload address is put together from the overridden server, which shows that the override
    // reaches derived settings.
    EXPECT_THAT(Orivale::App::ShippedSettings().ScreenShot_UploadURL, StartsWith("http://127.0.0.1/clientApps"));
}

TEST(Configuration, AMalformedFileIsReportedWithoutItsSecretsAndChangesNothing) {
    TestApp app;
    int reports = 0;
    // One text is broken JSON, one has an array at the top, one a number where text belongs, and
    // one a single salt where the test above gives two.
    for (const char* text :
         {R"({"uploadPassword": "hunter2)", R"(["hunter2"])", R"({"uploadPassword": "hunter2", "webSite": 1})",
          R"({"uploadPassword": "hunter2", "submissionSalts": ["one"]})"}) {
        ASSERT_TRUE(Kiln::Files::WriteText(app.DataFolder() / "config.json", text));
        app.Restart();
        // The password itself is well formed in the last two texts, but one bad key makes the
        // whole file count for nothing.
        EXPECT_EQ(Configuration::Current().uploadPassword, "") << text;
        // The log is kept across restarts, so the expected count rises by one for each text.
        EXPECT_EQ(app.CountLogged("Configuration: Ignoring"), ++reports);
    }
    // The reports may name the problem but must not quote the file's contents.
    EXPECT_EQ(app.CountLogged("hunter2"), 0);
}

}  // namespace
