/*
 * Makes one design of twelve atoms when constructed, keeps its exported bytes, and writes them
 * into the user's design folder as often as a test asks. Files are added before OpenGallery, which
 * waits for cards to appear. Failures throw, so a test can't go on with half its setup.
 */
#include "support/GalleryApp.h"

#include <stdexcept>

#include "designfiles/store/ExportTrophyToFile.h"
#include "designfiles/transfer/TrophyDesignExport.h"
#include "engine/platform/Files.h"
#include "settings/device/ProjectCapabilities.h"

using namespace Tarvanic::Orivale;

GalleryApp::GalleryApp(Kiln::Device device, Kiln::Vector2Int size) : DesignerApp(std::move(device), size) {
    BuildBranchingDesign(12);
    Kiln::Transform& root = Kiln::FindWithTag("RootCreation")->Transform();
    if (!Find<IO::TrophyDesignExport>().ExportCreationToBytes(m_Design, root, false, false)) {
        throw std::runtime_error("The design was not exported");
    }
}

std::filesystem::path GalleryApp::AddFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path file = DataFolder() / IO::ExportTrophyToFile::kMyTrophiesFolder / name;
    // Empty bytes stand for the shared design, so this method can't write an empty file.
    if (!IO::ExportTrophyToFile::WriteFile(file, bytes.empty() ? m_Design : bytes)) throw std::runtime_error(name);
    // The first file is set back one hour, the second two and so on, which gives a definite order
    // by date even when all are written within the same moment.
    last_write_time(file, last_write_time(file) - std::chrono::hours{++m_FileCount});
    return file;
}

void GalleryApp::AddDesigns(int count) {
    for (int i = 0; i < count; ++i) AddFile(std::to_string(i) + ".obz");
}

void GalleryApp::OpenGallery(std::string sceneName) {
    LoadScene(sceneName.empty() ? ProjectCapabilities::GetPhysicalDeviceGallerySceneName() : std::move(sceneName));
    if (!WaitUntil([] { return !Cards().empty(); })) throw std::runtime_error("The gallery made no cards");
}

std::vector<GalleryApp::Card*> GalleryApp::Cards() {
    return Kiln::FindComponents<Card>();
}
