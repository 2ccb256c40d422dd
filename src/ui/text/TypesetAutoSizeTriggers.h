#pragma once

#include "ui/text/TypesetAutoSizeBase.h"

namespace Tarvanic::Orivale::UI::Layout {

enum class LayoutEventType { None, Layout, DimensionChange };

/// On a label of a group: tells the group of every vertical layout pass.
class TypesetAutoSizeTextTrigger : public Kiln::CanvasBehaviour, public Kiln::LayoutController {
public:
    static void AddTriggerComponent(Kiln::SceneObject& go, int id, LayoutEventType layoutEvent,
                                    TypesetAutoSizeBase& targetCollection) {
        go.GetOrAddComponent<TypesetAutoSizeTextTrigger>().Bind(id, layoutEvent, targetCollection);
    }

    void SetLayout(Kiln::Axis axis) override;

protected:
    void Bind(int triggerId, LayoutEventType event, TypesetAutoSizeBase& collection);
    virtual bool IsNews() { return true; }

private:
    Kiln::Ref<TypesetAutoSizeBase> targetCollection;
    int id = -1;
    LayoutEventType layoutEvent = LayoutEventType::Layout;
};

/// Tells the group only of passes in which the label's rectangle has changed its size.
class TypesetAutoSizeTrigger : public TypesetAutoSizeTextTrigger {
public:
    static void AddTriggerComponent(Kiln::SceneObject& go, int id, LayoutEventType layoutEvent,
                                    TypesetAutoSizeBase& targetCollection) {
        go.GetOrAddComponent<TypesetAutoSizeTrigger>().Bind(id, layoutEvent, targetCollection);
    }

private:
    bool IsNews() override;

    Kiln::Vector2 previousRectSize{};
};

/// Sizes one label, to a whole number, whenever its own rectangle changes its size.
class TypesetAutoSizeTextController : public Kiln::CanvasBehaviour, public Kiln::LayoutController {
public:
    void CalculateOptimalSize(bool forceUpdate);
    void ForceCalculateOptimalSize() { CalculateOptimalSize(true); }

    void SetLayout(Kiln::Axis axis) override;

    /// The one on its own object unless another is set.
    Kiln::Ref<Kiln::Label> textObject;

private:
    Kiln::Vector2 previousRectSize{};
};

}  // namespace Tarvanic::Orivale::UI::Layout
