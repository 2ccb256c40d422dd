#pragma once

#include <string>

namespace Kiln {
class ScrollView;
}
namespace Tarvanic::Orivale::Gallery {
class TrophyGallery;
}

namespace Orivale::App {

/// Fills a scroll view with the cards of a folder's designs, which can be opened but not changed.
Tarvanic::Orivale::Gallery::TrophyGallery& BuildDesignGrid(Kiln::ScrollView& view, std::string folder);

}  // namespace Orivale::App
