#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Ref.h"

namespace TarvanicStudios::Features::Debugging {

/// A named value that the debug console lists for as long as it lives.
class WatchVarBase : public Kiln::Referable {
public:
    virtual ~WatchVarBase() = default;

    /// Replaces a listed variable of the same name.
    void Register();
    void UnRegister() const;
    /// "<null>" while there is no value.
    virtual std::string ToString() const = 0;

    std::string Name;

protected:
    explicit WatchVarBase(std::string name);
};

template <class T>
class WatchVar final : public WatchVarBase {
public:
    explicit WatchVar(std::string name, std::optional<T> value = std::nullopt)
        : WatchVarBase(std::move(name)), _value(std::move(value)) {}

    const std::optional<T>& Value() const { return _value; }
    void SetValue(std::optional<T> value) { _value = std::move(value); }

    std::string ToString() const override {
        if (!_value) return "<null>";
        if constexpr (std::is_same_v<T, bool>) return *_value ? "True" : "False";
        return fmt::to_string(*_value);
    }

private:
    std::optional<T> _value;
};

}  // namespace TarvanicStudios::Features::Debugging
