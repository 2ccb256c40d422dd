#pragma once

#include "ui/text/TypesetAutoSizeBase.h"

namespace Kiln {
class TextInput;
}

namespace Tarvanic::Orivale::UI::Layout {

/// The widest label is the reference. The group is sized again once every label has reported a new rectangle.
class TypesetAutoSizeFromCollection : public TypesetAutoSizeBase {
public:
    void TriggerLayout(int id, std::string_view callerMethodName) override;
    void CalculateOptimalSize(bool forceUpdate, std::string_view callerMethodName) override;

protected:
    virtual void AddTrigger(Kiln::SceneObject& label, int id);
    /// Returns whether the group was given a size.
    bool SizeByWidestLabel(bool forceUpdate);

private:
    void OnCreate() override;

    std::vector<bool> layoutTriggers;
};

/// The same, but its labels report every layout, and it is sized again only when its own rectangle has changed.
class TypesetAutoSizeTextCollection : public TypesetAutoSizeFromCollection {
public:
    std::vector<Kiln::Ref<Kiln::Label>>& textObjects() { return textCollection; }
    void AutoAssignTextObjects() { AutoAssignChildTextComponents(); }
    void CalculateOptimalSize(bool forceUpdate, std::string_view callerMethodName) override;

private:
    void AddTrigger(Kiln::SceneObject& label, int id) override;

    Kiln::Vector2 previousRectSize{};
};

/// A chosen label is the reference.
class TypesetAutoSizeFromReference : public TypesetAutoSizeBase {
public:
    void TriggerLayout(int id, std::string_view callerMethodName) override;
    void CalculateOptimalSize(bool forceUpdate, std::string_view callerMethodName) override;

    Kiln::Ref<Kiln::Label> autoSizeSourceComponent;
    /// For a reference that is only there to be measured.
    bool disableSourceOnUpdate = false;

private:
    void OnCreate() override;
    virtual void OnSized(float /*size*/) {}
};

/// The same, for a form: its text inputs get the size too.
class TypesetAutoSizeSubmission : public TypesetAutoSizeFromReference {
public:
    std::vector<Kiln::Ref<Kiln::TextInput>> inputFieldCollection;

private:
    void OnSized(float size) override;
};

}  // namespace Tarvanic::Orivale::UI::Layout
