/*
 * Registers the one platform while it lives and keeps the queue through which `Defer` hands
 * completions to the next `Poll`.
 */
#include "engine/platform/Platform.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace Kiln {
namespace {

Platform* g_Current = nullptr;

std::filesystem::path Normalised(const std::filesystem::path& folder) {
    const std::filesystem::path normal = std::filesystem::absolute(folder).lexically_normal();
    // A path that ends in a separator has no file name, and its parent is the same path without
    // it: "/data/app/" becomes "/data/app".
    return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

Platform::Platform(Device device, const std::filesystem::path& dataFolder, const std::filesystem::path& cacheFolder)
    : m_Device(std::move(device)), m_DataFolder(Normalised(dataFolder)), m_CacheFolder(Normalised(cacheFolder)) {
    // Throwing here skips the destructor, so the first platform stays registered.
    if (g_Current) throw std::logic_error("A platform exists already");
    g_Current = this;
}

Platform::~Platform() {
    g_Current = nullptr;
}

Platform& Platform::Current() {
    if (!g_Current) throw std::logic_error("No platform exists");
    return *g_Current;
}

Platform* Platform::Find() {
    return g_Current;
}

void Platform::Poll() {
    // The queue is emptied first, so a task that defers another adds it for the next `Poll` and
    // does not disturb this loop.
    for (const auto& task : std::exchange(m_Deferred, {})) {
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error("Platform: a completion failed: {}", error.what());
        }
    }
}

void Platform::Defer(std::function<void()> task) {
    m_Deferred.push_back(std::move(task));
}

}  // namespace Kiln
