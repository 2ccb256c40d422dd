#pragma once

#include "engine/scene/Component.h"
#include "foundation/ExecutionOrder.h"

namespace TarvanicStudios::Features::ApplicationUtilities {

/// Locks interaction as its scene wakes, and notes when the application quits.
class ApplicationStartUp : public Kiln::Component {
public:
    /// Overlays skip their closing fades and callbacks from then on.
    static bool IsApplicationQuitting();

    int ExecutionOrder() const override { return ExecutionIndex::kApplicationStartUp; }

private:
    void OnCreate() override;
    void OnQuit() override;
};

/// Gives back the memory that nothing uses any more, as its scene wakes and on request.
class ApplicationRemoveUnusedAssets : public Kiln::Component {
public:
    static void ForceFreeMemory();
    void ForceUnloadUnusedAssets() const { ForceFreeMemory(); }

    int ExecutionOrder() const override { return ExecutionIndex::kApplicationRemoveUnusedAssets; }

    /// Frees on waking even when the settings do not ask for it.
    bool m_ForceUnloadOnAwake = false;

private:
    void OnCreate() override;
};

}  // namespace TarvanicStudios::Features::ApplicationUtilities
