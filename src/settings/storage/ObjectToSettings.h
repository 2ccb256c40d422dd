#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/storage/FieldTable.h"
#include "settings/storage/SettingsIO.h"

/// Stores any object with a field table, field by field. The sections EDITOR and RUNTIME are left out. With `debug` a
/// walk logs every field that it stores or reads.
namespace TarvanicStudios::Features::ApplicationSettings::ObjectToSettings {

/// A field that is not stored keeps its value. A stored boolean that does not parse ends it with `IniFileException`.
void ImportObjectFromExternalSettings(const Record& object, SettingsIOBase& settingsIO, bool debug);
void ExportObjectToExternalSettings(const Record& object, SettingsIOBase& settingsIO, bool debug);

void ImportObjectFromPrefStore(const Record& object, bool debug);
/// Also saves the store to disk.
void ExportObjectToPrefStore(const Record& object, bool debug);
void DeleteAllPrefStore();

// `pathFileName` is appended to the program's data folder.

void ImportObjectFromIniFile(const Record& object, std::string_view pathFileName, bool debug);
void ExportObjectToIniFile(const Record& object, std::string_view pathFileName, bool debug);
void DeleteIniFile(std::string_view pathFileName);

/// When the field starts a section, gives its title ("User Settings" as USER_SETTINGS) and returns true.
bool ConvertHeaderToSectionTitle(const FieldInfo& field, std::string& currentHeader);
bool ConvertHeaderToSectionTitle(const FieldInfo& field, std::string& currentHeader, bool& isHidden, FieldRange& range);
/// The same, but the title is emptied when the field starts no section.
bool ConvertHeaderToSectionTitleOut(const FieldInfo& field, std::string& currentHeader, bool& isHidden,
                                    FieldRange& range);

// These reach public fields only, and log an error for any other name.

std::optional<FieldValue> GetFieldValueByName(const Record& object, std::string_view fieldName, bool debug = false);
/// Sets a boolean, a number, a text or a colour from a value of its own type.
void SetFieldValueByName(const Record& object, std::string_view fieldName, const SettingsIOBase::Value& value);

void LogObjectToConsole(const Record& object, std::string_view heading);
std::string ExportSettingsToJson(const Record& record);

}  // namespace TarvanicStudios::Features::ApplicationSettings::ObjectToSettings
