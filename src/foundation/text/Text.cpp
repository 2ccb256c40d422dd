/*
 * Formats values as text and provides the trimming, case and splitting helpers that the number
 * parser and other callers build on. Trim and Split return views into the caller's characters, so
 * that text must outlive their results. The case functions return new strings and share one
 * letter-shifting loop.
 */
#include "foundation/text/Text.h"

#include <fmt/format.h>

namespace TarvanicStudios::Core::Text {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        // 'd' becomes 'D' through its offset of 3 from 'a'. Bytes outside the 26 letters stay as
        // they are, which leaves multi-byte UTF-8 characters intact.
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

}  // namespace

const char* Of(bool value) {
    return value ? "True" : "False";
}

std::string Of(const Kiln::Vector3& vector, int decimals) {
    // Argument 0 is the precision, nested into each number's format.
    return fmt::format("({1:.{0}f}, {2:.{0}f}, {3:.{0}f})", decimals, vector.x, vector.y, vector.z);
}

std::string Of(const Kiln::Vector4& vector, int decimals) {
    return fmt::format("({1:.{0}f}, {2:.{0}f}, {3:.{0}f}, {4:.{0}f})", decimals, vector.x, vector.y, vector.z,
                       vector.w);
}

std::string Of(const Kiln::Color32& color) {
    return fmt::format("RGBA({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 + 1 - 2 = 2.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Each pass cuts off one piece and its separator; the rest is added after the loop. "a..b"
    // gives "a", "" and "b".
    for (std::size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace TarvanicStudios::Core::Text
