#pragma once

#include <optional>
#include <string>

#include "app/kit/Theme.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "engine/scene/Scene.h"

namespace Orivale::App {

/// A canvas object while it is being built. Each method changes the object and returns the widget, for chaining.
class Widget {
public:
    Widget(Kiln::SceneObject& object) : m_Object(&object) {}

    Kiln::SceneObject& Object() const { return *m_Object; }
    Kiln::RectTransform& Frame() const { return Kiln::RectTransform::Of(*m_Object); }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return m_Object->AddComponent<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {
        return m_Object->GetOrAddComponent<T>();
    }

    // Its place, where no row or column places it.
    Widget Stretch(float inset = 0) const;
    Widget Stretch(const Kiln::Padding& inset) const;
    /// Fills the part of the parent between the anchors.
    Widget Anchor(Kiln::Vector2 min, Kiln::Vector2 max) const;
    /// Puts its anchors and pivot at `anchor`, which counts from the bottom left.
    Widget Pin(Kiln::Vector2 anchor, Kiln::Vector2 position, Kiln::Vector2 size) const;
    /// Takes its height, or both sizes, from its content.
    Widget FitHeight() const;
    Widget FitContent() const;

    // Its place in a row or column.
    Widget Width(float width) const;
    Widget Height(float height) const;
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    /// Takes a share of the spare width or height, whatever its content would like.
    Widget Grow(float weight = 1) const;
    Widget GrowDown(float weight = 1) const;
    /// Keeps the row or column from placing it.
    Widget Floating() const;

    // Its children's places.
    Widget Row(float spacing = Theme::kGap, const Kiln::Padding& padding = {},
               Kiln::Vector2 alignment = Kiln::Alignment::kMiddleLeft) const;
    /// The children are as wide as the column.
    Widget Column(float spacing = Theme::kGap, const Kiln::Padding& padding = {},
                  Kiln::Vector2 alignment = Kiln::Alignment::kUpperLeft) const;
    Widget Grid(int columns, Kiln::Vector2 cell, float spacing = 0) const;

    /// Gives it a background, which catches presses.
    Widget Fill(const Kiln::Color& color, float cornerRadius = 0) const;
    /// The same, but presses go through.
    Widget Paint(const Kiln::Color& color, float cornerRadius = 0) const;

private:
    Kiln::SceneObject* m_Object;
};

/// A widget together with its main component.
template <class T>
class Control : public Widget {
public:
    Control(T& component) : Widget(component.Object()), m_Component(&component) {}

    T& operator*() const { return *m_Component; }
    T* operator->() const { return m_Component; }

private:
    T* m_Component;
};

/// Small screens get the compact form of an interface, in which everything is larger.
enum class Form { Compact, Large };
/// The one that the settings choose.
Form CurrentForm();
/// Screen pixels per unit of a canvas in that form.
float FormScale(Form form);

/// A root canvas of at least 1280 by 800 units, or 840 by 440 in the compact form. Without a form it follows the
/// settings.
Widget ScreenCanvas(std::string name, int sortOrder, std::optional<Form> form = {});
/// An empty child.
Widget Box(Widget parent, std::string name);
/// Takes up the spare room of a row or column.
Widget Spacer(Widget parent);
/// A thin line across a column.
Widget Divider(Widget parent);

}  // namespace Orivale::App
