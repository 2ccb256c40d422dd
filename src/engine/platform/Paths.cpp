#include "engine/platform/Paths.h"

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace Kiln::Paths {

namespace fs = std::filesystem;

const fs::path& Program() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const fs::path& Assets() {
    // Beside an installed program, or at the top of the source tree for one that runs from its build folder.
    static const fs::path folder = [] {
        for (fs::path above = Program(); above.has_relative_path(); above = above.parent_path()) {
            if (Files::IsFolder(above / "assets")) return above / "assets";
        }
        return Program() / "assets";
    }();
    return folder;
}

fs::path Asset(std::string_view relativePath) {
    return Assets() / relativePath;
}

const fs::path& PersistentData() {
    return Platform::Current().DataFolder();
}

const fs::path& TemporaryCache() {
    return Platform::Current().CacheFolder();
}

}  // namespace Kiln::Paths
