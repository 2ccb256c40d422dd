/*
 * Checks the diagnostic helpers against fixed results: texture sizes, quality snapshots, widget
 * widths, build tags, solids and debug loggers. The estimator cases that take plain format values
 * need no app, whereas the others create a TestApp first. Components are made inside BuildScene or
 * after it has run, and are then judged by their state, their children or the lines they logged.
 */
#include <gmock/gmock.h>

#include "devtools/debug/MaterialLogger.h"
#include "devtools/debug/PlatonicTrials.h"
#include "devtools/debug/SceneObjectIncludeByPlatform.h"
#include "devtools/debug/UIDebugLayoutEventLogger.h"
#include "devtools/diagnostics/CustomQualitySettingAsset.h"
#include "devtools/diagnostics/TextureMemoryEstimator.h"
#include "devtools/widgets/IMGUIWidgets.h"
#include "editor/finish/PBRMaterialAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "support/TestApp.h"

namespace TarvanicStudios::Features {
namespace {

using namespace Core::TextureFormatInfo;

TEST(TextureMemoryEstimator, SumsTheMipChainOfEachKindOfFormat) {
    struct Case {
        TextureDimension dimension;
        TextureFormat format;
        int side;
        int depth;
        std::int64_t bytes;
        int warnings;
    };
    using enum TextureDimension;
    // From 1024 x 1024 at 4 bytes per pixel, the levels 4,194,304 + 1,048,576 + ... + 4 add up to
    // 5,592,404. A cube counts six faces of 16 + 4 + 1 bytes, and a 3D texture halves its depth
    // too, giving 4^3 + 2^3 + 1. The Dxt5Crunched levels of 8, 4, 2 and 1 pixels take 4, 1, 1 and
    // 1 blocks of 16 bytes. The last two formats yield -1 without a warning.
    for (const Case& c : {Case{Tex2D, TextureFormat::Rgba32, 1024, 1, 5'592'404, 0},
                          {Cube, TextureFormat::R8, 4, 6, 6 * (16 + 4 + 1), 0},
                          {Tex3D, TextureFormat::R8, 4, 4, 64 + 8 + 1, 1},
                          {Tex2D, TextureFormat::Dxt5Crunched, 8, 1, 64 + 3 * 16, 2},
                          {Tex2D, TextureFormat::AstcRgba4x4, 8, 1, -1, 0},
                          {Tex2D, TextureFormat{99}, 8, 1, -1, 0}}) {
        TextureMemoryEstimator estimator;
        estimator.width = estimator.height = c.side;
        estimator.depth = c.depth;
        EXPECT_EQ(estimator.CalculateTextureMemory(c.dimension, c.format, true), c.bytes) << estimator.Details();
        EXPECT_EQ(estimator.WarningReport(), c.warnings) << estimator.Details();
    }
}

TEST(TextureMemoryEstimator, ARenderTextureAddsItsDepthBuffer) {
    const TestApp app;
    // 512 x 512 pixels at 8 bytes each, colour and depth together, make 2,097,152 bytes.
    EXPECT_EQ(TextureMemoryEstimator{}.CalculateTextureMemory(Kiln::RenderTexture{{512, 512}, {.depth = true}}, false),
              2'097'152);
}

TEST(CustomQualitySettingAsset, ASnapshotBringsBackItsLevelAndValues) {
    const TestApp app;
    Kiln::QualitySettings& engine = Kiln::QualitySettings::Get();
    engine = {.level = 4, .antiAliasing = 2, .lodBias = 2.5F};
    ApplicationSettings::CustomQualitySettingAsset snapshot;
    snapshot.SetAssetFromQualitySettings();
    // Wiping the engine's values first means that the level checked below can only come from the
    // snapshot.
    engine = {};
    snapshot.SetQualitySettingsFromAsset();
    EXPECT_EQ(engine.CurrentLevel().name, "HardExtreme");
    snapshot.LogQualitySettings();
    EXPECT_EQ(app.CountLogged("antiAliasing:\t\t\t2\t\t\tint: 2\t\tIndex: 1\n"), 1);
    // A fractional value is logged with its integer part as well, 2 for 2.5, and here with the
    // index -1.
    EXPECT_EQ(app.CountLogged("lodBias:\t\t\t\t2.5\t\tint: 2\t\tIndex: -1\n"), 1);
}

TEST(IMGUIWidgets, ColumnsFollowThePanelWidthAndTheScaledFont) {
    using namespace IMGUISupport;
    const TestApp app;
    WidgetStyles::DevPanelWidth() = 864;
    IMGUIWidgets::SetParameters(36, 864, {0.29F, 0.15F, 0.56F}, true);
    EXPECT_EQ(FontHeight(), 16);
    // The panel keeps 824 of its 864 units, and the shares apply to that: 0.56 of it is 461.44,
    // kept as 461, while 0.29 and 0.15 give 238 and 123, together 361.
    EXPECT_THAT((std::array{*IMGUIWidgets::m_PanelWidth, *IMGUIWidgets::m_TitleLongWidth, *IMGUIWidgets::m_DataWidth}),
                testing::ElementsAre(824, 361, 461));
}

TEST(SceneObjectIncludeByPlatform, ItIsEnabledInItsKindsOfBuildAndTagsForTheOthers) {
    using Include = Tools::SceneObjectIncludeByPlatform;
    TestApp app{Kiln::Device::Phone()};
    std::vector<Include*> marks;
    app.BuildScene([&] {
        // The option is a set of bits: 4 stands for mobile, 2 for a kind that a phone build is
        // not, 0 for none, and -1 has every bit set. On a phone the first and the last are
        // therefore enabled.
        for (const int kinds : {4, 2, 0, -1}) {
            marks.push_back(&Kiln::CreateObject("Thing").AddComponent<Include>());
            marks.back()->m_ActiveInBuildOption = static_cast<Include::BuildDevPlatformEnums>(kinds);
        }
    });
    for (std::size_t i = 0; const bool expected : {true, false, false, true})
        EXPECT_EQ(marks[i++]->IsEnabled(), expected);
    // The mark's own 4 and the 3 passed here share no bit, so the object is tagged to stay out of
    // that build.
    EXPECT_THAT(marks[0]->SetSceneObjectTagForBuilding(static_cast<Include::BuildDevPlatformEnums>(3)),
                testing::EndsWith("[ InBuild: False   Tag: EditorOnly ]\tObjectEnum: 4 (Mobile)\t ActiveEnum: 3 "
                                  "(Development | Standalone)\n"));
}

TEST(PlatonicTests, AnAlignedSolidStandsOnAFace) {
    TestApp app;
    app.BuildScene([] {});
    for (const auto& [build, corners] : {std::pair{&PlatonicTests::BuildHexahedron, 4},
                                         {&PlatonicTests::BuildTetrahedron, 3},
                                         {&PlatonicTests::BuildDodecahedron, 5}}) {
        auto& trial = Kiln::CreateObject("Markers").AddComponent<PlatonicTests>();
        trial.m_Parent = trial.Transform();
        std::invoke(build, trial, true);
        // Markers at z = 0 are the corners of the face that the solid stands on, so their number
        // is that face's corner count. The tolerance absorbs rounding.
        EXPECT_EQ(std::ranges::count_if(trial.Transform().Children(),
                                        [](auto* marker) { return std::abs(marker->Position().z) < 1e-4F; }),
                  corners);
    }
}

TEST(DebuggingAids, TheLoggersReportLayoutPassesAndDifferingTextures) {
    TestApp app;
    app.BuildScene([] {
        Kiln::SceneObject& panel = Kiln::CreateObject("Panel");
        panel.AddComponent<Kiln::Canvas>();
        panel.AddComponent<UI::UIDebugLayoutEventLogger>();

        const auto texture = std::make_shared<Kiln::Texture>(Kiln::Vector2Int{2, 2});
        texture->m_Name = "bumps";
        const auto gold = std::make_shared<Kiln::Material>(Kiln::Shader::Load("copy"), "Gold");
        gold->Set("_BumpMap", texture);
        panel.AddComponent<::Orivale::Demo::Materials::MaterialLogger>().m_PBRMaterialAsset =
            std::make_shared<Tarvanic::Orivale::PBRMaterialAsset>(
                Tarvanic::Orivale::PBRMaterialAsset{{{gold}, {gold}}});
    });
    app.Skip(2);
    EXPECT_EQ(app.CountLogged("00000001:00000000:Panel:START"), 1);
    EXPECT_GE(app.CountLogged(":Panel:SetLayoutVertical"), 1);
    EXPECT_EQ(app.CountLogged("1 Diff normal:     NA / Gold   Textures: None / bumps\n"), 1);
    EXPECT_TRUE(std::ranges::count(app.Log(), "normal in m_PlanarMapping\nbumps\n", &Kiln::LogEntry::message));
}

}  // namespace
}  // namespace TarvanicStudios::Features
