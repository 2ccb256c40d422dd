#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "designfiles/format/ImportErrors.h"
#include "engine/scene/Component.h"

namespace Kiln {
class Texture;
}

namespace Tarvanic::Orivale::Gallery {

/// Reads the cards' thumbnails, one file every few frames, and keeps them in a cache of the device tier's size.
class TrophyThumbnailImporter : public Kiln::Component {
public:
    struct ThumbnailData {
        void ForceDestroy(bool debug);

        /// Only after a successful import.
        std::shared_ptr<Kiln::Texture> m_Texture;
        IO::eImportErrors m_ImportResult = IO::eImportErrors::IncorrectFileFormat;
        std::string m_Name = "Unused";
        std::string m_Path;
        /// No card shows it, so it may be freed.
        bool m_Unused = false;
    };
    using PreviewCallback = std::function<void(const ThumbnailData&)>;

    /// Calls back at once from the cache, or else when the file has been read. Of several requests for a path that is
    /// still queued only the first is answered.
    void RequestPreviewImage(const std::string& path, PreviewCallback callback);
    /// Lets the cache free the thumbnail, or withdraws the request for it.
    void MarkPreviewImageUnused(std::string_view path);
    bool IsPathInQueuedPreviews(std::string_view path) const;
    /// Oldest first.
    const std::vector<ThumbnailData>& CachedPreviews() const { return m_CachedPreviews; }
    void DebugLogPreviews() const;

    /// The pixels across a card. Thumbnails are read no larger than that calls for; at 0, in full.
    int m_SufficientEdge = 0;
    bool m_DebugMode = false;

private:
    struct ImportFileInfo {
        std::string m_Path;
        PreviewCallback m_Callback;
    };

    void OnUpdate() override;
    void OnDestroy() override { CleanCachedPreviews(); }

    bool FindIndexOfImageInCachedPreviews(std::string_view path, std::size_t& index) const;
    bool FindIndexOfImageInQueuedPreviews(std::string_view path, std::size_t& index) const;
    bool FreeUpCachedPreview();
    void ImportPreview(const ImportFileInfo& request);
    void CleanCachedPreviews();

    std::vector<ThumbnailData> m_CachedPreviews;
    std::deque<ImportFileInfo> m_QueuedPreviews;
    int m_Counter = 5;  // frames until the next import
    int m_CachedPreviewsUsed = 0;
    std::size_t m_PreviewsInQueue = 0;  // as of the last turn to import
};

}  // namespace Tarvanic::Orivale::Gallery
