#pragma once

namespace TarvanicStudios::Features::DeveloperPanels {

/// The product's name, version and build date.
void DrawBuildIdentityRows();

}  // namespace TarvanicStudios::Features::DeveloperPanels
