#include "devtools/widgets/DropDownList.h"

#include <algorithm>

#include "devtools/widgets/WidgetStyles.h"
#include "engine/core/Log.h"
#include "engine/imgui/Controls.h"

namespace TarvanicStudios::Features::IMGUISupport {
namespace {

namespace Gui = Kiln::Gui;

constexpr float kFrameLine = 2;
constexpr Kiln::Color kFrameColor = Kiln::Color::Hex(0xE8B53A);

void DrawFrameLine(const Kiln::Rect& list, float y) {
    const Gui::Scoped tint{Gui::CurrentPen().tint, kFrameColor};
    Gui::Box({}, Kiln::Rect{list.x, y, list.width, kFrameLine}, &WidgetStyles::StyleColorChip());
}

}  // namespace

void DropDownList::Assign(Elements elements, int index, int maxLines) {
    m_ElementsList = std::move(elements);
    m_ElementIndex = index;
    m_MaxLines = std::min(maxLines, Count());
    m_ScrollViewVector = {0, WidgetStyles::StyleDropDownButton().fontSize * (index + 1)};
}

int DropDownList::GetIndexByName(std::string_view name) const {
    const auto found = std::ranges::find(m_ElementsList, name);
    return found == m_ElementsList.end() ? -1 : static_cast<int>(found - m_ElementsList.begin());
}

bool DropDownList::HasSelectionChanged(int& currentIndex, int& lastIndex) {
    if (m_ElementIndex == m_ElementIndexPrevious) return false;
    currentIndex = m_ElementIndex;
    lastIndex = std::exchange(m_ElementIndexPrevious, m_ElementIndex);
    return true;
}

bool DropDownList::HasSelectionChanged(int& currentIndex) {
    int lastIndex = 0;
    return HasSelectionChanged(currentIndex, lastIndex);
}

void DropDownList::Place(Kiln::Vector2 corner, const Kiln::Rect& header) {
    m_LineHeight = header.height + QuarterFont();
    m_DisplayRect = {corner.x, corner.y + kFrameLine, header.width, m_LineHeight * static_cast<float>(m_MaxLines)};
}

Kiln::Rect DropDownList::PlaceInWindow(const Kiln::Rect& header, Kiln::Vector2 offset) {
    Place({0, 1}, header);
    return {offset.x + header.x, offset.y + header.YMax(), header.width, m_DisplayRect.height + 2 * (kFrameLine + 1)};
}

bool DropDownList::DrawList() {
    DrawFrameLine(m_DisplayRect, m_DisplayRect.y - kFrameLine);
    DrawFrameLine(m_DisplayRect, m_DisplayRect.YMax());
    Gui::Box({}, m_DisplayRect, &WidgetStyles::StyleBoxDark());

    const Kiln::Vector2 content{m_DisplayRect.width, m_LineHeight * static_cast<float>(Count())};
    const Gui::ScrollView view{m_ScrollViewVector, m_DisplayRect, content};
    bool wasChosen = false;
    for (int index = 0; index < Count(); ++index) {
        const Kiln::Rect line{0, m_LineHeight * static_cast<float>(index), content.x, m_LineHeight};
        if (Gui::Button(GetNameByIndex(index), line, &WidgetStyles::StyleDropDownButton())) {
            m_ElementIndexPrevious = std::exchange(m_ElementIndex, index);
            wasChosen = true;
        }
    }
    return wasChosen;
}

void DropDownList::WarnIfEmpty(std::string_view title) const {
    if (Count() > 0) return;
    Kiln::Log::Warning("DrawDropDownPlaceHolder: {}{}Element Array is Zero {} of {}", title, title.empty() ? "" : " ",
                       m_ElementIndex, Count());
}

std::string_view DropDownList::ChosenText(std::string_view title) {
    if (Count() == 0) return {};
    if (m_ElementIndex < 0 || m_ElementIndex >= Count()) {
        Kiln::Log::Warning("DrawDropDownPlaceHolder: {} Index OutOfRange {} of {}", title, m_ElementIndex, Count());
        m_ElementIndex = 0;
    }
    return GetNameByIndex(m_ElementIndex);
}

void DropDownList::ScrollToChosen() {
    m_ScrollViewVector.y = m_LineHeight * static_cast<float>(m_ElementIndex) - m_DisplayRect.height / 2;
}

}  // namespace TarvanicStudios::Features::IMGUISupport
