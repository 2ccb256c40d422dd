/*
 * Moves an object's fields between memory and a settings store, using the object's field table
 * instead of code for each class. Import and export share Walk, which derives each field's section
 * from the table's headers and hands the typed value to a small transfer function; the store
 * behind SettingsIOBase is either the preferences or an ini file. The same table serves reading
 * and writing a single field by name, a console listing and a JSON export. The fields are reached
 * through pointers, so an import changes the object in place.
 */
#include "settings/storage/ObjectToSettings.h"

#include <algorithm>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Features::ApplicationSettings::ObjectToSettings {
namespace {

namespace Text = Core::Text;

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);

// The types that SetFieldValueByName can write. Storing covers a few more, and lists of floats
// belong to neither.
template <class T>
concept Settable = OneOf<T, bool*, int*, float*, std::string*, Kiln::Color*>;
template <class T>
concept Storable = Settable<T> || OneOf<T, Kiln::Color32*, Kiln::Vector3*, EnumField>;

// A header holds for the fields after it until the next one, and fields before the first header
// fall under GENERAL. The section is part of the key in the store, so moving a field past a header
// changes where its value is looked for.
void ForEachField(const Record& object, auto visit) {
    std::string section = "GENERAL";
    for (const FieldInfo& field : object.fields) {
        ConvertHeaderToSectionTitle(field, section);
        visit(section, field, object.ValueOf(field));
    }
}

const char* IsEnumText(const FieldValue& value) {
    return Text::Of(std::holds_alternative<EnumField>(value));
}

/// Calls `transfer(section, field, typed value)` for every field that is stored.
void Walk(const char* title, const Record& object, const SettingsIOBase& settingsIO, bool debug, auto transfer) {
    std::string listing = fmt::format("{} - {}\n", title, settingsIO.m_Name);
    ForEachField(object, [&](const std::string& section, const FieldInfo& field, const FieldValue& value) {
        // Fields under these two headers are neither loaded nor saved. The comparison is with the
        // converted title, so a header written "Runtime" matches too.
        if (section == "EDITOR" || section == "RUNTIME") return;
        if (debug) {
            listing += fmt::format("{:<20} - {:<32}  Type: {:<20}  Data: {:<8}  IsEnum: {}\n", section, field.name,
                                   field.typeName, ToString(value), IsEnumText(value));
        }
        std::visit(
            [&]<class T>(T typed) {
                // Decided at compile time for each alternative, so transfer needs to compile only
                // for the storable types. Empty values and float lists end in the warning.
                if constexpr (Storable<T>) {
                    transfer(section, field, typed);
                } else {
                    Kiln::Log::Warning("ObjectToSettings: {}: Unsupported Setting Type: {}  {}  {}", title, section,
                                       field.name, field.typeName);
                }
            },
            value);
    });
    if (debug) Kiln::Log::Info("{}", listing);
}

// Sends the present value along with the request. The answer must hold exactly the type T, since
// std::get throws on any other.
template <class T>
void Import(SettingsIOBase& io, const std::string& section, const FieldInfo& field, T* value) {
    *value = std::get<T>(io.ReadValue(section, field.name, *value));
}

// Enumerations travel as names and are turned back into positions: with the names "Off", "Low" and
// "High", the text "High" sets 2. A text that matches no name leaves the field as it was and logs
// an error.
void Import(SettingsIOBase& io, const std::string& section, const FieldInfo& field, EnumField value) {
    std::string name = value.Name();
    Import(io, section, field, &name);
    if (const auto match = std::ranges::find(value.names, name); match != value.names.end()) {
        return value.Set(static_cast<int>(match - value.names.begin()));
    }
    Kiln::Log::Error(
        "ObjectToSettings: ImportObjectFromExternalSettings: Enum Error: {}  {}  {}\nNo value is named \"{}\"", section,
        field.name, field.typeName, name);
}

SettingsIOBase::Value Stored(const auto* value) {
    return *value;
}

// Storing the name keeps saved settings valid when values are reordered; renaming a value makes
// its saved text unknown.
SettingsIOBase::Value Stored(EnumField value) {
    return value.Name();
}

// Joins the two as plain text and adds no separator between them.
std::string IniPath(std::string_view pathFileName) {
    return Kiln::Paths::Program().string().append(pathFileName);
}

// Treats a private field like a missing one: both log an error in the caller's name and give null.
// Otherwise the pointer leads into the object's own table.
const FieldInfo* FindPublic(const char* caller, const Record& object, std::string_view name) {
    const auto field = std::ranges::find(object.fields, name, &FieldInfo::name);
    if (field != object.fields.end() && !field->isPrivate) return &*field;
    Kiln::Log::Error("{}: Field {} does not exist in Object {}", caller, name, object.name);
    return nullptr;
}

}  // namespace

void ImportObjectFromExternalSettings(const Record& object, SettingsIOBase& settingsIO, bool debug) {
    Walk("ImportObjectFromExternalSettings", object, settingsIO, debug,
         [&](const std::string& section, const FieldInfo& field, auto value) {
             Import(settingsIO, section, field, value);
         });
}

void ExportObjectToExternalSettings(const Record& object, SettingsIOBase& settingsIO, bool debug) {
    Walk("ExportObjectToExternalSettings", object, settingsIO, debug,
         [&](const std::string& section, const FieldInfo& field, auto value) {
             settingsIO.WriteValue(section, field.name, Stored(value));
         });
}

void ImportObjectFromPrefStore(const Record& object, bool debug) {
    SettingsIOPrefStore store;
    ImportObjectFromExternalSettings(object, store, debug);
}

// Saves once, after all fields have been written, rather than per field.
void ExportObjectToPrefStore(const Record& object, bool debug) {
    SettingsIOPrefStore store;
    ExportObjectToExternalSettings(object, store, debug);
    static_cast<void>(Kiln::Preferences::Save());  // it logs a failure, and tries again when the app quits
}

// Clears the preferences as a whole, not just the entries of one object.
void DeleteAllPrefStore() {
    Kiln::Preferences::RemoveAll();
}

void ImportObjectFromIniFile(const Record& object, std::string_view pathFileName, bool debug) {
    SettingsIOWindowsIni file(IniPath(pathFileName));
    ImportObjectFromExternalSettings(object, file, debug);
}

void ExportObjectToIniFile(const Record& object, std::string_view pathFileName, bool debug) {
    SettingsIOWindowsIni file(IniPath(pathFileName));
    ExportObjectToExternalSettings(object, file, debug);
}

void DeleteIniFile(std::string_view pathFileName) {
    if (const Kiln::Status removed = Kiln::Files::Remove(IniPath(pathFileName)); !removed) {
        Kiln::Log::Error("ObjectToSettings: DeleteIniFile: {}", removed.Reason());
    }
}

// Without a header it leaves currentHeader alone, which is how a section carries on from field to
// field. "Device Size" becomes "DEVICE_SIZE".
bool ConvertHeaderToSectionTitle(const FieldInfo& field, std::string& currentHeader) {
    if (field.header.empty()) return false;
    currentHeader = Text::ToUpper(field.header);
    std::ranges::replace(currentHeader, ' ', '_');
    return true;
}

// Fills isHidden and range for every field, with or without a header; a field without a range gets
// 0 to 100.
bool ConvertHeaderToSectionTitle(const FieldInfo& field, std::string& currentHeader, bool& isHidden,
                                 FieldRange& range) {
    isHidden = field.isHidden;
    range = field.range.value_or(FieldRange{});
    return ConvertHeaderToSectionTitle(field, currentHeader);
}

// Clears the title first, so it is empty unless this very field starts a section.
bool ConvertHeaderToSectionTitleOut(const FieldInfo& field, std::string& currentHeader, bool& isHidden,
                                    FieldRange& range) {
    currentHeader.clear();
    return ConvertHeaderToSectionTitle(field, currentHeader, isHidden, range);
}

// The value points into the object, so it must not be used after the object is gone. No value
// means an unknown or private name, while a known field of an unsupported type gives the empty
// alternative.
std::optional<FieldValue> GetFieldValueByName(const Record& object, std::string_view fieldName, bool debug) {
    const FieldInfo* field = FindPublic("GetFieldValueByName", object, fieldName);
    if (!field) return std::nullopt;
    if (debug) {
        Kiln::Log::Info("GetFieldValueByName: Object: {}  FieldName: {}  Info: {}  Value: {}", object.name, fieldName,
                        field->typeName, ToString(object.ValueOf(*field)));
    }
    return object.ValueOf(*field);
}

// The value must hold the field's exact type: an int given for a float field makes std::get throw.
// Writes go straight through the pointer, so the caller has to request any redraw that a watched
// field needs.
void SetFieldValueByName(const Record& object, std::string_view fieldName, const SettingsIOBase::Value& value) {
    const FieldInfo* field = FindPublic("SetFieldValueByName", object, fieldName);
    if (!field) return;
    std::visit(
        [&]<class T>(T target) {
            // Enumerations, Color32, vectors and lists are passed over without a message.
            if constexpr (Settable<T>) *target = std::get<std::remove_pointer_t<T>>(value);
        },
        object.ValueOf(*field));
}

// Unlike Walk, this leaves out no section, so EDITOR and RUNTIME fields are listed as well.
void LogObjectToConsole(const Record& object, std::string_view heading) {
    std::string listing = fmt::format("{} {}\n", heading, object.name);
    ForEachField(object, [&](const std::string& section, const FieldInfo& field, const FieldValue& value) {
        listing += fmt::format("{:<16} {:<36} {:<12} {:<12}  IsEnum: {}\n", "[ " + section + " ]", field.name,
                               ToString(value), field.typeName, IsEnumText(value));
    });
    Kiln::Log::Info("{}", listing);
}

// Writes one flat object in table order, without sections. Booleans, numbers, strings and float
// lists keep their JSON types; everything else becomes text, so an enumeration appears by name.
std::string ExportSettingsToJson(const Record& record) {
    nlohmann::ordered_json json;
    for (const FieldInfo& field : record.fields) {
        std::visit(
            [&]<class T>(T value) {
                if constexpr (OneOf<T, bool*, int*, float*, std::string*, std::vector<float>*>) {
                    json[std::string(field.name)] = *value;
                } else {
                    json[std::string(field.name)] = ToString(value);
                }
            },
            record.ValueOf(field));
    }
    // Gives a single line. Bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace TarvanicStudios::Features::ApplicationSettings::ObjectToSettings
