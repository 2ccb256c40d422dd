/*
 * Keeps a number that starts at the given maximum, falls with each successful take and rises with
 * each return.
 */
#pragma once

#include "engine/core/Log.h"

namespace Tarvanic::Orivale::Gallery {

/// Counts the thumbnail textures that are free.
class TrophyGalleryIndexPool {
public:
    explicit TrophyGalleryIndexPool(int maxCount) : m_TexturePoolList(maxCount) {}
    // A copy would count the same textures a second time.
    TrophyGalleryIndexPool(const TrophyGalleryIndexPool&) = delete;
    TrophyGalleryIndexPool& operator=(const TrophyGalleryIndexPool&) = delete;
    ~TrophyGalleryIndexPool() { Kiln::Log::Info("GalleryTexturePool: Destructor: {}", m_TexturePoolList); }

    int GetAvailableTexturecount() const { return m_TexturePoolList; }

    // With a maximum of 2, two calls succeed and the third returns false without changing the
    // count, until a texture is returned.
    bool GetTextureFromPool() {
        if (m_TexturePoolList <= 0) return false;
        Kiln::Log::Info("GetTextureFromPool: {}", --m_TexturePoolList);
        return true;
    }
    void ReturnTextureToPool() { Kiln::Log::Info("ReturnTextureToPool: {}", ++m_TexturePoolList); }

private:
    int m_TexturePoolList;
};

}  // namespace Tarvanic::Orivale::Gallery
