#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/Color.h"

namespace TarvanicStudios::Features::ApplicationSettings {

/// A stored value cannot be read as its field's type.
class IniFileException : public std::runtime_error {
public:
    explicit IniFileException(const std::string& message = {}, std::string storeKey = {})
        : std::runtime_error(message), m_StoreKey(std::move(storeKey)) {}

    const std::string& StoreKey() const { return m_StoreKey; }

private:
    std::string m_StoreKey;
};

/// Where settings are kept. This base keeps nothing, and warns of every read and write.
class SettingsIOBase {
public:
    using Value = std::variant<std::string, bool, int, float, Kiln::Color, Kiln::Color32, Kiln::Vector3, Kiln::Vector4>;

    explicit SettingsIOBase(std::string_view name = "BASE") : m_Name(name) {}
    virtual ~SettingsIOBase() = default;

    virtual void WriteValue(std::string_view section, std::string_view key, const Value& value);
    /// The result has the type of `defaultValue`.
    virtual Value ReadValue(std::string_view section, std::string_view key, const Value& defaultValue);

    // These read "(a, b, c)". For any other text they log an error and give the default.

    static Kiln::Vector3 StringToVector3(std::string_view text, std::string_view section, std::string_view key,
                                         const Kiln::Vector3& defaultValue);
    static Kiln::Vector4 StringToVector4(std::string_view text, std::string_view section, std::string_view key,
                                         const Kiln::Vector4& defaultValue);
    static Kiln::Color32 StringToColor32(std::string_view text, std::string_view section, std::string_view key,
                                         const Kiln::Color32& defaultValue);

    static constexpr int m_PrecisionDigits = 6;  ///< Decimals of a vector's components.
    const std::string_view m_Name;
};

/// The engine's preference store, under the keys SECTION_Key.
class SettingsIOPrefStore : public SettingsIOBase {
public:
    SettingsIOPrefStore() : SettingsIOBase("PrefStore") {}

    void WriteValue(std::string_view section, std::string_view key, const Value& value) override;
    /// Throws `IniFileException` for a boolean that is neither "True" nor "False".
    Value ReadValue(std::string_view section, std::string_view key, const Value& defaultValue) override;
};

/// Named for a file that it neither reads nor writes.
class SettingsIOWindowsIni : public SettingsIOBase {
public:
    explicit SettingsIOWindowsIni(std::string_view /*path*/) : SettingsIOBase("WindowsIni") {}
};

}  // namespace TarvanicStudios::Features::ApplicationSettings
