#include "ui/widgets/DisplayInputCharacterCount.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/graphics/Label.h"

namespace Tarvanic::Orivale::UI {

void DisplayInputCharacterCount::OnCreate() {
    if (!inputField) inputField = GetComponent<Kiln::TextInput>();
}

void DisplayInputCharacterCount::RefreshCharacterCount() const {
    // Counted as the field's limit counts them: a character is every byte that does not continue one.
    const auto count = std::ranges::count_if(inputField->Text(), [](char byte) { return (byte & 0xC0) != 0x80; });
    textTarget->SetText(fmt::format("{}/{}", count, inputField->m_Rules.maxLength));
}

}  // namespace Tarvanic::Orivale::UI
