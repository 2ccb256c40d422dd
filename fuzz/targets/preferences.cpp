/*
 * Loads the input as the preferences file, then saves the settings and requires that a second load
 * gives the same JSON. Settings left partly read by a bad boolean go through the same round trip.
 */
#include "engine/platform/Preferences.h"

#include "Fuzz.h"
#include "settings/CustomSettingsAsset.h"
#include "settings/storage/ObjectToSettings.h"

using namespace TarvanicStudios::Features::ApplicationSettings;

void Fuzz(std::string_view input) {
    PlantFile("preferences.json", input);
    CustomSettingsAsset settings;
    try {
        ObjectToSettings::ImportObjectFromPrefStore(settings, true);
    } catch (const IniFileException& error) {
        Require(Kiln::Preferences::Has(error.StoreKey()), "a bad boolean names the key that a load must drop");
    }
    SettingsIOBase::StringToVector4(Kiln::Preferences::Text("vector"), "", "vector", {});
    SettingsIOBase::StringToColor32(Kiln::Preferences::Text("colour"), "", "colour", {});

    ObjectToSettings::ExportObjectToPrefStore(settings, false);
    Kiln::ResetStatics();
    // The reset also drops the quiet console that was set before this call, so it is set again.
    Kiln::Log::SetConsoleEnabled(false);
    CustomSettingsAsset reloaded;
    ObjectToSettings::ImportObjectFromPrefStore(reloaded, false);
    Require(ObjectToSettings::ExportSettingsToJson(reloaded) == ObjectToSettings::ExportSettingsToJson(settings),
            "what was loaded can be saved and loaded again");
}
