#pragma once

#include <memory>

/// Each stores a value only when it differs, and returns whether it did.
namespace TarvanicStudios::UI::SetPropertyUtility {

template <class T>
bool SetStruct(T& current, const T& value) {
    if (current == value) return false;
    current = value;
    return true;
}

template <class T>
bool SetClass(std::shared_ptr<T>& current, const std::shared_ptr<T>& value) {
    return SetStruct(current, value);
}

}  // namespace TarvanicStudios::UI::SetPropertyUtility
