#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace TarvanicStudios::Features::TypeConverter {

/// Turns values into bytes and back, in the host's byte order or its reverse. Readers advance `offset`, and their
/// callers must have checked that the bytes are there.
class TypeConverterBase {
public:
    using Bytes = std::span<const std::uint8_t>;

    auto Convert_Float_To_Bytes(float value) const { return Write(value); }
    auto Convert_Double_To_Bytes(double value) const { return Write(value); }
    auto Convert_uShort_To_Bytes(std::uint16_t value) const { return Write(value); }
    auto Convert_Int_To_Bytes(std::int32_t value) const { return Write(value); }
    std::array<std::uint8_t, 12> Convert_Vector3_To_Bytes(const Kiln::Vector3& value) const;
    static std::array<std::uint8_t, 3> Convert_Color32rgb_To_Bytes(Kiln::Color32 c) { return {c.r, c.g, c.b}; }
    /// One byte a character, with no length or terminator. Anything outside ASCII becomes "?".
    static std::vector<std::uint8_t> ConvertStringToByteArray(std::string_view text);

    float Convert_Bytes_To_Float(Bytes bytes, std::size_t& offset) const { return Read<float>(bytes, offset); }
    double Convert_Bytes_To_Double(Bytes bytes, std::size_t& offset) const { return Read<double>(bytes, offset); }
    std::uint16_t Convert_Bytes_To_uShort(Bytes bytes, std::size_t& offset) const {
        return Read<std::uint16_t>(bytes, offset);
    }
    std::int32_t Convert_Bytes_To_Int(Bytes bytes, std::size_t& offset) const {
        return Read<std::int32_t>(bytes, offset);
    }
    Kiln::Vector3 Convert_Bytes_To_Vector3(Bytes bytes, std::size_t& offset) const;
    Kiln::Color32 Convert_Bytes_To_Color32rgb(Bytes bytes, std::size_t& offset) const;
    static std::string ConvertByteArrayToString(Bytes bytes, std::size_t& offset, std::size_t length);

    bool ReversesBytes() const { return m_Reversed; }
    std::string ReportEndian() const;
    static std::span<std::uint8_t> ReverseBytes(std::span<std::uint8_t> bytes) {
        std::ranges::reverse(bytes);
        return bytes;
    }

protected:
    explicit constexpr TypeConverterBase(bool reversed) : m_Reversed(reversed) {}

private:
    template <class T>
    std::array<std::uint8_t, sizeof(T)> Write(T value) const {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        if (m_Reversed) ReverseBytes(bytes);
        return bytes;
    }

    template <class T>
    T Read(Bytes source, std::size_t& offset) const {
        assert(offset + sizeof(T) <= source.size());
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::ranges::copy(source.subspan(offset, sizeof(T)), bytes.begin());
        offset += sizeof(T);
        if (m_Reversed) ReverseBytes(bytes);
        return std::bit_cast<T>(bytes);
    }

    bool m_Reversed;
};

// Named for what they give on a little-endian host. They add no state, so either can be kept as a base value.

struct TypeConverterEndianLittle : TypeConverterBase {
    constexpr TypeConverterEndianLittle() : TypeConverterBase(false) {}
};

struct TypeConverterEndianBig : TypeConverterBase {
    constexpr TypeConverterEndianBig() : TypeConverterBase(true) {}
};

namespace TypeConversions {

constexpr std::uint16_t BytesToShort(std::uint8_t low, std::uint8_t high) {
    return static_cast<std::uint16_t>(high << 8 | low);
}

constexpr void ShortToBytes(std::uint16_t value, std::uint8_t& low, std::uint8_t& high) {
    low = static_cast<std::uint8_t>(value);
    high = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace TypeConversions

}  // namespace TarvanicStudios::Features::TypeConverter
