/*
 * Delivers thumbnails by path, from a cache where it can and otherwise through a queue. OnUpdate
 * takes at most one request from the front at a time, with a set number of frames between
 * attempts, and imports it if the cache has room or an unused entry can be dropped. Users ask with
 * RequestPreviewImage and give back with MarkPreviewImageUnused; what is given back stays cached
 * until its place is needed. A path is in the queue or in the cache, not in both, because a
 * request is queued only when neither holds it.
 */
#include "designfiles/gallery/TrophyThumbnailImporter.h"

#include <algorithm>
#include <filesystem>

#include "designfiles/transfer/TrophyDesignImport.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "foundation/text/Text.h"
#include "foundation/text/XMLInfo.h"
#include "settings/CustomSettings.h"

namespace Tarvanic::Orivale::Gallery {
namespace {

using IO::eImportErrors;
using IO::TrophyDesignImport;
using TarvanicStudios::Features::ApplicationSettings::CustomSettings;
using ThumbnailData = TrophyThumbnailImporter::ThumbnailData;
namespace Text = TarvanicStudios::Core::Text;

std::string FileName(std::string_view path) {
    return std::filesystem::path{path}.filename();
}

const char* Presence(bool isThere) {
    return isThere ? "Not Null" : "null";
}

template <class Entries>
bool FindPath(const Entries& entries, std::string_view path, std::size_t& index) {
    // A linear search by path. Without a match the index becomes the number of entries, so it may
    // be used only when the result is true.
    const auto found = std::ranges::find(entries, path, &Entries::value_type::m_Path);
    index = static_cast<std::size_t>(found - entries.begin());
    return found != entries.end();
}

// The kind of file chooses the reader, which fills in the name and texture of `data`. A file that
// cannot be read gives FileException, and one of another kind IncorrectFileFormat.
eImportErrors ReadPreview(ThumbnailData& data, int edge) {
    const TrophyDesignImport::FileKind kind = TrophyDesignImport::KindOfFile(data.m_Path);
    if (kind == TrophyDesignImport::FileKind::XML) {
        const auto text = IO::XMLInfo::ReadDocument(data.m_Path);
        return text ? TrophyDesignImport::ImportTrophyPreviewXML(data.m_Path, *text, data.m_Name, data.m_Texture, edge)
                    : eImportErrors::FileException;
    }
    if (kind == TrophyDesignImport::FileKind::OBZ) {
        const auto bytes = Kiln::Files::Read(data.m_Path);
        return bytes
                   ? TrophyDesignImport::ImportTrophyPreviewOBZ(data.m_Path, *bytes, data.m_Name, data.m_Texture, edge)
                   : eImportErrors::FileException;
    }
    return eImportErrors::IncorrectFileFormat;
}

}  // namespace

void TrophyThumbnailImporter::ThumbnailData::ForceDestroy(bool debug) {
    if (debug) {
        Kiln::Log::Warning(
            "*** Destroy ThumbnailData Texture: Name: {} Result: {}  Unused: {}  Texture: {}\n Path: {} ", m_Name,
            ToString(m_ImportResult), Text::Of(m_Unused), Presence(m_Texture != nullptr), FileName(m_Path));
    }
    m_Texture.reset();
}

// The callback runs inside this call for a cached preview, and later, from OnUpdate, for a queued
// one. For a path that is already waiting, the first callback stays and the new one is dropped.
void TrophyThumbnailImporter::RequestPreviewImage(const std::string& path, PreviewCallback callback) {
    std::size_t index = 0;
    if (FindIndexOfImageInCachedPreviews(path, index)) {
        if (m_DebugMode) {
            Kiln::Log::Info("RequestPreviewImage: Found In cache: Return Data: {}  Index: {} Callback: {} ",
                            FileName(path), index, Presence(callback != nullptr));
        }
        // Without a callback nobody receives the texture, so the entry is not marked as used.
        if (!callback) return;
        // Keeps FreeUpCachedPreview from dropping the entry while it is shown.
        m_CachedPreviews[index].m_Unused = false;
        ++m_CachedPreviewsUsed;
        callback(m_CachedPreviews[index]);
    } else if (FindIndexOfImageInQueuedPreviews(path, index)) {
        if (!m_DebugMode) return;
        Kiln::Log::Info("RequestPreviewImage: Found In Queue: Do Nothing: {}  Index: {}", FileName(path), index);
    } else {
        if (m_DebugMode) Kiln::Log::Info("RequestPreviewImage: Adding Request to Queue: {}", FileName(path));
        m_QueuedPreviews.push_back({path, std::move(callback)});
    }
}

void TrophyThumbnailImporter::MarkPreviewImageUnused(std::string_view path) {
    std::size_t index = 0;
    const auto report = [&](std::string_view what) {
        if (m_DebugMode) Kiln::Log::Info("MarkPreviewImageUnused: {}: {}  Index: {}", what, FileName(path), index);
    };
    if (FindIndexOfImageInCachedPreviews(path, index)) {
        // The earlier state is looked at, so marking twice lowers the count once. That happens
        // when a file is deleted: the gallery marks it, and its card may do so again on its way
        // out.
        const bool wasUnused = std::exchange(m_CachedPreviews[index].m_Unused, true);
        if (!wasUnused) --m_CachedPreviewsUsed;
        report(wasUnused ? "Found In cache: ** Already Marked as Unused" : "Found In cache: Mark Unused");
    }
    if (FindIndexOfImageInQueuedPreviews(path, index)) {
        report("Found In Queue: Remove it");
        // The callback goes with the request and will not run.
        m_QueuedPreviews.erase(m_QueuedPreviews.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool TrophyThumbnailImporter::IsPathInQueuedPreviews(std::string_view path) const {
    std::size_t index = 0;
    return FindIndexOfImageInQueuedPreviews(path, index);
}

bool TrophyThumbnailImporter::FindIndexOfImageInCachedPreviews(std::string_view path, std::size_t& index) const {
    return FindPath(m_CachedPreviews, path, index);
}

bool TrophyThumbnailImporter::FindIndexOfImageInQueuedPreviews(std::string_view path, std::size_t& index) const {
    return FindPath(m_QueuedPreviews, path, index);
}

void TrophyThumbnailImporter::OnUpdate() {
    // Stands before the early return below, so that the key also works in frames that only wait.
    if (Kiln::Input::WasKeyPressed(Kiln::Key::L)) DebugLogPreviews();
    if (!m_QueuedPreviews.empty()) {
        if (m_Counter > 0) {
            // Counts only while something is queued. A delay of 2 gives one attempt, two frames of
            // waiting and the next attempt in the third.
            --m_Counter;
            return;
        }
        m_Counter = CustomSettings::Settings().ThumbnailImporterFrameDelay;
        const int capacity = CustomSettings::Settings().CapGalleryMaxPreviewCache;
        // If every entry is in use nothing is freed, and the request stays at the front for
        // another attempt after the delay.
        if (std::ssize(m_CachedPreviews) >= capacity) FreeUpCachedPreview();
        if (std::ssize(m_CachedPreviews) < capacity) {
            const ImportFileInfo request = std::move(m_QueuedPreviews.front());
            // Taken off before the import, because the callback runs inside ImportPreview and may
            // look at the queue or change it.
            m_QueuedPreviews.pop_front();
            ImportPreview(request);
        }
    }
    m_PreviewsInQueue = m_QueuedPreviews.size();
}

bool TrophyThumbnailImporter::FreeUpCachedPreview() {
    // New entries go to the back, so the first unused one is the earliest imported, even if
    // another has gone unused for longer.
    const auto oldest = std::ranges::find_if(m_CachedPreviews, &ThumbnailData::m_Unused);
    if (oldest == m_CachedPreviews.end()) return false;
    oldest->ForceDestroy(m_DebugMode);
    m_CachedPreviews.erase(oldest);
    return true;
}

void TrophyThumbnailImporter::ImportPreview(const ImportFileInfo& request) {
    // The result starts as the one for a missing file and is replaced only if the file is there.
    ThumbnailData data{.m_ImportResult = eImportErrors::FilePathDoesNotExist, .m_Path = request.m_Path};
    if (Kiln::Files::IsFile(data.m_Path)) {
        data.m_ImportResult = ReadPreview(data, m_SufficientEdge);
        if (data.m_ImportResult == eImportErrors::Success) {
            // Only successes are cached, so a request for a file that failed reads it again. The
            // cache gets a copy, and the callback below is given the local data, which no change
            // to the cache can touch.
            m_CachedPreviews.push_back(data);
            ++m_CachedPreviewsUsed;
        } else if (data.m_ImportResult != eImportErrors::MissingThumbnail) {
            Kiln::Log::Warning("PopulateGallery: Preview Import Failed ({})\n{}", ToString(data.m_ImportResult),
                               FileName(data.m_Path));
        }
    }
    // Runs after failures too, even for a missing file; the card needs it to stop its loading icon
    // and show the right one.
    if (request.m_Callback) request.m_Callback(data);
}

void TrophyThumbnailImporter::CleanCachedPreviews() {
    for (ThumbnailData& data : m_CachedPreviews) data.ForceDestroy(m_DebugMode);
    m_CachedPreviews.clear();
}

// Sets the running count of used previews beside one counted from the entries, so that the two can
// be compared.
void TrophyThumbnailImporter::DebugLogPreviews() const {
    std::string report =
        fmt::format("CachedPreviews: Count: {}  Used: {}\n", m_CachedPreviews.size(), m_CachedPreviewsUsed);
    for (const ThumbnailData& data : m_CachedPreviews) {
        report += fmt::format("PATH: {} TEXTURE: {}  UNUSED: {}  RESULT: {}\n", FileName(data.m_Path),
                              data.m_Texture->m_Name, Text::Of(data.m_Unused), ToString(data.m_ImportResult));
    }
    report += fmt::format("CachedPreviews: Actually Used: {}\n\nQueuedPreviews: Count: {} Queued: {}\n",
                          std::ranges::count(m_CachedPreviews, false, &ThumbnailData::m_Unused),
                          m_QueuedPreviews.size(), m_PreviewsInQueue);
    for (const ImportFileInfo& request : m_QueuedPreviews)
        report += fmt::format("PATH: {}\n", FileName(request.m_Path));
    Kiln::Log::Info("{}", report);
}

}  // namespace Tarvanic::Orivale::Gallery
