#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Tarvanic::Orivale::IO {

/// Keeps the gallery's example and shortlist folders in line with the designs that ship with the app.
class SaveExampleTrophiesToGallery : public Kiln::Component {
public:
    using Completion = std::function<void()>;

    /// The asset folder that holds the shortlist.
    std::string m_ShortlistYear = "Shortlist_2019";
    /// Names of documents, without extension.
    std::vector<std::string> m_GalleryTrophiesNames;
    std::vector<std::string> m_TestbedTrophiesNames;
    std::vector<std::string> m_ShortlistTrophiesNames;

    /// Fills the three lists with the documents that are found among the assets.
    void ListShippedDesigns();

    /// Deletes the installed documents that are no longer listed.
    void DeleteOldTrophyFiles() const;
    static void DeletePersistentExamples();

    /// Each copies its missing documents, one a frame. With none missing, `onComplete` is called at once.
    void CopyResourceExamplesToPersistent(Completion onComplete = {});
    void CopyResourceShortlistToPersistent(Completion onComplete = {});
    void CopyResourceTestbedToPersistent(Completion onComplete = {});

private:
    static Kiln::Routine CopyResourceTextAssetToPersistent(std::string resourceFolder, std::vector<std::string> names,
                                                           std::string targetFolder, Completion onComplete);
    std::string ShortlistResourceFolder() const;
};

}  // namespace Tarvanic::Orivale::IO
