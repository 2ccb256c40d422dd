/*
 * Declares the stage for the optional description, which is saved whenever editing is reported as
 * ended and loaded again on a later attempt.
 */
#pragma once

#include <string>

#include "submission/wizard/StagePanelBase.h"
#include "submission/wizard/stages/OptionalAssetFile.h"

namespace Kiln {
class TextInput;
}

namespace Orivale::Submission {

/// The optional description of the design, kept between attempts as UTF-16 text.
class StageOptionalText : public StageGeneric {
public:
    // Dereferences the Ref without a test, so optionalTextField must be set before this is called.
    Kiln::TextInput& OptionalTextField() const { return *optionalTextField; }

    void TextEditingEnd() const { ExportSubmissionAsset(); }
    void DeleteText();
    std::string GetAssetInfo() const;

    void InitialiseSubmissionAsset();
    void ImportSubmissionAsset();
    void ExportSubmissionAsset() const;

    Kiln::Ref<Kiln::TextInput> optionalTextField;

private:
    void OnFirstFrame() override { InitialiseSubmissionAsset(); }
    void OnUpdate() override;

    OptionalAssetFile m_File{"description.txt"};
    // True from InitialiseSubmissionAsset until the following OnUpdate has begun the import.
    bool forceTextUpdate = false;
};

}  // namespace Orivale::Submission
