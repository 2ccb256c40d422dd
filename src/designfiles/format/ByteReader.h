/*
 * Turns a span of bytes into numbers, vectors and text, in either byte order. Reads go through
 * Take, which checks the length and moves the offset. After one failure later reads give nothing,
 * so a caller can read a whole record and check HasFailed once. The bytes are borrowed and must
 * outlive the reader.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/bytes/TypeConverter.h"

namespace Tarvanic::Orivale::IO {

/// Reads forwards through bytes that cannot be trusted. A read past the end gives zeros and marks the reader as failed.
class ByteReader {
public:
    using Bytes = std::span<const std::uint8_t>;

    ByteReader(Bytes data, bool reversed) : m_Data(data) { SetReversed(reversed); }

    bool HasFailed() const { return m_Failed; }
    std::size_t Size() const { return m_Data.size(); }
    std::size_t Offset() const { return m_Offset; }
    /// Whether numbers are in the reverse of the host's byte order.
    bool IsReversed() const { return m_Converter.ReversesBytes(); }
    // Leaves the offset and the failed mark alone, so the order can be switched between two reads.
    void SetReversed(bool reversed) {
        using namespace TarvanicStudios::Features::TypeConverter;
        m_Converter = reversed ? Converter(TypeConverterEndianBig()) : TypeConverterEndianLittle();
    }

    /// Empty when there are not that many left.
    Bytes Take(std::size_t count) {
        // Compares with what is left instead of adding to the offset, so a huge count cannot
        // overflow. With 10 bytes and the offset at 8, a count of 3 fails and the offset stays at
        // 8.
        m_Failed |= count > m_Data.size() - m_Offset;
        if (m_Failed) return {};
        m_Offset += count;
        return m_Data.subspan(m_Offset - count, count);
    }
    void Skip(std::size_t count) { Take(count); }

    std::uint8_t Byte() {
        const Bytes byte = Take(1);
        return byte.empty() ? 0 : byte.front();
    }
    std::uint16_t UShort() { return Number(&Converter::Convert_Bytes_To_uShort); }
    std::int32_t Int() { return Number(&Converter::Convert_Bytes_To_Int); }
    float Float() { return Number(&Converter::Convert_Bytes_To_Float); }
    // Braces fix the order of evaluation from left to right, so the floats are read as x, y, z.
    Kiln::Vector3 Vector() { return {Float(), Float(), Float()}; }
    std::string Text(std::size_t length) {
        const Bytes bytes = Take(length);
        std::size_t start = 0;
        return Converter::ConvertByteArrayToString(bytes, start, bytes.size());
    }

private:
    using Converter = TarvanicStudios::Features::TypeConverter::TypeConverterBase;

    template <class T>
    T Number(T (Converter::*convert)(Bytes, std::size_t&) const) {
        const Bytes bytes = Take(sizeof(T));
        // Starts at 0 because Take has already cut out this number's bytes and moved the reader's
        // own offset.
        std::size_t start = 0;
        return bytes.empty() ? T{} : (m_Converter.*convert)(bytes, start);
    }

    Bytes m_Data;
    std::size_t m_Offset = 0;
    Converter m_Converter = TarvanicStudios::Features::TypeConverter::TypeConverterEndianLittle();
    bool m_Failed = false;
};

}  // namespace Tarvanic::Orivale::IO
