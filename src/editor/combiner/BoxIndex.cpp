/*
 * Files boxes in a hashed grid so that a query need test only the candidates from the cells it
 * touches. The constructor sets the cell size before it files anything; queries then try the large
 * boxes and the grid, or the whole list when the query box itself is too large. Cells only propose
 * candidates, and Intersects decides.
 */
#include "editor/combiner/BoxIndex.h"

#include <algorithm>

BoxIndex::BoxIndex(std::vector<Kiln::Bounds> boxes) : m_Boxes(std::move(boxes)) {
    float sizes = 0;
    for (const Kiln::Bounds& box : m_Boxes) sizes += glm::length(box.Size());
    // The mean diagonal: boxes of 1 and 3 give cells of 2. The lower limit prevents a division by
    // zero for an empty list or boxes without extent.
    m_CellSize = std::max(sizes / static_cast<float>(std::max<std::size_t>(m_Boxes.size(), 1)), 1e-4F);
    for (int i = 0; i < std::ssize(m_Boxes); ++i) {
        if (!ForEachCell(m_Boxes[i], [&](std::uint64_t key) { m_Cells[key].push_back(i); })) m_Large.push_back(i);
    }
}

std::uint64_t BoxIndex::Key(const Cell& cell) {
    // Each axis keeps 21 bits, so cells 2097152 apart share a key; that costs an extra test but no
    // wrong answer, as Intersects is checked afterwards.
    return (static_cast<std::uint64_t>(cell.x & 0x1FFFFF) << 42) |
           (static_cast<std::uint64_t>(cell.y & 0x1FFFFF) << 21) | static_cast<std::uint64_t>(cell.z & 0x1FFFFF);
}

template <class Visit>
bool BoxIndex::ForEachCell(const Kiln::Bounds& box, const Visit& visit) const {
    const Cell low{glm::floor(box.min / m_CellSize)};
    const Cell high{glm::floor(box.max / m_CellSize)};
    // A difference of 8 still passes, which makes up to nine cells along an axis.
    if (glm::any(glm::greaterThan(high - low, Cell{kSpan}))) return false;
    for (int z = low.z; z <= high.z; ++z)
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) visit(Key({x, y, z}));
    return true;
}

void BoxIndex::Meeting(const Kiln::Bounds& box, std::vector<int>& found) const {
    found.clear();
    for (const int i : m_Large) {
        if (box.Intersects(m_Boxes[i])) found.push_back(i);
    }
    const bool filed = ForEachCell(box, [&](std::uint64_t key) {
        const auto cell = m_Cells.find(key);
        if (cell == m_Cells.end()) return;
        for (const int i : cell->second) {
            if (box.Intersects(m_Boxes[i])) found.push_back(i);
        }
    });
    if (!filed) {  // a look at a large place tries every box
        found.clear();
        for (int i = 0; i < std::ssize(m_Boxes); ++i) {
            if (box.Intersects(m_Boxes[i])) found.push_back(i);
        }
        return;
    }
    // A box filed in several cells is found once for each, so duplicates go here.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
}

bool BoxIndex::AnyMeets(const Kiln::Bounds& box) const {
    if (std::ranges::any_of(m_Large, [&](int i) { return box.Intersects(m_Boxes[i]); })) return true;
    bool meets = false;
    const bool filed = ForEachCell(box, [&](std::uint64_t key) {
        // The walk cannot be broken off, so after a success the remaining cells skip their lookup.
        if (meets) return;
        const auto cell = m_Cells.find(key);
        if (cell == m_Cells.end()) return;
        meets = std::ranges::any_of(cell->second, [&](int i) { return box.Intersects(m_Boxes[i]); });
    });
    if (filed) return meets;
    return std::ranges::any_of(m_Boxes, [&](const Kiln::Bounds& other) { return box.Intersects(other); });
}
