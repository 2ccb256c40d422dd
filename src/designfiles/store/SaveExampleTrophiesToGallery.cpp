/*
 * Brings the installed example and shortlist folders into line with the documents among the app's
 * assets. ListShippedDesigns has to run first, because deleting and copying both work from the
 * name lists it fills: with empty lists, DeleteOldTrophyFiles would remove every installed
 * document and the copy methods would add none. Gallery and testbed documents share one installed
 * folder, while the shortlist has its own. Copying runs as a routine spread over frames and
 * reports through a callback.
 */
#include "designfiles/store/SaveExampleTrophiesToGallery.h"

#include <algorithm>
#include <filesystem>

#include "designfiles/store/ExportTrophyToFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Tarvanic::Orivale::IO {

namespace Store = ExportTrophyToFile;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kGalleryResources = "ExampleTrophies/ExamplesGallery/";
constexpr const char* kTestbedResources = "ExampleTrophies/ExamplesTestbed/";

bool Contains(const Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

Names ListResources(const std::string& resourceFolder) {
    Names names;
    std::error_code missing;
    // With the error code, a missing folder gives an empty range instead of an exception, and so
    // an empty list.
    for (const auto& file : std::filesystem::directory_iterator{Kiln::Paths::Asset(resourceFolder), missing}) {
        if (file.path().extension() == Store::kXMLExtension) names.push_back(file.path().stem());
    }
    // Directory order is unspecified; sorting gives the same list, and the same copying order, on
    // every run.
    std::ranges::sort(names);
    return names;
}

// The second list is for a folder that two sets share. Both must be checked in the same pass,
// since a pass for the gallery alone would delete the testbed's documents, and the other way
// round.
void DeleteUnlisted(const std::string& folder, const Names& listed, const Names& alsoListed = {}) {
    for (const std::string& name : Store::GetExistingExampleFiles(folder)) {
        if (!Contains(listed, name) && !Contains(alsoListed, name))
            Store::DeletePersistantFile(folder + name + Store::kXMLExtension);
    }
}

}  // namespace

std::string SaveExampleTrophiesToGallery::ShortlistResourceFolder() const {
    // Ends with a slash because document names are appended directly: "Shortlist_2019" gives
    // "ExampleTrophies/Shortlist_2019/". After a change of `m_ShortlistYear`, list again before
    // copying, or the old names are looked up in the new folder.
    return "ExampleTrophies/" + m_ShortlistYear + "/";
}

void SaveExampleTrophiesToGallery::ListShippedDesigns() {
    m_GalleryTrophiesNames = ListResources(kGalleryResources);
    m_TestbedTrophiesNames = ListResources(kTestbedResources);
    m_ShortlistTrophiesNames = ListResources(ShortlistResourceFolder());
}

void SaveExampleTrophiesToGallery::DeleteOldTrophyFiles() const {
    Kiln::Log::Info("DeleteOldTrophyFiles");
    DeleteUnlisted(Store::ConstructFilePathShortlist(), m_ShortlistTrophiesNames);
    DeleteUnlisted(Store::ConstructFilePathExampleTrophies(), m_GalleryTrophiesNames, m_TestbedTrophiesNames);
}

void SaveExampleTrophiesToGallery::DeletePersistentExamples() {
    Store::DeleteAllXMLExamples();
}

void SaveExampleTrophiesToGallery::CopyResourceExamplesToPersistent(Completion onComplete) {
    StartRoutine(CopyResourceTextAssetToPersistent(kGalleryResources, m_GalleryTrophiesNames,
                                                   Store::ConstructFilePathExampleTrophies(), std::move(onComplete)));
}

void SaveExampleTrophiesToGallery::CopyResourceShortlistToPersistent(Completion onComplete) {
    StartRoutine(CopyResourceTextAssetToPersistent(ShortlistResourceFolder(), m_ShortlistTrophiesNames,
                                                   Store::ConstructFilePathShortlist(), std::move(onComplete)));
}

void SaveExampleTrophiesToGallery::CopyResourceTestbedToPersistent(Completion onComplete) {
    StartRoutine(CopyResourceTextAssetToPersistent(kTestbedResources, m_TestbedTrophiesNames,
                                                   Store::ConstructFilePathExampleTrophies(), std::move(onComplete)));
}

// Takes its arguments by value because the routine outlives the call that starts it; references to
// the caller's temporaries would dangle after the first wait.
Kiln::Routine SaveExampleTrophiesToGallery::CopyResourceTextAssetToPersistent(std::string resourceFolder, Names names,
                                                                              std::string targetFolder,
                                                                              Completion onComplete) {
    // Read once, before the first copy. Only names are compared, so an installed document is not
    // rewritten when the asset of the same name has other content.
    const Names installed = Store::GetExistingExampleFiles(targetFolder);
    for (const std::string& name : names) {
        // Skips the wait below as well, so installed documents cost no frame: with 40 names and 38
        // installed, the routine waits twice.
        if (Contains(installed, name)) continue;
        if (const auto document =
                Kiln::Files::ReadText(Kiln::Paths::Asset(resourceFolder + name + Store::kXMLExtension))) {
            static_cast<void>(Store::ExportXMLStringToExamples(*document, name,
                                                               targetFolder));  // a failure is logged; start-up goes on
        } else {
            Kiln::Log::Warning("Unable to load Resource: {}{}", resourceFolder, name);
        }
        co_await Kiln::NextFrame{};
    }
    // Reached even when some documents could not be read or written. The check is needed because
    // calling an empty std::function throws.
    if (onComplete) onComplete();
}

}  // namespace Tarvanic::Orivale::IO
