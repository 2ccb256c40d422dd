/*
 * Works out where an atom stands on a face of its parent. Two indices choose an attachment point
 * and an up vector from the face's lists, and a third gives the turn in steps. FrameOn brings the
 * choice into world space, and CalculateAtomPlacement writes it to the target; the raycast
 * overload feeds the same path from a hit. A bad face is logged and leaves the target untouched,
 * while a bad point or up index is logged and replaced by 0.
 */
#include <fmt/format.h>

#include "editor/DesignerTags.h"
#include "editor/atoms/AtomManager.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/core/Build.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Raycast.h"
#include "engine/render/Graphics.h"
#include "foundation/text/Text.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
namespace {

namespace Text = TarvanicStudios::Core::Text;
using namespace Tarvanic::Orivale::Primitives;

/// A point on a parent's face with the face's directions there, in world space.
struct FaceFrame {
    Kiln::Vector3 point;
    Kiln::Vector3 up;
    Kiln::Vector3 normal;
    // Unlike the other three, this stays in the shape's own space; DrawFrame shows it as the
    // yellow line.
    Kiln::Vector3 localNormal;
};

FaceFrame FrameOn(const Kiln::Transform& parent, const PlatonicTriangle& face, int upIndex, int offsetIndex) {
    // Neither index is checked here, so callers must pass ones already in range.
    return {parent.TransformPoint(face.offsetVerts[offsetIndex]), parent.TransformDirection(face.upVectors[upIndex]),
            parent.TransformDirection(face.normal), face.normal};
}

void DrawFrame(const FaceFrame& frame, const Kiln::Quaternion& turn, float length, float seconds) {
    const auto draw = [&](const Kiln::Vector3& ray, const Kiln::Color& color) {
        Kiln::Graphics::DrawDebugLine(frame.point, frame.point + turn * ray, color, seconds);
    };
    draw(frame.up * length, Kiln::Colors::kRed);
    draw(frame.normal * length, Kiln::Colors::kBlue);
    draw(Kiln::Normalized(glm::cross(frame.up, frame.normal)) * length, Kiln::Colors::kGreen);
    // Drawn 0.4 shorter, 1.6 for a length of 2, so the end of the blue line still shows when both
    // point the same way.
    draw(frame.localNormal * (length - 0.4f), Kiln::Colors::kYellow);
}

/// The placement record of a triangle of `parent`, or null, with a warning, when its shape has no such triangle.
const PlatonicTriangle* FindFace(const Kiln::Transform& parent, int triangleIndex, const Kiln::Transform& target) {
    const PlatonicTypes type = AtomElement::Of(parent)._atomTypeID;
    const PlatonicSolid& shape = PlatonicDatabase::GetPlatonicData(type);
    if (shape.Validate_TriangleIndex(triangleIndex)) return &shape.Get_TriangleData(triangleIndex);
    Kiln::Log::Warning("CalculateAtomPlacement: {} Supplied hit face on {} is not in range {} / {}  ({})",
                       target.Object().Name(), parent.Object().Name(), triangleIndex, shape.GetTriangleDataLength(),
                       ToString(type));
    return nullptr;
}

}  // namespace

void AtomManager::CalculateAtomPlacement(const Kiln::Transform& parent, int triangleIndex, Kiln::Transform& target,
                                         int upIndex, int offsetIndex, int rotationIndex) {
    const std::string& targetName = target.Object().Name();
    const std::string& parentName = parent.Object().Name();
    // The creation root has to be turned away before FindFace reads an atom type from the parent.
    if (parent.Object().Tag() == DesignerTags::kRootCreation) {
        Kiln::Log::Warning("CalculateAtomPlacement: {} {} is RootCreation )", targetName, parentName);
        return;
    }
    const PlatonicTriangle* face = FindFace(parent, triangleIndex, target);
    if (!face) return;

    const auto checked = [&](const char* what, int index, const std::vector<Kiln::Vector3>& choices) {
        if (index >= 0 && index < std::ssize(choices)) return index;
        Kiln::Log::Warning("CalculateAtomPlacement: {} {} of {} Out of range: {} / {}  HitFace: {}", targetName, what,
                           parentName, index, choices.size(), triangleIndex);
        // With three choices, 3 or -1 becomes 0. That 0 is then used as an index, so a face must
        // offer at least one point and one up vector.
        return 0;
    };
    upIndex = checked("UpVector", upIndex, face->upVectors);
    offsetIndex = checked("offsetIndex", offsetIndex, face->offsetVerts);
    const FaceFrame frame = FrameOn(parent, *face, upIndex, offsetIndex);

    // A world point is written as a local position, which holds only while the target has no
    // parent or one that leaves coordinates unchanged. Reseat and TransformScaleChain detach the
    // atom beforehand for this reason.
    target.SetLocalPosition(frame.point);
    target.SetRotation(Kiln::LookRotation(frame.normal, frame.up));
    // This world direction is then read in the target's own frame. Stored rotation indices depend on exactly that.
    const Kiln::Vector3 axis = parent.TransformDirection(target.Right());

    if (Kiln::kIsDebugBuild && Kiln::Input::IsKeyHeld(Kiln::Key::LeftShift)) DrawFrame(frame, {}, 2, 30);
    if (Kiln::kIsDebugBuild && Kiln::Input::IsKeyHeld(Kiln::Key::RightShift)) {
        Kiln::Graphics::DrawDebugLine(frame.point, frame.point + axis * 2.8f, Kiln::Colors::kMagenta, 4);
        DrawFrame(frame, target.Rotation(), 2.5f, 4);
    }
    // An index of 0 leaves the atom aligned with the up vector; a negative one turns it the other
    // way.
    target.RotateLocal(Kiln::AngleAxis(AtomElement::kDegreesPerStep * static_cast<float>(rotationIndex), axis));
}

void AtomManager::CalculateAtomPlacement(const Kiln::RaycastHit& hit, Kiln::Transform& target, int upIndex,
                                         int offsetIndex, int rotationIndex) {
    // The triangle index of the hit serves as the face index, so the collision mesh has to number
    // its triangles as the shape does.
    CalculateAtomPlacement(hit.object->Transform(), hit.triangleIndex, target, upIndex, offsetIndex, rotationIndex);
}

void AtomManager::DebugAtomPlacement(const Kiln::Transform& atom, int triangleIndex) {
    if (!Kiln::kIsDebugBuild || AtomElement::Of(atom).IsOnGround()) return;
    // The atom is passed twice, because its own face is examined here and it is also the one named
    // in the warning.
    const PlatonicTriangle* face = FindFace(atom, triangleIndex, atom);
    if (!face) return;
    const PlatonicTypes type = AtomElement::Of(atom)._atomTypeID;
    Kiln::Log::Info("offsetVerts:  {}  upVectors: {}  normal: {}  HitFace: {}   Type: {}   NumTriangles: {}",
                    Text::Of(face->offsetVerts.front()), Text::Of(face->upVectors.front()), Text::Of(face->normal),
                    triangleIndex, ToString(type), PlatonicDatabase::GetPlatonicData(type).GetTriangleDataLength());
    DrawFrame(FrameOn(atom, *face, 0, 0), {}, 2, 4);
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
