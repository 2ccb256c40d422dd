#pragma once

#include <string_view>

#include "settings/storage/FieldTable.h"

namespace TarvanicStudios::Features::DeveloperPanels {

using ApplicationSettings::EnumField;
using ApplicationSettings::FieldInfo;
using ApplicationSettings::FieldRange;
using ApplicationSettings::FieldValue;
using ApplicationSettings::Record;

/// Draws the row that edits a boolean, a number, a text or a colour. For any other value it draws nothing and returns
/// false.
bool DrawValueEditor(std::string_view name, const FieldValue& value, FieldRange range);
/// Whether it points to no object.
bool IsNull(const Record& owner, const FieldInfo& field);
std::string TextOf(const Record& owner, const FieldInfo& field);
std::vector<std::string> NamesOf(const EnumField& field);

}  // namespace TarvanicStudios::Features::DeveloperPanels
