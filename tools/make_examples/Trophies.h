#pragma once

#include <span>

#include "Sculptor.h"

namespace Examples {

/// In the order of the finish index.
enum class Finish { Gold, Silver, Bronze, Steel, Porcelain };

struct Trophy {
    const char* name;
    Finish finish;
    void (*build)(Sculptor&);
};

/// In the order in which the gallery shows them.
std::span<const Trophy> GalleryTrophies();
std::span<const Trophy> FinalistTrophies();

/// Calls `action` with 0, 1 / count and so on.
inline void EachShare(int count, const std::function<void(float)>& action) {
    for (int i = 0; i < count; ++i) action(static_cast<float>(i) / static_cast<float>(count));
}

}  // namespace Examples
