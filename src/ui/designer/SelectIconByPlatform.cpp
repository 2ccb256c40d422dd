/*
 * Chooses one of three sprites by the current platform, once, on the first frame, and puts it into
 * the image on the same object, which must have one.
 */
#include "ui/designer/SelectIconByPlatform.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/platform/Device.h"

namespace Tarvanic::Orivale::UI {

void SelectIconByPlatform::OnFirstFrame() {
    auto& shown = GetComponent<Kiln::Image>()->m_Sprite;
    switch (Kiln::Device::Current().kind) {
        case Kiln::PlatformKind::AndroidPlayer: shown = androidSprite; break;
        case Kiln::PlatformKind::IPhonePlayer:
        case Kiln::PlatformKind::MacPlayer: shown = appleSprite; break;
        default: shown = desktopSprite;
    }
}

}  // namespace Tarvanic::Orivale::UI
