/*
 * Loads an XML document as UTF-8 text and copies a fixed set of elements out of it by plain text
 * search. ReadDocument settles the encoding first, since the search compares bytes and would not
 * find its tags in UTF-16. Its result can then go to ExtractInfoFromXML, which fills the record.
 */
#include "foundation/text/XMLInfo.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/Files.h"
#include "foundation/text/Utf16.h"

namespace Tarvanic::Orivale::IO {

void XMLInfo::Reset() {
    for (std::string* text : {&databaseID, &name, &email, &phone, &info, &date_submit, &filename}) {
        *text = kUnknown;
    }
}

Kiln::Result<std::string> XMLInfo::ReadDocument(const std::string& path) {
    Kiln::Result<std::string> text = Kiln::Files::ReadText(path);
    const bool isBigEndian = text && text->starts_with("\xFE\xFF");
    const bool isLittleEndian = text && text->starts_with("\xFF\xFE");
    // A failed read leaves both flags false, so the error is returned here unchanged.
    if (!isBigEndian && !isLittleEndian) return text;

    std::vector<std::uint8_t> bytes(text->begin(), text->end());
    // DecodeFile reads little-endian, so big-endian pairs are swapped first. The mark turns into
    // FF FE along with them, and DecodeFile then strips it.
    for (std::size_t i = 0; isBigEndian && i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    return TarvanicStudios::Core::Utf16::DecodeFile(bytes);
}

// Overwrites the seven texts. An element that is not found leaves an empty text, not the "Unknown"
// that Reset sets.
void XMLInfo::ExtractInfoFromXML(XMLInfo& record, std::string_view fileName, std::string_view document) {
    record.databaseID = ExtractTextForElement(document, "id");
    record.name = ExtractTextForElement(document, "name");
    record.email = ExtractTextForElement(document, "email");
    record.phone = ExtractTextForElement(document, "phone");
    record.info = ExtractTextForElement(document, "info");
    record.date_submit = ExtractTextForElement(document, "date_submit");
    record.filename = std::filesystem::path(fileName).stem().string();
}

std::string XMLInfo::ExtractTextForElement(std::string_view text, std::string_view element) {
    const std::string openingTag = fmt::format("<{}>", element);
    const std::size_t opening = text.find(openingTag);
    const std::size_t closing = text.find(fmt::format("</{}>", element));
    if (opening == std::string_view::npos || closing == std::string_view::npos) {
        return {};
    }
    const std::size_t start = opening + openingTag.size();
    // In "<id>42</id>" start is 4 and closing is 6, which gives "42". Without the test, a closing
    // tag before the start would make the unsigned length wrap round.
    return closing > start ? std::string(text.substr(start, closing - start)) : std::string();
}

}  // namespace Tarvanic::Orivale::IO
