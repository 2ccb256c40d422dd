#pragma once

#include <string>

#include "submission/wizard/StagePanelBase.h"

namespace Kiln {
class Dropdown;
class TextInput;
class Toggle;
}  // namespace Kiln

namespace Orivale::Submission {

/// The form about the entrant. The first option of each list is a prompt and counts as no answer.
class StagePersonalDetails : public StagePanelBase {
public:
    void ApproveTheStage() override { onStageValidated(stageType, IsStageValidated()); }
    /// Everything but the gender is needed.
    bool IsStageValidated() const override;

    // Each is "Missing Component" when its control is absent.
    std::string UserName() const;
    std::string UserEmail() const;
    std::string UserAge() const;
    std::string UserCountry() const;
    std::string GetUserGender() const;
    std::string GetUserGenderSelf() const;

    /// Empties the self-description, and shows it only while that option is chosen.
    void CheckGenderDropdownOption();
    void PopulateDropdownAge();
    void PopulateDropdownCountry();
    void PopulateDropdownGender();

    Kiln::Ref<Kiln::Toggle> toggleAgeGroup1424;
    Kiln::Ref<Kiln::Toggle> toggleDataRegulation;
    Kiln::Ref<Kiln::TextInput> nameInputField;
    Kiln::Ref<Kiln::TextInput> emailInputField;
    Kiln::Ref<Kiln::TextInput> genderSelfInputField;
    Kiln::Ref<Kiln::Dropdown> dropdownAge;
    Kiln::Ref<Kiln::Dropdown> dropdownCountry;
    Kiln::Ref<Kiln::Dropdown> dropdownGender;
    /// One country a line. A line that starts with "id" is a header.
    std::string countryText;

private:
    void OnCreate() override;

    int selfGenderOptionIndex = -1;
};

}  // namespace Orivale::Submission
