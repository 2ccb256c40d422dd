#pragma once

#include "engine/scene/Component.h"

namespace Orivale3D::DesignStudio {

/// Opens the organisation's pages in the browser, at the addresses of the configuration.
class OrivaleExternalLinks : public Kiln::Component {
public:
    static void OpenFaceBook();
    static void OpenTwitter();
    static void OpenInstagram();
    static void OpenOrivaleLink();
    static void OpenOrivaleTrophyLink();
    static void OpenPrivacyPolicy();
};

}  // namespace Orivale3D::DesignStudio
