#pragma once

#include <functional>

#include "app/kit/Widget.h"

namespace Orivale::App {

/// These two fill a column with their articles, `columns` of them side by side.
void BuildCompetitionPage(Widget content, int columns, std::function<void()> onStartDesigning);
void BuildOrganisationPage(Widget content, int columns);

/// A `GenericCallbackPopup` with the steps from a new design to an entry.
Kiln::Blueprint DesignProcessPopup();

}  // namespace Orivale::App
