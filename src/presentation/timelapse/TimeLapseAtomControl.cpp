/*
 * Hides and shows the renderers of a design to match a count or a moment. Initialise records what
 * was visible before it hides the atoms, the setters turn a time into a count and a count into
 * enabled flags, and Deinitialise puts the recorded state back. The cached renderers and their
 * recorded states run in parallel by index.
 */
#include "presentation/timelapse/TimeLapseAtomControl.h"

#include <algorithm>
#include <cmath>

#include "editor/combiner/PrimitiveContainer.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Tarvanic::Orivale::TimeLapse {
namespace {

void Show(Kiln::MeshRenderer* renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

// Containers that were already hidden stay out of the list, so restoring does not switch them on.
bool IsDrawingContainer(const Kiln::SceneObject& object) {
    return object.Tag() == PrimitiveContainer::kTag && object.GetComponent<Kiln::MeshRenderer>()->IsEnabled();
}

}  // namespace

void TimeLapseAtomControl::Initialise(Kiln::Transform& creationRoot) {
    const auto renderers = creationRoot.Object().GetComponentsInChildren<Kiln::MeshRenderer>();
    m_RenderersCache.assign(renderers.begin(), renderers.end());
    CacheRenderersDefaultState();
    SetRenderersCacheVisibleState(false);
    Kiln::Log::Info("Atom Renderers: {}", NumberOfAtoms());
}

void TimeLapseAtomControl::Deinitialise() {
    // Restoring comes first, since the reset drops the cached renderers and their states; the end
    // offset returns to 0 as well.
    RestoreRenderersDefaultState();
    *this = {};
}

void TimeLapseAtomControl::CacheRenderersDefaultState() {
    m_RenderersDefaultStates.clear();
    for (const auto& atom : m_RenderersCache) m_RenderersDefaultStates.push_back(atom && atom->IsEnabled());
    m_Containers.clear();
    for (const Kiln::SceneObject* container : Kiln::FindObjects(IsDrawingContainer)) {
        m_Containers.emplace_back(container->GetComponent<Kiln::MeshRenderer>());
    }
}

void TimeLapseAtomControl::RestoreRenderersDefaultState() {
    for (int atom = 0; atom < NumberOfAtoms(); ++atom) Show(m_RenderersCache[atom], m_RenderersDefaultStates[atom]);
    for (const auto& container : m_Containers) Show(container, true);
}

void TimeLapseAtomControl::SetAtomVisibilityByCount(int count) {
    m_NumberShown = std::clamp(count, 0, NumberOfAtoms());
    for (int atom = 0; atom < NumberOfAtoms(); ++atom) Show(m_RenderersCache[atom], atom < m_NumberShown);
    // Repeated on each call because RestoreRenderersDefaultState may have switched the containers
    // on in between.
    for (const auto& container : m_Containers) Show(container, false);
}

void TimeLapseAtomControl::SetAtomVisibilityByTime(float time, float videoLength) {
    const float start = m_StartOffset * videoLength;
    const float end = videoLength - m_EndOffset * videoLength;
    // Tested before the start: with a length of 0 and a time of 0 both tests hold, the whole
    // design shows and the division below is not reached.
    if (!(time < end)) return SetRenderersCacheVisibleState(true);
    if (time <= start) return SetRenderersCacheVisibleState(false);
    // Rounds up, so the first atom shows as soon as time passes the start: with 364 atoms and an
    // end of 9 seconds, 0.01 seconds gives about 0.4 and shows 1.
    const float count = (time - start) * static_cast<float>(NumberOfAtoms()) / (end - start);
    SetAtomVisibilityByCount(static_cast<int>(std::ceil(count)));
}

void TimeLapseAtomControl::TestLinearInterpolation() {
    constexpr float kStart = 1.92F;
    constexpr float kEnd = 9.24F;
    constexpr float kAtoms = 364;
    for (int step = 0; step < 20; ++step) {
        const float time = 0.6F * static_cast<float>(step);
        const float clamped = std::clamp(time, kStart, kEnd);
        const int atoms = static_cast<int>((clamped - kStart) * kAtoms / (kEnd - kStart));
        Kiln::Log::Info("Time: {} clampTime: {}  Atoms: {}  AtomsOpt: {}", time, clamped, atoms, atoms);
    }
}

}  // namespace Tarvanic::Orivale::TimeLapse
