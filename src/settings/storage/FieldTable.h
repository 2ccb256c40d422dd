#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Watched.h"
#include "foundation/text/EnumNames.h"

namespace TarvanicStudios::Features::ApplicationSettings {

/// An enumeration field, whatever its type.
struct EnumField {
    void* address;
    std::span<const std::string_view> names;  ///< Each at the position of its value.
    /// What the cameras' picture needs when it changes: nothing for a value that it does not show, which the
    /// interface that shows the value draws by itself.
    std::optional<Kiln::Redraw::Need> need;

    int Get() const;
    void Set(int value) const;
    std::string Name() const;
};

/// A field of one object. The empty alternative stands for a type that can be neither shown nor stored.
using FieldValue = std::variant<std::monostate, bool*, int*, float*, std::string*, Kiln::Color*, Kiln::Color32*,
                                Kiln::Vector3*, EnumField, std::vector<float>*>;

std::string ToString(const FieldValue& value);

struct FieldRange {
    float min = 0;
    float max = 100;
};

struct Record;

/// What a class declares about a field, for the settings storage and the developer inspectors.
struct FieldInfo {
    std::string_view name;
    std::string_view typeName;
    FieldValue (*bind)(void* object);
    std::string_view header;          ///< Starts a section, unless it is empty.
    std::optional<FieldRange> range;  ///< For a slider; it is not enforced.
    bool isHidden = false;
    bool isPrivate = false;
    /// For a field that holds or points to an object with a table of its own. That record's object may be null.
    Record (*open)(void* object) = nullptr;
};

template <class T>
FieldValue BindField(T& field);

/// Binds the watched value itself: whoever writes through it asks for the redraw, which an enumeration does itself.
template <class T, Kiln::Redraw::Need kNeed>
FieldValue BindField(Kiln::Watched<T, kNeed>& field) {
    FieldValue value = BindField(field.Unwatched());
    if (auto* choice = std::get_if<EnumField>(&value)) choice->need = kNeed;
    return value;
}

template <class T>
FieldValue BindField(T& field) {
    if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int));
        return EnumField{&field, Core::EnumNames<T>(), std::nullopt};
    } else if constexpr (std::is_constructible_v<FieldValue, std::in_place_type_t<T*>, T*>) {
        return FieldValue(std::in_place_type<T*>, &field);
    } else {
        return {};
    }
}

/// `Field<&Car::speed>("speed", "float", {.min = 0, .max = 200})`
template <auto Member>
FieldInfo Field(std::string_view name, std::string_view typeName, std::optional<FieldRange> range = {},
                std::string_view header = {}) {
    return [&]<class Class, class T>(T Class::*) {
        const auto bind = [](void* object) { return BindField(static_cast<Class*>(object)->*Member); };
        return FieldInfo{name, typeName, bind, header, range};
    }(Member);
}

/// An object seen through its field table. A class takes part by having `kTypeName` and a static `Fields()`.
struct Record {
    template <class T>
        requires requires { T::Fields(); }
    Record(T& target) : name(T::kTypeName), fields(T::Fields()), object(&target) {}
    Record(std::string_view typeName, std::span<const FieldInfo> table, void* target,
           std::optional<Kiln::Redraw::Need> need = std::nullopt)
        : name(typeName), fields(table), object(target), need(need) {}

    FieldValue ValueOf(const FieldInfo& field) const {
        FieldValue value = field.bind(object);
        if (auto* choice = std::get_if<EnumField>(&value); choice && !choice->need) choice->need = need;
        return value;
    }

    std::string_view name;
    std::span<const FieldInfo> fields;  ///< In declaration order.
    void* object;
    /// For the parts of a watched value, what a change to one needs drawn again.
    std::optional<Kiln::Redraw::Need> need;
};

/// What a change to the field needs drawn again, if it is watched.
template <class T>
std::optional<Kiln::Redraw::Need> NeedOf(const T& /*field*/) {
    return std::nullopt;
}
template <class T, Kiln::Redraw::Need kNeed>
std::optional<Kiln::Redraw::Need> NeedOf(const Kiln::Watched<T, kNeed>& /*field*/) {
    return kNeed;
}

}  // namespace TarvanicStudios::Features::ApplicationSettings
