/*
 * Keeps the preferences as one JSON object in memory, loaded when a function first needs the
 * values. Getters look up through `Find` and check the stored kind; setters go through `Set`,
 * which marks the store as changed when the value differs. `Save` writes just a marked store, and
 * a failed write leaves the mark for the next attempt.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Kiln::Preferences {
namespace {

/// Single-precision numbers, so that 0.1 is written as 0.1.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

struct Store {
    Json values = Json::object();
    bool isLoaded = false;
    bool isChanged = false;
};

Static<Store> g_Store;

std::filesystem::path File() {
    return Paths::PersistentData() / "preferences.json";
}

Json Load() {
    if (!Files::IsFile(File())) return Json::object();
    const auto text = Files::ReadText(File());
    // With exceptions turned off, bad syntax gives a value that is not an object. Valid JSON of
    // another kind, such as a bare array, counts as damaged too.
    if (Json values = Json::parse(text ? *text : "", nullptr, false); values.is_object()) return values;

    const std::filesystem::path aside = File().concat(".damaged");
    std::error_code ignored;
    std::filesystem::rename(File(), aside, ignored);
    Log::Warning("Preferences: the file is damaged and was set aside as {}; starting on defaults", aside.string());
    return Json::object();
}

Json& Values() {
    if (!g_Store->isLoaded) *g_Store = {.values = Load(), .isLoaded = true};
    return g_Store->values;
}

const Json& Find(std::string_view key) {
    // A default-made value is null, so a key stored as null reads as missing as well.
    static const Json kMissing;
    const auto entry = Values().find(std::string{key});
    return entry == Values().end() ? kMissing : *entry;
}

void Set(std::string_view key, Json value) {
    // The library finds 1 and 1.0 equal, so the kind is compared too. Otherwise `SetInteger` over
    // a stored 1.0 would change nothing, and `Integer` would go on refusing the float.
    if (const Json& old = Find(key); old == value && old.is_number_float() == value.is_number_float()) return;
    Values()[std::string{key}] = std::move(value);
    g_Store->isChanged = true;
}

}  // namespace

bool Has(std::string_view key) {
    return !Find(key).is_null();
}

std::string Text(std::string_view key, std::string_view fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string{fallback};
}

std::int32_t Integer(std::string_view key, std::int32_t fallback) {
    const Json& value = Find(key);
    // A double holds both limits exactly, so 3000000000 is seen to be out of range before it is
    // narrowed.
    const bool fits = value.is_number_integer() && value.get<double>() >= std::numeric_limits<std::int32_t>::min() &&
                      value.get<double>() <= std::numeric_limits<std::int32_t>::max();
    return fits ? value.get<std::int32_t>() : fallback;
}

float Float(std::string_view key, float fallback) {
    const Json& value = Find(key);
    return value.is_number() ? value.get<float>() : fallback;
}

void SetText(std::string_view key, std::string_view value) {
    Set(key, std::string{value});
}

void SetInteger(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no way to write the others.
    std::isfinite(value) ? Set(key, value) : Remove(key);
}

void Remove(std::string_view key) {
    if (Values().erase(std::string{key}) > 0) g_Store->isChanged = true;
}

// Marked as loaded so that the old file is not read back, and as changed so that `Save` overwrites
// it.
void RemoveAll() {
    *g_Store = {.isLoaded = true, .isChanged = true};
}

Status Save() {
    if (!g_Store->isChanged) return Status::Ok();
    Status status = Files::CreateFolder(Paths::PersistentData());
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw.
    if (status) status = Files::WriteText(File(), Values().dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    if (!status) Log::Error("Preferences: unable to save: {}", status.Reason());
    g_Store->isChanged = !status;
    return status;
}

}  // namespace Kiln::Preferences
