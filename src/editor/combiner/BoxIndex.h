#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Bounds.h"

/// Boxes filed by the cells of a grid as large as the boxes are on average, so that a look at one place meets only
/// the boxes near it. A box that spans more than a few cells along any axis is kept apart and met by every look;
/// there are few of those. The combiner uses it wherever it asks what stands near a place.
class BoxIndex {
public:
    /// Files each box under its position in the list.
    explicit BoxIndex(std::vector<Kiln::Bounds> boxes);

    /// The positions of the boxes that meet `box`, each once and in order; `found` is cleared first.
    void Meeting(const Kiln::Bounds& box, std::vector<int>& found) const;
    bool AnyMeets(const Kiln::Bounds& box) const;
    const Kiln::Bounds& Box(int index) const { return m_Boxes[index]; }
    int Count() const { return static_cast<int>(m_Boxes.size()); }

private:
    using Cell = glm::ivec3;
    /// How many cells a box may span along an axis and still be filed in them.
    static constexpr int kSpan = 8;

    static std::uint64_t Key(const Cell& cell);
    /// False, visiting nothing, for a box too large for the cells.
    template <class Visit>
    bool ForEachCell(const Kiln::Bounds& box, const Visit& visit) const;

    std::vector<Kiln::Bounds> m_Boxes;
    float m_CellSize = 1;
    std::unordered_map<std::uint64_t, std::vector<int>> m_Cells;
    std::vector<int> m_Large;
};
