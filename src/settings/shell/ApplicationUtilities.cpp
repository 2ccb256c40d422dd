#include "settings/shell/ApplicationUtilities.h"

#include "engine/core/Static.h"
#include "engine/platform/Memory.h"
#include "engine/render/RenderTexture.h"
#include "settings/CustomSettings.h"

namespace TarvanicStudios::Features::ApplicationUtilities {
namespace {

using ApplicationSettings::CustomSettings;

Kiln::Static<bool> m_IsApplicationQuitting;

}  // namespace

bool ApplicationStartUp::IsApplicationQuitting() {
    return *m_IsApplicationQuitting;
}

void ApplicationStartUp::OnCreate() {
    CustomSettings::LockdownAppInteraction(true);
}

void ApplicationStartUp::OnQuit() {
    *m_IsApplicationQuitting = true;
}

void ApplicationRemoveUnusedAssets::OnCreate() {
    if (m_ForceUnloadOnAwake || CustomSettings::Settings().UnloadUnusedAssts) ForceFreeMemory();
}

void ApplicationRemoveUnusedAssets::ForceFreeMemory() {
    // Meshes and textures die with their last owner; only the pool and the allocator hold on to more.
    Kiln::RenderTexture::TrimPool(0);
    Kiln::Memory::Trim();
}

}  // namespace TarvanicStudios::Features::ApplicationUtilities
