#include <gmock/gmock.h>

#include "editor/finish/AtomMaterialManager.h"
#include "editor/project/AppModeController.h"
#include "editor/project/TrophyProject.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/physics/Raycast.h"
#include "engine/platform/Paths.h"
#include "editor/atoms/AtomElement.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "presentation/effects/controllers/IFXX_MirrorController.h"
#include "presentation/stage/EnvironmentManager.h"
#include "support/DesignerApp.h"

using namespace Kiln;
using namespace Orivale3D::DesignStudio::IFX;
using TarvanicStudios::Orivale::AtomBehaviours::AtomMaterialManager;
using TarvanicStudios::Orivale::Behaviours::AppModeController;

namespace {

/// The cup example in the photo studio, as it opens.
class StudioPicture : public testing::Test, protected DesignerApp {
protected:
    StudioPicture() : DesignerApp(Device::Desktop(), {1280, 800}) {
        Find<Tarvanic::Orivale::TrophyProject>().ImportTrophyFile(
            Paths::Asset("ExampleTrophies/ExamplesGallery/09_cup.xml").string());
        WaitForDesign();
        Find<AppModeController>().SetUpForPhotoStudio();
        WaitForCamera();
    }
};

TEST_F(StudioPicture, Dump) {
    Find<AtomMaterialManager>().SetCurrentMaterial(3, true);
    Find<EnvironmentManager>().SetValidateEnviornmentIndex(4);
    Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(1);
    SaveScreenshot("/tmp/pic/t_direct.png");
    Camera* mirror = FindByName("Mirror Camera", Search::IncludeInactive)->GetComponent<Camera>();
    ASSERT_TRUE(Files::Write("/tmp/pic/t_mirror.png", ImageCodec::EncodePng(mirror->m_Target->ReadPixels())));
}

}  // namespace

namespace {
TEST_F(StudioPicture, SeamDump) {
    Find<AtomMaterialManager>().SetCurrentMaterial(3, true);
    Find<EnvironmentManager>().SetValidateEnviornmentIndex(4);
    Find<IFXX_MirrorController>().SetMirrorIntensityAccessor(0);
    Screenshot();
    const auto atomAt = [](Vector2 p) -> std::optional<RaycastHit> {
        auto hit = Raycast(Camera::Main()->ScreenPointToRay(p));
        if (hit && hit->object->GetComponentInParent<TarvanicStudios::Orivale::AtomBehaviours::AtomElement>()) return hit;
        return std::nullopt;
    };
    const auto lum = [&](Vector2 p) { const Vector3 rgb = Pixel(p).Rgb(); return (rgb.r + rgb.g + rgb.b) / 3 * 255; };
    int count = 0;
    for (float y = 380; y < 450; ++y) {
        for (float x = 560; x < 720; ++x) {
            const float c = lum({x, y});
            for (const Vector2& step : {Vector2{2, 0}, Vector2{0, 2}}) {
                const float a = lum(Vector2{x, y} - step), b = lum(Vector2{x, y} + step);
                if (c - std::max(a, b) < 3) continue;
                const auto ha = atomAt(Vector2{x, y} - step), hb = atomAt(Vector2{x, y} + step), hc = atomAt({x, y});
                if (!ha || !hb || !hc) continue;
                if (++count < 30)
                    std::printf("%g %g c=%g a=%g b=%g rgb=(%.0f %.0f %.0f) arg=(%.0f %.0f %.0f) same=%d n=(%.2f %.2f %.2f) na=(%.2f %.2f %.2f) nb=(%.2f %.2f %.2f)\n", x, y, c, a, b,
                                Pixel({x, y}).r * 255, Pixel({x, y}).g * 255, Pixel({x, y}).b * 255,
                                Pixel(Vector2{x, y} - step).r * 255, Pixel(Vector2{x, y} - step).g * 255,
                                Pixel(Vector2{x, y} - step).b * 255, ha->object.Get() == hb->object.Get(), hc->normal.x,
                                hc->normal.y, hc->normal.z, ha->normal.x, ha->normal.y, ha->normal.z, hb->normal.x,
                                hb->normal.y, hb->normal.z);
            }
        }
    }
    std::printf("count %d\n", count);
}
}  // namespace
