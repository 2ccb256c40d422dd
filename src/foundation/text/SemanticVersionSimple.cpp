/*
 * Turns dotted text into four integers, shifts them, and reports how two versions compare. Text is
 * cut by Text::Split and read by Text::Parse, and the comparisons come from the defaulted
 * operator, which decides by the first part that differs in declaration order. ValidationCheck
 * chains these steps: parse both texts, compare, log.
 */
#include "foundation/text/SemanticVersionSimple.h"

#include "engine/core/Log.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Core::Utilities {

SemanticVersionSimple::SemanticVersionSimple(std::string_view text) {
    std::vector<std::string_view> pieces = Text::Split(text, '.');
    // Makes the four lookups below valid for text of any length: "1.2" gains two empty pieces,
    // which parse as 0, and a fifth piece is dropped.
    pieces.resize(4);
    const auto part = [&](std::size_t index) { return Text::Parse<int>(pieces[index]).value_or(0); };
    *this = {part(0), part(1), part(2), part(3)};
}

void SemanticVersionSimple::ModifyVersion(int majorOffset, int minorOffset, int patchOffset, int stepOffset) {
    *this = {Major + majorOffset, Minor + minorOffset, Patch + patchOffset, Steps + stepOffset};
}

std::string SemanticVersionSimple::ToString() const {
    return fmt::format("{}.{}.{}.{}", Major, Minor, Patch, Steps);
}

std::string SemanticVersionSimple::CompareToTarget(const SemanticVersionSimple& target) const {
    const auto describe = [](const SemanticVersionSimple& version) {
        return version.ToString() + (version.IsZero() ? " Is Zero" : " Not Zero");
    };
    // Relates one pair of parts on its own, so 1.9 against 2.0 shows "1 < 2" and "9 > 0" although
    // the whole version is lower.
    const auto relate = [](int a, int b) { return fmt::format("{} {} {}", a, a > b ? '>' : a < b ? '<' : '=', b); };
    return fmt::format(
        "SourceVersion: {}\nTargetVersion: {}\nComparrisions: Equal: {}  LEqual: {}  GEqual: {} Greater: {}\n"
        "Major {}  Minor {}  Patch {}  Steps {}",
        describe(*this), describe(target), Text::Of(IsEqualTo(target)), Text::Of(IsLEqualThan(target)),
        Text::Of(IsGEqualThan(target)), Text::Of(IsGreaterThan(target)), relate(Major, target.Major),
        relate(Minor, target.Minor), relate(Patch, target.Patch), relate(Steps, target.Steps));
}

void SemanticVersionSimple::ValidationCheck(std::string_view sourceVersion, std::string_view targetVersion,
                                            std::string_view sourceLabel) {
    const SemanticVersionSimple source(sourceVersion), target(targetVersion);
    Kiln::Log::Info("{}: {} Semantic: {}  TargetVersion: {} Semantic: {}\n{}", sourceLabel, sourceVersion,
                    source.ToString(), targetVersion, target.ToString(), source.CompareToTarget(target));
}

}  // namespace TarvanicStudios::Core::Utilities
