/*
 * Reads the input as an XML design file, decodes its Base64 design and tries the bytes as a binary
 * one. Each stage that refuses its input ends the run.
 */
#include "Fuzz.h"
#include "designfiles/format/TrophyBinaryImporter.h"
#include "foundation/bytes/Base64.h"
#include "foundation/text/XMLInfo.h"

using namespace Tarvanic::Orivale::IO;
namespace Base64 = TarvanicStudios::Core::Base64;

void Fuzz(std::string_view input) {
    const Kiln::Result<std::string> document = XMLInfo::ReadDocument(PlantFile("design.xml", input));
    if (!document) return;
    XMLInfo info;
    XMLInfo::ExtractInfoFromXML(info, "design.xml", *document);

    const auto design = Base64::Decode(XMLInfo::ExtractTextForElement(*document, "design"));
    if (!design) return;
    // Bytes are compared, not text, so the input need not be spelt as Encode would spell it.
    Require(Base64::Decode(Base64::Encode(*design)) == design, "Base64 loses nothing");
    std::optional<TrophyBinaryImporter> reader;
    if (TrophyBinaryImporter::Open(reader, *design, "design.xml") == eImportErrors::Success) reader->ReadHeader();
}
