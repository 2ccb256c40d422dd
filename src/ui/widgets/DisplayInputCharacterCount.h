#pragma once

#include "engine/scene/Component.h"

namespace Kiln {
class Label;
class TextInput;
}  // namespace Kiln

namespace Tarvanic::Orivale::UI {

/// Shows how many of its allowed characters a text input holds.
class DisplayInputCharacterCount : public Kiln::Component {
public:
    void RefreshCharacterCount() const;

    Kiln::Ref<Kiln::Label> textTarget;
    /// The one on the same object unless another is set.
    Kiln::Ref<Kiln::TextInput> inputField;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshCharacterCount(); }
};

}  // namespace Tarvanic::Orivale::UI
