/*
 * Moves the optional description between its text field and its UTF-16 file. Setting up only
 * raises forceTextUpdate; the next OnUpdate lowers it and loads the file once. With no readable
 * file the field keeps its text.
 */
#include "submission/wizard/stages/StageOptionalText.h"

#include <utility>

#include <fmt/format.h>

#include "engine/canvas/controls/TextInput.h"
#include "foundation/text/Utf16.h"

namespace Orivale::Submission {

namespace Utf16 = TarvanicStudios::Core::Utf16;

void StageOptionalText::OnUpdate() {
    if (std::exchange(forceTextUpdate, false)) ImportSubmissionAsset();
}

void StageOptionalText::InitialiseSubmissionAsset() {
    OptionalAssetFile::CreateFolder();
    forceTextUpdate = true;
}

void StageOptionalText::ImportSubmissionAsset() {
    if (const auto bytes = m_File.Read()) optionalTextField->SetText(Utf16::DecodeFile(*bytes));
}

void StageOptionalText::ExportSubmissionAsset() const {
    m_File.Write(Utf16::EncodeFile(optionalTextField->Text()));
}

void StageOptionalText::DeleteText() {
    optionalTextField->SetText("");
    m_File.Delete();
}

std::string StageOptionalText::GetAssetInfo() const {
    // The count is in UTF-16 units, not characters as seen: "a" counts as 1, but an emoji beyond
    // the basic plane counts as 2.
    const std::size_t length = Utf16::FromUtf8(optionalTextField->Text()).size();
    return length == 0 ? "Null or Empty" : fmt::format("Character Count: {}", length);
}

}  // namespace Orivale::Submission
