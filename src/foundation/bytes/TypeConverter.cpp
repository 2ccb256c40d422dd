#include "foundation/bytes/TypeConverter.h"

#include "foundation/text/Text.h"

namespace TarvanicStudios::Features::TypeConverter {

std::array<std::uint8_t, 12> TypeConverterBase::Convert_Vector3_To_Bytes(const Kiln::Vector3& value) const {
    return std::bit_cast<std::array<std::uint8_t, 12>>(std::array{Write(value.x), Write(value.y), Write(value.z)});
}

std::vector<std::uint8_t> TypeConverterBase::ConvertStringToByteArray(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint8_t unit : text) {
        const bool continuesCharacter = (unit & 0xC0) == 0x80;
        if (!continuesCharacter) bytes.push_back(unit < 0x80 ? unit : '?');
    }
    return bytes;
}

Kiln::Vector3 TypeConverterBase::Convert_Bytes_To_Vector3(Bytes bytes, std::size_t& offset) const {
    return {Read<float>(bytes, offset), Read<float>(bytes, offset), Read<float>(bytes, offset)};
}

Kiln::Color32 TypeConverterBase::Convert_Bytes_To_Color32rgb(Bytes bytes, std::size_t& offset) const {
    return {Read<std::uint8_t>(bytes, offset), Read<std::uint8_t>(bytes, offset), Read<std::uint8_t>(bytes, offset)};
}

std::string TypeConverterBase::ConvertByteArrayToString(Bytes bytes, std::size_t& offset, std::size_t length) {
    assert(offset + length <= bytes.size());
    std::string text;
    for (const std::uint8_t byte : bytes.subspan(offset, length)) text += byte < 0x80 ? static_cast<char>(byte) : '?';
    offset += length;
    return text;
}

std::string TypeConverterBase::ReportEndian() const {
    const std::string user = m_Reversed ? "Using TypeConverterEndianBig on a" : "Using TypeConverterEndianLittle";
    return user + " system that reports LittleEndian is " + Core::Text::Of(std::endian::native == std::endian::little);
}

}  // namespace TarvanicStudios::Features::TypeConverter
