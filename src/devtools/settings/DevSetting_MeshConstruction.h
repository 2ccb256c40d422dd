#pragma once

#include "devtools/settings/DevSetting.h"

namespace Tarvanic::Orivale::UI::DevSettings {

/// How meshes are built and combined from now on. Turning a stream off turns off those that depend on it.
class DevSetting_MeshConstruction : public DevSetting {
public:
    DevSetting_MeshConstruction();
};

}  // namespace Tarvanic::Orivale::UI::DevSettings
