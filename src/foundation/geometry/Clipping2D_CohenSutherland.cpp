#include "foundation/geometry/Clipping2D_CohenSutherland.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace TarvanicStudios::Collection::Mathematics::Geometry {
namespace {

using clipping = Clipping2D_CohenSutherland::clipping;
using enum clipping;

/// Each end crosses at most two sides, and one more pass sees the result.
constexpr int kMaxPasses = 5;

bool Overlap(clipping a, clipping b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

std::string FlagNames(clipping code) {
    std::string names;
    for (const auto& [flag, name] : {std::pair{LEFT, "LEFT"}, {RIGHT, "RIGHT"}, {BOTTOM, "BOTTOM"}, {TOP, "TOP"}}) {
        if (Overlap(code, flag)) names.append(names.empty() ? "" : ", ").append(name);
    }
    return names.empty() ? "INSIDE" : names;
}

}  // namespace

clipping Clipping2D_CohenSutherland::ComputeOutCode(double x, double y, int xmin, int xmax, int ymin, int ymax) {
    const clipping across = x < xmin ? LEFT : x > xmax ? RIGHT : INSIDE;
    const clipping upright = y < ymin ? BOTTOM : y > ymax ? TOP : INSIDE;
    return static_cast<clipping>(static_cast<int>(across) | static_cast<int>(upright));
}

Clipping2D_CohenSutherland::ClippedLine Clipping2D_CohenSutherland::CohenSutherlandLineClipAndDraw(double x0, double y0,
                                                                                                   double x1, double y1,
                                                                                                   int xmin, int xmax,
                                                                                                   int ymin, int ymax) {
    bool accepted = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const clipping code0 = ComputeOutCode(x0, y0, xmin, xmax, ymin, ymax);
        const clipping code1 = ComputeOutCode(x1, y1, xmin, xmax, ymin, ymax);
        Kiln::Log::Info("{}  {}", FlagNames(code0), FlagNames(code1));
        accepted = code0 == INSIDE && code1 == INSIDE;
        if (accepted || Overlap(code0, code1)) break;

        const bool movesFirst = code0 != INSIDE;
        const clipping outside = movesFirst ? code0 : code1;
        double x = 0, y = 0;
        if (Overlap(outside, TOP) || Overlap(outside, BOTTOM)) {
            y = Overlap(outside, TOP) ? ymax : ymin;
            x = x0 + (x1 - x0) * (y - y0) / (y1 - y0);
        } else {
            x = Overlap(outside, RIGHT) ? xmax : xmin;
            y = y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
        (movesFirst ? x0 : x1) = x;
        (movesFirst ? y0 : y1) = y;
    }
    Kiln::Log::Info("{}  {}  {}  {}  {}", accepted ? "True" : "False", x0, y0, x1, y1);
    return {accepted, x0, y0, x1, y1};
}

}  // namespace TarvanicStudios::Collection::Mathematics::Geometry
