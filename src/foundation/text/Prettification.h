#pragma once

#include <string>
#include <string_view>

namespace TarvanicStudios::Core::Formatting {

/// Identifiers as words for display: "m_maxHTTP_speed" becomes "Max HTTP_Speed", "is_enabled" "Is Enabled".
namespace Prettification {

/// What the rules need to know of an ASCII character.
struct CharacterClass {
    static CharacterClass Of(char character);
    bool IsImportant() const { return isUpper || isDigit; }

    bool isUpper = false;
    bool isPunctuation = false;
    bool isDigit = false;
    bool isSpace = false;
};

std::string NicifyVariableName(std::string_view name);
/// Logs one step of `NicifyVariableName`.
void LogNameState(char character, std::string_view output, bool insertSpace, bool includeChar, CharacterClass previous);

}  // namespace Prettification

/// The same by a pattern, which also parts numbers and keeps letter case: "m_HTTPServer2" becomes "HTTP Server 2".
namespace PrettificationRegex {

std::string NicifyVariableName(std::string_view name);
std::string SeparateWords(std::string_view text, std::string_view separator = " ");

}  // namespace PrettificationRegex

}  // namespace TarvanicStudios::Core::Formatting

namespace TarvanicStudios::Collection::TextUtils::StringUtilities {

/// Logs a UTF-8 text with its UTF-16 code units, one a line.
void LogStringAsUnicode(std::string_view text);

}  // namespace TarvanicStudios::Collection::TextUtils::StringUtilities
