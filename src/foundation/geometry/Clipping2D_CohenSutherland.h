#pragma once

namespace TarvanicStudios::Collection::Mathematics::Geometry {

/// Clips line segments to a rectangle.
class Clipping2D_CohenSutherland {
public:
    /// The sides of the rectangle that a point lies beyond.
    enum class clipping { INSIDE = 0, LEFT = 1, RIGHT = 2, BOTTOM = 4, TOP = 8 };

    struct ClippedLine {
        bool accepted = false;  ///< Whether any of the segment is inside; the ends mean nothing otherwise.
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    static clipping ComputeOutCode(double x, double y, int xmin, int xmax, int ymin, int ymax);
    /// Logs every pass and the result.
    static ClippedLine CohenSutherlandLineClipAndDraw(double x0, double y0, double x1, double y1, int xmin, int xmax,
                                                      int ymin, int ymax);
};

}  // namespace TarvanicStudios::Collection::Mathematics::Geometry
