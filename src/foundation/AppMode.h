#pragma once

namespace TarvanicStudios::Orivale::Behaviours {

/// What the "Designer" scene shows: the design editor or the photo studio.
enum class eAppMode { Designer, Photostudio };

}  // namespace TarvanicStudios::Orivale::Behaviours
