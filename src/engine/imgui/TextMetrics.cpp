/*
 * Caches text layouts by the run that shapes them. Shape creates a layout on first request and
 * marks its entry as used, and DropUnused sweeps out unmarked entries and clears the other marks.
 */
#include "engine/imgui/TextMetrics.h"

#include <unordered_map>

#include "engine/core/Static.h"
#include "engine/text/TextLayout.h"

namespace Kiln::Gui::TextMetrics {
namespace {

struct HashRun {
    // Runs that differ only in format share a hash; the comparison of whole runs tells them apart.
    std::size_t operator()(const TextRun& run) const { return std::hash<std::string>{}(run.text); }
};

struct Entry {
    std::shared_ptr<const TextLayout> layout;
    bool wasUsed = true;
};

Static<std::unordered_map<TextRun, Entry, HashRun>> s_Shapes;

}  // namespace

std::shared_ptr<const TextLayout> Shape(const TextRun& run) {
    Entry& entry = (*s_Shapes)[run];
    entry.wasUsed = true;
    if (!entry.layout) {
        const TextFormat format{.size = run.size,
                                .monospace = run.font == Typeface::Monospace,
                                .align = static_cast<HorizontalAlign>(run.align),
                                .richText = run.rich};
        entry.layout = std::make_shared<TextLayout>(run.text, format, run.wrapWidth);
    }
    // Shared ownership lets a caller keep a layout after its entry is dropped.
    return entry.layout;
}

Vector2 Size(const TextRun& run) {
    return Shape(run)->Size();
}

void DropUnused() {
    std::erase_if(*s_Shapes, [](const auto& shape) { return !shape.second.wasUsed; });
    // A shape thus survives the first call after its last use and goes at the second.
    for (auto& [run, entry] : *s_Shapes) entry.wasUsed = false;
}

}  // namespace Kiln::Gui::TextMetrics
