#pragma once

#include "devtools/settings/DevSetting.h"

namespace Tarvanic::Orivale::UI::DevSettings {

/// How a design's construction is replayed and recorded.
class DevSetting_WatchConstruction : public DevSetting {
public:
    DevSetting_WatchConstruction();

    static void OpenExportFolder();

private:
    /// `format` is that of the label.
    template <class T>
    void AddNumber(std::string_view property, std::string title, T Settings::* field, Kiln::Vector2 range, bool isWhole,
                   const char* format = "{}");
    void Refresh() override;
};

}  // namespace Tarvanic::Orivale::UI::DevSettings
