#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "designfiles/gallery/TrophyGalleryCard.h"
#include "support/DesignerApp.h"

/// The app, with one small design made in the designer that a test can put into the gallery under many names.
class GalleryApp : public DesignerApp {
public:
    using Card = Tarvanic::Orivale::Gallery::TrophyGalleryCard;

    explicit GalleryApp(Kiln::Device device = Kiln::Device::Desktop(), Kiln::Vector2Int size = {800, 500});

    /// Writes a file among the user's designs, dated before all earlier ones: the design, unless `bytes` are given.
    std::filesystem::path AddFile(const std::string& name, const std::vector<std::uint8_t>& bytes = {});
    /// Named "0.obz" and so on.
    void AddDesigns(int count);
    /// Loads a gallery scene, the device's unless one is named, and waits for its first grid.
    void OpenGallery(std::string sceneName = {});

    /// Those of the pages on screen, in order.
    static std::vector<Card*> Cards();

private:
    std::vector<std::uint8_t> m_Design;
    int m_FileCount = 0;
};
