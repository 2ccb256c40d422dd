#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"

namespace Kiln {
class MeshRenderer;
class Transform;
}  // namespace Kiln

namespace Tarvanic::Orivale::TimeLapse {

/// Shows the first atoms of a design, in tree order, and hides the rest. Meanwhile the atoms draw themselves, because
/// the combiner's containers can only show whole groups.
class TimeLapseAtomControl {
public:
    /// Takes over the atoms under `creationRoot` and hides them all.
    void Initialise(Kiln::Transform& creationRoot);
    /// Shows the design as it was found, and lets go of it.
    void Deinitialise();

    void SetAtomVisibilityByCount(int count);
    void SetAtomVisibilityByTime(float time, float videoLength);
    void SetRenderersCacheVisibleState(bool state) { SetAtomVisibilityByCount(state ? NumberOfAtoms() : 0); }
    void CacheRenderersDefaultState();
    /// Shows the design as it was found, until the visibility is next set.
    void RestoreRenderersDefaultState();

    /// The fraction of the time lapse that follows the last atom's appearance.
    float EndOffset() const { return m_EndOffset; }
    void SetEndOffset(float ratio) { m_EndOffset = ratio; }
    int NumberOfAtoms() const { return static_cast<int>(m_RenderersCache.size()); }
    int NumberShown() const { return m_NumberShown; }
    /// In the order of their appearance. One that has been destroyed since reads as empty.
    std::span<const Kiln::Ref<Kiln::MeshRenderer>> Atoms() const { return m_RenderersCache; }

    static void TestLinearInterpolation();

private:
    /// The fraction of the time lapse before the first atom appears.
    static constexpr float m_StartOffset = 0;

    std::vector<Kiln::Ref<Kiln::MeshRenderer>> m_RenderersCache;
    std::vector<bool> m_RenderersDefaultStates;
    std::vector<Kiln::Ref<Kiln::MeshRenderer>> m_Containers;  ///< Those that were drawing.
    float m_EndOffset = 0;
    int m_NumberShown = 0;
};

}  // namespace Tarvanic::Orivale::TimeLapse
