/*
 * Turns the value of one field into an editing row, or into text where it is only shown.
 * DrawValueEditor visits the value with Editor, whose overload for the pointer held there changes
 * the field through its address.
 */
#include "devtools/panels/inspectors/FieldRows.h"

#include <utility>

#include "devtools/widgets/IMGUIWidgets.h"
#include "engine/core/Redraw.h"
#include "engine/imgui/Gui.h"

namespace TarvanicStudios::Features::DeveloperPanels {
namespace {

using namespace IMGUISupport::IMGUIWidgets;

struct Editor {
    bool operator()(bool* value) const {
        GridBool(name, *value);
        return true;
    }
    bool operator()(int* value) const {
        // The casts cut off fractions: a range of 0.5 to 3.9 becomes 0 to 3.
        SliderBar(name, *value, static_cast<int>(range.min), static_cast<int>(range.max));
        return true;
    }
    bool operator()(float* value) const {
        SliderBar(name, *value, range.min, range.max);
        return true;
    }
    bool operator()(std::string* value) const {
        TextEntry(name, *value);
        return true;
    }
    bool operator()(Kiln::Color* value) const { return EditColor(*value); }
    bool operator()(Kiln::Color32* value) const { return EditColor(*value); }
    // An equally good match prefers the overloads above, so this one gets just the remaining
    // types, such as enumerations. False leaves the row to the caller.
    bool operator()(const auto& /*other*/) const { return false; }

    /// The row snaps a colour to eight bits, which merely looking at it must not do.
    bool EditColor(auto& color) const {
        auto edited = color;
        bool wantsPicker = false;
        Kiln::Gui::CurrentPen().changed = false;
        // The copy is written back only after an edit. A request for the picker does not count as
        // one, since no picker is opened here.
        if (SliderBarRGBA(name, edited, wantsPicker, true) && !wantsPicker) color = edited;
        return true;
    }

    std::string_view name;
    FieldRange range;
};

}  // namespace

bool DrawValueEditor(std::string_view name, const FieldValue& value, FieldRange range) {
    Kiln::Gui::Pen& pen = Kiln::Gui::CurrentPen();
    // The flag is cleared so that after the row it speaks for this row alone. The earlier state is
    // merged back below, or a change made further up would be lost.
    const bool changedBefore = std::exchange(pen.changed, false);
    const bool shown = std::visit(Editor{name, range}, value);
    // The field may be one that the picture shows, written through its address.
    if (pen.changed) Kiln::RequestRedraw();
    pen.changed = pen.changed || changedBefore;
    return shown;
}

bool IsNull(const Record& owner, const FieldInfo& field) {
    // A field without open holds a plain value and is never null.
    return field.open && !field.open(owner.object).object;
}

std::string TextOf(const Record& owner, const FieldInfo& field) {
    if (IsNull(owner, field)) return "Is Null";
    return field.open ? std::string(field.typeName) : ApplicationSettings::ToString(owner.ValueOf(field));
}

std::vector<std::string> NamesOf(const EnumField& field) {
    return {field.names.begin(), field.names.end()};
}

}  // namespace TarvanicStudios::Features::DeveloperPanels
