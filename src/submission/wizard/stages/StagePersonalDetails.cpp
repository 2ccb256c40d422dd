/*
 * Fills the form's three lists, turns its answers into text and decides whether the form is
 * complete. The lists are filled before the gender choice is first checked, because that check
 * compares against selfGenderOptionIndex, which filling the gender list sets. Text inputs and
 * lists may be absent and are tested before use, while the two toggles must be set.
 */
#include "submission/wizard/stages/StagePersonalDetails.h"

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/TextInput.h"
#include "foundation/text/Text.h"
#include "submission/entry/CompetitionEntry.h"

namespace Orivale::Submission {
namespace {

constexpr const char* kMissing = "Missing Component";
constexpr const char* kUnanswered = "Unanwsered";  // as the server spells it
constexpr int kYoungest = 14;
constexpr int kOldest = 24;

std::string TextOf(const Kiln::TextInput* input) {
    return input ? input->Text() : kMissing;
}

std::string ChoiceOf(const Kiln::Dropdown* list) {
    // Throws `std::out_of_range` if the list's value is not an index into its options.
    return list ? list->Options().at(static_cast<std::size_t>(list->Value())) : kMissing;
}

// Value 0 is the prompt, so it fails. An absent list passes, since the entrant could never answer
// it and would be stuck on the stage.
bool IsAnsweredOrAbsent(const Kiln::Dropdown* list) {
    return !list || list->Value() > 0;
}

}  // namespace

void StagePersonalDetails::OnCreate() {
    StagePanelBase::OnCreate();
    PopulateDropdownAge();
    PopulateDropdownCountry();
    PopulateDropdownGender();
    CheckGenderDropdownOption();
}

bool StagePersonalDetails::IsStageValidated() const {
    return Tarvanic::Orivale::Network::CompetitionEntry::IsContactComplete(UserName(), UserEmail()) &&
           toggleAgeGroup1424->IsOn() && toggleDataRegulation->IsOn() && IsAnsweredOrAbsent(dropdownAge) &&
           IsAnsweredOrAbsent(dropdownCountry);
}

std::string StagePersonalDetails::UserName() const {
    return TextOf(nameInputField);
}

std::string StagePersonalDetails::UserEmail() const {
    return TextOf(emailInputField);
}

std::string StagePersonalDetails::UserAge() const {
    return ChoiceOf(dropdownAge);
}

std::string StagePersonalDetails::UserCountry() const {
    return ChoiceOf(dropdownCountry);
}

std::string StagePersonalDetails::GetUserGender() const {
    // An absent list passes the test and so reports kMissing through ChoiceOf; a list still on its
    // prompt reports kUnanswered.
    return IsAnsweredOrAbsent(dropdownGender) ? ChoiceOf(dropdownGender) : kUnanswered;
}

std::string StagePersonalDetails::GetUserGenderSelf() const {
    if (!genderSelfInputField || !dropdownGender) return kMissing;
    const std::string& text = genderSelfInputField->Text();
    return dropdownGender->Value() == selfGenderOptionIndex && !text.empty() ? text : kUnanswered;
}

void StagePersonalDetails::CheckGenderDropdownOption() {
    if (!genderSelfInputField || !dropdownGender) return;
    genderSelfInputField->SetText("");
    // The input's parent is switched rather than the input, so whatever else sits under that
    // parent comes and goes with it.
    genderSelfInputField->Transform().Parent()->Object().SetActive(dropdownGender->Value() == selfGenderOptionIndex);
}

void StagePersonalDetails::PopulateDropdownAge() {
    if (!dropdownAge) return;
    std::vector<std::string> options{"<i>Select your age</i>"};
    // Both ends are included, which makes 11 ages after the prompt: value 1 is 14 and value 11 is
    // 24.
    for (int age = kYoungest; age <= kOldest; ++age) options.push_back(std::to_string(age));
    dropdownAge->SetOptions(std::move(options));
}

void StagePersonalDetails::PopulateDropdownCountry() {
    if (!dropdownCountry) return;
    std::vector<std::string> options{"<i>Select your country</i>"};
    for (std::string_view line : TarvanicStudios::Core::Text::Split(countryText, '\n')) {
        // Text with Windows line ends leaves a '\r' after the split, so "France\r" becomes
        // "France" and a blank line becomes empty and is skipped. The "id" test is case-sensitive,
        // so "India" is kept.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty() && !line.starts_with("id")) options.emplace_back(line);
    }
    options.emplace_back("Other");
    dropdownCountry->SetOptions(std::move(options));
}

void StagePersonalDetails::PopulateDropdownGender() {
    if (!dropdownGender) return;
    dropdownGender->SetOptions({"<i>Select which best describes your gender</i>", "Woman/girl", "Man/boy", "Non-binary",
                                "Prefer not to say", "Self-describe"});
    // Self-describe has to stay the last option, as its index is taken from the count: 6 options
    // give 5. Without the list the index stays at -1.
    selfGenderOptionIndex = static_cast<int>(dropdownGender->Options().size()) - 1;
}

}  // namespace Orivale::Submission
