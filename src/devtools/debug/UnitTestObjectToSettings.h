#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "settings/CustomSettingsAsset.h"

/// Trials of the settings storage, to be run by hand on a record of its own. The exports overwrite what the app has
/// stored, so it runs none by itself.
class UnitTestObjectToSettings : public Kiln::Component {
public:
    void TestLoadFromWindowIni();
    void TestLoadFromPrefStore();
    void TestExportToWindowIni();
    void TestExportToPrefStore();
    void Test_ReadObjectValues();
    void Test_SetObjectValues();
    static void LogValues();

    TarvanicStudios::Features::ApplicationSettings::CustomSettingsAsset m_CustomSettingsAssetTest;
    std::string m_PathFileName = "\\..\\_ProjectConfiguration.ini";

private:
    void OnFirstFrame() override;
};
