#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Kiln {
struct Sprite;
}

namespace Tarvanic::Orivale::UI {

/// Gives the image of its object the icon that users of this platform know.
class SelectIconByPlatform : public Kiln::Component {
public:
    std::shared_ptr<Kiln::Sprite> androidSprite;
    std::shared_ptr<Kiln::Sprite> appleSprite;
    std::shared_ptr<Kiln::Sprite> desktopSprite;

private:
    void OnFirstFrame() override;
};

}  // namespace Tarvanic::Orivale::UI
