/*
 * Exercises the settings storage by moving one test record to and from an ini file and the
 * preference store, and by reading and writing its fields by name. The methods share that record,
 * so each one starts from what the previous one left in it. Starting the component only logs a
 * warning; the trials have to be called from elsewhere.
 */
#include "devtools/debug/UnitTestObjectToSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/text/Text.h"
#include "settings/storage/ObjectToSettings.h"

using namespace TarvanicStudios::Features::ApplicationSettings::ObjectToSettings;
namespace Random = Kiln::Random;
namespace Text = TarvanicStudios::Core::Text;

void UnitTestObjectToSettings::OnFirstFrame() {
    Kiln::Log::Warning(
        "DISABLED TESTING AS IT SAVES TO INI FILE AND MESSES UP DESIGN PROJECT - CAN BE SAVELY USED IF NOT RAN IN OBX "
        "DESIGNER");
}

void UnitTestObjectToSettings::TestLoadFromWindowIni() {
    ImportObjectFromIniFile(m_CustomSettingsAssetTest, m_PathFileName, false);
    LogObjectToConsole(m_CustomSettingsAssetTest, "IMPORT_FROM_INI");
}

// Replaces values in the shared record, so unsaved changes made by the field trials can be lost
// here.
void UnitTestObjectToSettings::TestLoadFromPrefStore() {
    ImportObjectFromPrefStore(m_CustomSettingsAssetTest, false);
    LogObjectToConsole(m_CustomSettingsAssetTest, "IMPORT_FROM_PREFSTORE");
}

void UnitTestObjectToSettings::TestExportToWindowIni() {
    ExportObjectToIniFile(m_CustomSettingsAssetTest, m_PathFileName, true);
    // Reading back into the same record makes the log show the values as they came through the
    // file, so a difference from what was set points to the export or the import.
    ImportObjectFromIniFile(m_CustomSettingsAssetTest, m_PathFileName, false);
    LogObjectToConsole(m_CustomSettingsAssetTest, "REIMPORT_FROM_INI");
}

void UnitTestObjectToSettings::TestExportToPrefStore() {
    ExportObjectToPrefStore(m_CustomSettingsAssetTest, true);
    // The same round trip as for the ini file, this time through the preference store.
    ImportObjectFromPrefStore(m_CustomSettingsAssetTest, false);
    LogObjectToConsole(m_CustomSettingsAssetTest, "REIMPORT_FROM_PREFSTORE");
}

void UnitTestObjectToSettings::Test_ReadObjectValues() {
    GetFieldValueByName(m_CustomSettingsAssetTest, "AutoFocus", true);
    GetFieldValueByName(m_CustomSettingsAssetTest, "DefaultAtomScalar", true);
    // This trial also writes: the record keeps 32 in this field afterwards. The results of the
    // reads are not used here.
    SetFieldValueByName(m_CustomSettingsAssetTest, "MaxPrimitivesPerContainer", 32);
    GetFieldValueByName(m_CustomSettingsAssetTest, "MaxPrimitivesPerCache");
}

// Changes the record in memory only. Calling an export afterwards carries the random values into
// storage.
void UnitTestObjectToSettings::Test_SetObjectValues() {
    constexpr const char* kHeading = "SET FIELD VALUES TO RANDOM";
    Kiln::Log::Info("{}", kHeading);
    SetFieldValueByName(m_CustomSettingsAssetTest, "AutoFocus", Random::Value() > 0.5F);
    SetFieldValueByName(m_CustomSettingsAssetTest, "DefaultAtomScalar", Random::Value() * 5);
    // The cast drops the fraction, so a random value of 0.51 gives 44 from 44.88.
    SetFieldValueByName(m_CustomSettingsAssetTest, "MaxPrimitivesPerContainer", static_cast<int>(Random::Value() * 88));
    SetFieldValueByName(m_CustomSettingsAssetTest, "MaxPrimitivesPerCache", static_cast<int>(Random::Value() * 32));
    LogObjectToConsole(m_CustomSettingsAssetTest, kHeading);
}

void UnitTestObjectToSettings::LogValues() {
    // A random point within a ball of radius 10, with the cube root keeping the spread even
    // through its volume.
    const Kiln::Vector3 point = Random::OnUnitSphere() * std::cbrt(Random::Value()) * 10.0F;
    Kiln::Log::Info("{}\n{}\n{},{},{}", Text::Of(point), Text::Of(point, 6), point.x, point.y, point.z);

    const auto randomColor = [] { return Kiln::Color{Random::Value(), Random::Value(), Random::Value()}; };
    const Kiln::Color color = randomColor();
    // Conversion to whole numbers cuts the fraction off: a channel of 0.5 becomes 127.5 and then
    // 127.
    const glm::ivec4 whole = color.Rgba() * 255.0F;
    Kiln::Log::Error("RGBA{}\nRGBA{}\n{},{},{},{}", Text::Of(color.Rgba(), 3), Text::Of(color.Rgba(), 6), whole.r,
                     whole.g, whole.b, whole.a);
    // A second random colour is drawn here, so these bytes are not expected to match the values
    // logged above.
    const Kiln::Color32 bytes = Kiln::Color32::From(randomColor());
    Kiln::Log::Error("{}\n{},{},{},{}", Text::Of(bytes), bytes.r, bytes.g, bytes.b, bytes.a);
}
