#pragma once

#include <cstdint>
#include <functional>

#include "engine/platform/Bitmap.h"

namespace Kiln {

/// Guards the decision of what to draw, for tests: a frame drawn although nothing changed since the last drawn one,
/// or drawn afresh only to be checked where the loop would have drawn less or nothing, must look like the last drawn
/// one. A difference is a stale picture that a user would have seen.
class SkippedFrameCheck {
public:
    struct Mismatch {
        uint64_t frame;
        /// Of any channel of any pixel, from 0 to 255.
        int largestDifference;
        Bitmap lastDrawn;
        Bitmap fresh;
    };
    using Report = std::function<void(const Mismatch&)>;
    explicit SkippedFrameCheck(Report report);

    /// Whether a frame shows something new: its canvases or overlay were `painted` anew, or something asked for a
    /// frame since the last drawn one.
    static bool Changed(bool painted, uint64_t requests) { return painted || requests > 0; }
    /// After a frame is drawn and before it is shown. It is compared when nothing had changed since the last drawn one,
    /// and kept as the picture on screen.
    void Drawn(bool changed);
    /// Whether to draw a frame that is skipped, to compare it. Drawing each would cost too much, and a missed change
    /// stays on screen until the next drawn frame, so the first, second, fourth, eighth and so on after a drawn one
    /// are.
    bool ChecksSkipped();
    /// After a frame is drawn afresh only to be compared.
    void Compare();

private:
    void Compare(const Bitmap& fresh);

    Report m_Report;
    Bitmap m_LastDrawn;
    uint64_t m_Skipped = 0;  ///< Since the last drawn frame
};

}  // namespace Kiln
