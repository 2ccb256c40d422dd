#pragma once

// The choices that the settings record holds. They are stored by name, so no enumerator can be renamed. The classes
// that act on them take aliases.

namespace Orivale3D::DesignStudio::IFX {

enum class IFXRefreshMode { Auto, Never, Always, Dynamic };
enum class IFXQualityMode { Auto, Performance, Enhanced, Dynamic };

}  // namespace Orivale3D::DesignStudio::IFX

namespace TarvanicStudios::Features::ApplicationSettings {

using Orivale3D::DesignStudio::IFX::IFXQualityMode;
using Orivale3D::DesignStudio::IFX::IFXRefreshMode;

enum class eInteractionQuality { Auto, Off, Low, High };
enum class eCompactInterface { Auto, Yes, No };
enum class ePhysicalSizeDef { Auto, Small, Medium, Large, SmallColumn, MediumBig };
enum class eDeviceRating { Auto, Low, Medium, High };
enum class BackgroundColorMode { Dark, Medium, Light };
enum class eEnvironmentMode { None, NoGrid, Grid, Image, Skybox };
enum class eTiltShiftMode { TiltShiftMode, IrisMode };
enum class eMaterialType { DarkShadows, PlanarMapping, Legacy };
enum class ePPIPerDevice {
    desktop,
    ipad2,
    ipadPro97,
    ipadPro129,
    iphone4s,
    iphone55,
    iphone6s,
    iphone6sPlus,
    iphoneXSMax,
    Nexus7,
    Nexus10,
    AndroidPhone,
    OppoCPH1931,
};

}  // namespace TarvanicStudios::Features::ApplicationSettings
