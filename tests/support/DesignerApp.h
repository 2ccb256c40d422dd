#pragma once

#include <string>
#include <vector>

#include "editor/atoms/AtomManager.h"
#include "editor/interaction/CameraController.h"
#include "editor/tools/PlaceDefaultPrimitive.h"
#include "settings/CustomSettings.h"
#include "support/TestApp.h"

/// The app with a new, empty design open in the designer, past the first run's help.
class DesignerApp : public TestApp {
public:
    using AtomElement = TarvanicStudios::Orivale::AtomBehaviours::AtomElement;
    using AtomManager = TarvanicStudios::Orivale::AtomBehaviours::AtomManager;
    using CameraController = Tarvanic::Orivale::Interaction::CameraController;
    using PlaceDefaultPrimitive = TarvanicStudios::Orivale::AtomBehaviours::PlaceDefaultPrimitive;
    using Shape = Tarvanic::Orivale::Primitives::PlatonicTypes;
    using Tool = PlaceDefaultPrimitive::ToolFunction;

    explicit DesignerApp(Kiln::Device device = Kiln::Device::Desktop(), Kiln::Vector2Int size = {800, 500});

    /// Loads the designer, which reopens the last design if the settings name one, and waits until it is ready.
    void OpenDesigner();
    /// Until no design or undo step is loading.
    void WaitForDesign();
    /// Until the camera has come to rest.
    void WaitForCamera();

    /// The scene's one component of this type.
    template <class T>
    static T& Find() {
        return *Kiln::Ref<T>(Kiln::FindComponent<T>(Kiln::Search::IncludeInactive));
    }
    static auto& Settings() { return TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings(); }
    static AtomManager& Design() { return Find<AtomManager>(); }
    static PlaceDefaultPrimitive& Tools() { return Find<PlaceDefaultPrimitive>(); }
    static CameraController& Orbit() { return Find<CameraController>(); }

    /// The design's atoms, each parent before its children.
    static std::vector<AtomElement*> Atoms();
    static std::vector<Kiln::Vector3> AtomPositions();
    /// Holds what is drawn, and the atom count, against the tree. While `EnableMeshUploadData` is off it also checks
    /// where the combined vertices are.
    static void ExpectEveryAtomDrawnOnce();

    /// Taps a world point with a tool, between waits for the camera. A cube of the usual size has edges of 1.
    void Use(Tool tool, const Kiln::Vector3& point);
    /// Adds a shape on a collision triangle of `parent`, with an undo point, as a tap there would.
    static AtomElement& Attach(const AtomElement& parent, int face, Shape shape = Shape::HexahedronSolid);

    // These replace the design as a load would, without an undo point, and then mark it modified.

    /// A bush of all sixteen shapes, the same for the same count.
    static void BuildBranchingDesign(int count);
    /// Tetrahedra, each the child of the one before.
    static void BuildChain(int count);
};
