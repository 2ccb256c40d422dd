#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Status.h"

namespace Tarvanic::Orivale::IO {

/// The texts that an XML design document holds beside the design itself.
struct XMLInfo {
    static constexpr std::string_view kUnknown = "Unknown";

    std::string databaseID;
    std::string name;
    std::string email;
    std::string phone;
    std::string info;
    std::string date_submit;
    std::string filename;  ///< Without folder and extension.

    /// Sets every text to "Unknown".
    void Reset();

    /// The text of a document as UTF-8, which it is taken to be unless a byte-order mark says UTF-16.
    static Kiln::Result<std::string> ReadDocument(const std::string& path);

    static void ExtractInfoFromXML(XMLInfo& record, std::string_view fileName, std::string_view document);

    /// The text between the first `<element>` and the first `</element>`; empty unless they come in that order.
    /// This is a plain search: attributes and entities are not understood.
    static std::string ExtractTextForElement(std::string_view text, std::string_view element);
};

}  // namespace Tarvanic::Orivale::IO
