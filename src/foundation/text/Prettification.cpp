#include "foundation/text/Prettification.h"

#include <filesystem>
#include <vector>

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Core::Formatting {

Prettification::CharacterClass Prettification::CharacterClass::Of(char character) {
    const auto among = [character](std::string_view set) { return set.find(character) != std::string_view::npos; };
    return {.isUpper = character >= 'A' && character <= 'Z',
            .isPunctuation = among(R"(!"#%&'()*,-./:;?@[\]_{})"),  // "+", "$" and the like are symbols
            .isDigit = character >= '0' && character <= '9',
            .isSpace = among(" \t\n\v\f\r")};
}

std::string Prettification::NicifyVariableName(std::string_view name) {
    std::string output;
    CharacterClass previous;
    for (const char character : name) {
        const auto current = CharacterClass::Of(character);
        if (current.isPunctuation && output.size() < 2) {  // a prefix such as "m_"
            output.clear();
            previous = {.isSpace = previous.isSpace};
            continue;
        }
        const bool startsWord = output.empty() || previous.isPunctuation;
        const bool insertSpace =
            (current.isUpper || current.isPunctuation) && !startsWord && !previous.isSpace && !previous.IsImportant();
        if (insertSpace) output += ' ';
        if (!insertSpace || !current.isPunctuation)
            output += startsWord ? Text::ToUpper({&character, 1})[0] : character;
        previous = current;
    }
    return output;
}

void Prettification::LogNameState(char character, std::string_view output, bool insertSpace, bool includeChar,
                                  CharacterClass previous) {
    const auto current = CharacterClass::Of(character);
    Kiln::Log::Info(
        "Char: [{}]  output: [{}]  insertSpace: {} includeChar: {}\nprevCharIsImportant: {}\nprevCharIsSeparator: {}\n"
        "prevCharIsWhiteSpace: {}\nisUpper: {}\nisPunctuation: {}\nisDigit: {}\nisSpace: {}\n",
        character, output, Text::Of(insertSpace), Text::Of(includeChar), Text::Of(previous.IsImportant()),
        Text::Of(previous.isPunctuation), Text::Of(previous.isSpace), Text::Of(current.isUpper),
        Text::Of(current.isPunctuation), Text::Of(current.isDigit), Text::Of(current.isSpace));
}

std::string PrettificationRegex::NicifyVariableName(std::string_view name) {
    if (const std::size_t underscore = name.find('_'); underscore <= 1) name.remove_prefix(underscore + 1);
    return SeparateWords(name);
}

// The pattern is (?<!^)((?<!\d)\d|(?<![A-Z])[A-Z]|[A-Z](?=[a-z])), spelt out because std::regex cannot look behind.
std::string PrettificationRegex::SeparateWords(std::string_view text, std::string_view separator) {
    std::string output{text.substr(0, 1)};
    for (std::size_t at = 1; at < text.size(); ++at) {
        const auto previous = Prettification::CharacterClass::Of(text[at - 1]);
        const auto current = Prettification::CharacterClass::Of(text[at]);
        const bool lowerFollows = at + 1 < text.size() && text[at + 1] >= 'a' && text[at + 1] <= 'z';
        if ((current.isDigit && !previous.isDigit) || (current.isUpper && (!previous.isUpper || lowerFollows))) {
            output += separator;
        }
        output += text[at];
    }
    return output;
}

}  // namespace TarvanicStudios::Core::Formatting

void TarvanicStudios::Collection::TextUtils::StringUtilities::LogStringAsUnicode(std::string_view text) {
    // A path is the standard library's one converter to UTF-16 that is not deprecated.
    const std::u16string utf16 = std::filesystem::path{std::u8string{text.begin(), text.end()}}.u16string();
    std::vector<std::string> units;
    for (const unsigned unit : utf16) units.push_back(fmt::format("U+{:04X} ", unit));
    Kiln::Log::Info("DebugInputString: [{}]\n{}", text, fmt::join(units, "\n"));
}
