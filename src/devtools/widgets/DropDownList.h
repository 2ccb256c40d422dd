#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"

namespace TarvanicStudios::Features::IMGUISupport {

/// What the forms of the drop-down have in common: the elements, the choice among them and the scrolling list.
class DropDownList {
public:
    using Elements = std::vector<std::string>;

    void Assign(Elements elements, int index, int maxLines);

    int GetCurrentIndex() const { return m_ElementIndex; }
    /// Neither checks the range nor counts as a choice.
    void SetIndex(int index) { m_ElementIndex = index; }
    /// -1 when there is no such element.
    int GetIndexByName(std::string_view name) const;
    const std::string& GetNameByIndex(int index) const { return m_ElementsList.at(static_cast<std::size_t>(index)); }
    /// True once after the chosen element has come to differ from the previous one.
    bool HasSelectionChanged(int& currentIndex, int& lastIndex);
    bool HasSelectionChanged(int& currentIndex);

    /// Puts the list's upper frame line at `corner`. The header gives the width and the height of a line.
    void Place(Kiln::Vector2 corner, const Kiln::Rect& header);
    /// Sizes the list for a window directly below `header`, and returns that window's rectangle.
    Kiln::Rect PlaceInWindow(const Kiln::Rect& header, Kiln::Vector2 offset);
    /// Draws the open list, and returns whether an element was chosen in this pass.
    bool DrawList();

    const Kiln::Rect& DisplayRect() const { return m_DisplayRect; }
    Kiln::Vector2 ScrollPosition() const { return m_ScrollViewVector; }

protected:
    int Count() const { return static_cast<int>(m_ElementsList.size()); }
    void WarnIfEmpty(std::string_view title) const;
    /// For the header; an index outside the list becomes 0 with a warning.
    std::string_view ChosenText(std::string_view title);
    void ScrollToChosen();

    int m_ElementIndex = 0;
    int m_ElementIndexPrevious = 0;

private:
    Elements m_ElementsList;
    int m_MaxLines = 0;
    float m_LineHeight = 0;
    Kiln::Rect m_DisplayRect;
    Kiln::Vector2 m_ScrollViewVector{};
};

}  // namespace TarvanicStudios::Features::IMGUISupport
