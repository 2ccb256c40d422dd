#pragma once

#include "devtools/panels/inspectors/FieldRows.h"
#include "engine/scene/Component.h"

namespace TarvanicStudios::Features::DeveloperPanels {

/// The component through the field table of its class; one that has no table shows no fields.
Record RecordOf(Kiln::Component& component);
Record RecordOf(Kiln::Vector3& vector);
bool IsComponentType(std::string_view typeName);

}  // namespace TarvanicStudios::Features::DeveloperPanels
