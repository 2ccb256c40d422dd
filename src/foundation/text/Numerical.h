#pragma once

#include <cstdint>
#include <string>

namespace TarvanicStudios::Core::Formatting::Numerical {

/// "512.0 B", "1.5 KB" and so on up to "EB", with the decimal separator of the user's locale.
std::string ByteCountToSuffix(std::int64_t count);

}  // namespace TarvanicStudios::Core::Formatting::Numerical
