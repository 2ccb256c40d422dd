#pragma once

#include "app/kit/Widget.h"

namespace Orivale::App {

enum class HelpSize { Small, Medium, Large };

/// With a `QuickStartHelp`.
Kiln::Blueprint QuickHelp(HelpSize size);

}  // namespace Orivale::App
