#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Status.h"

/// The key-value store that outlives the run: `preferences.json` in the persistent data folder, read on first use.
/// A key that is missing, or holds another kind of value, reads as the fallback.
namespace Kiln::Preferences {

bool Has(std::string_view key);

std::string Text(std::string_view key, std::string_view fallback = {});
std::int32_t Integer(std::string_view key, std::int32_t fallback = 0);
float Float(std::string_view key, float fallback = 0);

void SetText(std::string_view key, std::string_view value);
void SetInteger(std::string_view key, std::int32_t value);
void SetFloat(std::string_view key, float value);

void Remove(std::string_view key);
void RemoveAll();

/// Writes pending changes to disk; a failure is logged too. The application also saves when it pauses or quits.
Status Save();

}  // namespace Kiln::Preferences
