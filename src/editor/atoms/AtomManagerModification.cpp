/*
 * Changes atoms already placed: their attachment point, alignment, rotation, shape, and the sizes
 * along a chain. The swap and reset methods edit the indices in the atom's record, and Reseat then
 * works the pose out again from that record. Chain scaling uses the same record through
 * PlaceByRecord, but takes the whole chain apart first. Placement writes world coordinates as a
 * local pose, so an atom is lifted off its parent while it is placed.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/atoms/AtomManager.h"
#include "editor/combiner/PrimitiveCombiner.h"
#include "editor/shapes/PlatonicDatabase.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/text/Text.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Orivale::AtomBehaviours {
namespace {

namespace Text = TarvanicStudios::Core::Text;
using namespace Tarvanic::Orivale::Primitives;
using Features::ApplicationSettings::CustomSettings;

constexpr int kStepsPerTurn = 72;

/// The face that an atom stands on. An atom that an erase moved up may name one that its new parent does not have.
const PlatonicTriangle* ParentFace(const Kiln::Transform& atom) {
    const PlatonicSolid& parent = PlatonicDatabase::GetPlatonicData(AtomElement::Of(*atom.Parent())._atomTypeID);
    const int face = AtomElement::Of(atom)._parentFaceIndex;
    if (parent.Validate_TriangleIndex(face)) return &parent.Get_TriangleData(face);
    Kiln::Log::Warning("AtomManager: {} stands on face {}, which {} does not have", atom.Object().Name(), face,
                       atom.Parent()->Object().Name());
    return nullptr;
}

void PlaceByRecord(const Kiln::Transform& parent, Kiln::Transform& atom) {
    const AtomElement& record = AtomElement::Of(atom);
    AtomManager::CalculateAtomPlacement(parent, record._parentFaceIndex, atom, record._upIndex, record._offsetIndex,
                                        record._rotationIndex);
}

}  // namespace

void AtomManager::SwapVertexAttachmentPoint(Kiln::Transform& atom) {
    AtomElement& record = AtomElement::Of(atom);
    // The face is looked up before the undo point, so a refused swap records none.
    const PlatonicTriangle* face = record.IsOnGround() ? nullptr : ParentFace(atom);
    if (!face) return;
    RecordUndoPoint("SwapVertexAttachmentPoint");
    // Steps through the face's attachment points in a circle: with three of them, 0, 1, 2 and back
    // to 0. The list must not be empty, as its size is the divisor.
    record._offsetIndex = (record._offsetIndex + 1) % static_cast<int>(face->offsetVerts.size());
    Reseat(atom);
}

void AtomManager::SwapToNextAlignment(Kiln::Transform& atom) {
    AtomElement& record = AtomElement::Of(atom);
    const PlatonicTriangle* face = record.IsOnGround() ? nullptr : ParentFace(atom);
    if (!face) return;
    RecordUndoPoint("SwapToNextAlignment");
    // The turn is counted from the up vector, so steps taken from the old one are not carried over
    // to the next.
    record._rotationIndex = 0;
    record._upIndex = (record._upIndex + 1) % static_cast<int>(face->upVectors.size());
    Reseat(atom);
}

void AtomManager::SwapToNextRotation(Kiln::Transform& atom, int steps) {
    RecordUndoPoint("SwapToNextRotation");
    AtomElement& record = AtomElement::Of(atom);
    if (record.IsOnGround()) {
        atom.RotateLocal(Kiln::AngleAxis(AtomElement::kDegreesPerStep * static_cast<float>(steps), atom.Forward()));
        return;
    }
    record._rotationIndex += steps;
    // One subtraction is enough while the sum stays below 144: 70 plus 5 steps gives 75, stored as
    // 3.
    if (record._rotationIndex >= kStepsPerTurn) record._rotationIndex -= kStepsPerTurn;
    Reseat(atom);
}

void AtomManager::ResetAtomProps(Kiln::Transform& atom) {
    AtomElement& record = AtomElement::Of(atom);
    if (record.IsOnGround()) return;
    RecordUndoPoint("ResetAtomProps");
    record._upIndex = record._offsetIndex = record._rotationIndex = 0;
    Reseat(atom);
}

void AtomManager::Reseat(Kiln::Transform& atom) {
    Kiln::Transform& parent = *atom.Parent();
    // Under the hidden root local and world pose agree, which CalculateAtomPlacement relies on.
    // The old parent is held in a reference because Parent() changes with this call.
    atom.SetParent(&HiddenRoot());
    PlaceByRecord(parent, atom);
    atom.SetParent(&parent);
}

void AtomManager::SwapToAlternateMesh(Kiln::Transform& atom) {
    RecordUndoPoint("SwapToAlternateMesh");
    Kiln::SceneObject& object = atom.Object();
    AtomElement& record = AtomElement::Of(atom);
    // Taken out before the mesh changes and put back under the same id at the end, once the object
    // carries its new mesh.
    if (m_EnableMeshCombiner) _PrimitiveCombiner->RemovePrimitive(record._atomUID, true);

    const PlatonicSolid& before = PlatonicDatabase::GetPlatonicData(record._atomTypeID);
    record._atomTypeID = AlternateForm(record._atomTypeID);
    const PlatonicSolid& after = PlatonicDatabase::GetPlatonicData(record._atomTypeID);
    _RuntimeMemoryBytes += after._memoryBytesRequired - before._memoryBytesRequired;
    object.GetComponent<Kiln::MeshRenderer>()->SetSharedMesh(after.Get_VisualMesh());
    record._additionalVertexStreamMesh.reset();
    object.GetComponent<Kiln::MeshCollider>()->SetSharedMesh(after.Get_CollisionMesh());
    BuildVertexStreamPlanarMapping(object, record._atomTypeID);

    if (m_EnableMeshCombiner) _PrimitiveCombiner->AddPrimitive(record._atomUID, object, true);
}

void AtomManager::HierarchicalScaling(Kiln::Transform& atom) {
    if (atom.ChildCount() == 0) return;
    const int depth = CalculateMaxChildDepth(atom, 1);
    const float size = atom.LocalScale().x;
    // Spreads the difference over the levels: from size 1 to a first entry of 0.4 with two levels
    // below, the step is 0.3, giving 0.7 and then 0.4. The depth is at least 1, so the division
    // holds.
    const float step = (size - CustomSettings::Settings().AtomPrimitiveSizes.front()) / static_cast<float>(depth);
    Kiln::Log::Info("ApplyScalingToChain: MaxDepth: {}  Size: {}  Step: {}", depth, size, step);
    TransformScaleChain(atom, size, step);
}

int AtomManager::CalculateMaxChildDepth(Kiln::Transform& atom, int depth) {
    // Goes down one whole level at a time. For a root, child and grandchild, starting from 1, the
    // grandchild raises the depth to 2 and the empty level below it ends the walk. A childless
    // atom gets the starting depth back.
    for (std::vector<Kiln::Transform*> level = atom.Children();; ++depth) {
        std::vector<Kiln::Transform*> below;
        for (const Kiln::Transform* next : level)
            below.insert(below.end(), next->Children().begin(), next->Children().end());
        if (below.empty()) return depth;
        level = std::move(below);
    }
}

void AtomManager::TransformScaleChain(Kiln::Transform& root, float size, float step) {
    struct Link {
        Kiln::Transform* atom;
        Kiln::Transform* parent;
        int position;  // among its siblings
        float size;
    };
    std::vector<Link> links;
    for (std::vector<Link> pending{{&root, nullptr, 0, size}}; !pending.empty();) {
        const Link link = pending.back();
        pending.pop_back();
        // The root has no parent here and is left out, so it is neither moved nor resized. Links
        // end up listed with parents before their children.
        if (link.parent) links.push_back(link);
        for (int i = link.atom->ChildCount() - 1; i >= 0; --i) {
            pending.push_back({&link.atom->Child(i), link.atom, i, link.size - step});
        }
    }
    // Taken apart from the tips and put together from the root, so that no atom ever moves with a chain below it.
    for (auto link = links.rbegin(); link != links.rend(); ++link) link->atom->SetParent(nullptr);
    for (const Link& link : links) {
        // By now the parent has its final place and size, and the point on its face is computed
        // from those.
        PlaceByRecord(*link.parent, *link.atom);
        // Set while the atom has no parent, so this is a world size, not one multiplied by the
        // sizes above it.
        link.atom->SetLocalScale(Kiln::Vector3(link.size));
        link.atom->SetParent(link.parent);
        Kiln::Log::Info("thisChild: {}  uniformScale: {}  c: {}", link.atom->Object().Name(),
                        Text::Of(Kiln::Vector3(link.size)), link.position);
    }
}

}  // namespace TarvanicStudios::Orivale::AtomBehaviours
