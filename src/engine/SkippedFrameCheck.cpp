#include "engine/SkippedFrameCheck.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

namespace Kiln {
namespace {

/// Up to this much in a channel is rounding, not a change.
constexpr int kTolerance = 2;

int LargestDifference(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return 255;
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
    return largest;
}

}  // namespace

SkippedFrameCheck::SkippedFrameCheck(Report report) : m_Report(std::move(report)) {}

void SkippedFrameCheck::Drawn(bool changed) {
    Bitmap fresh = Graphics::ReadScreen();
    if (!changed && !m_LastDrawn.Empty()) Compare(fresh);
    m_LastDrawn = std::move(fresh);  // what the screen shows now
    m_Skipped = 0;
}

bool SkippedFrameCheck::ChecksSkipped() {
    ++m_Skipped;
    return (m_Skipped & (m_Skipped - 1)) == 0;
}

void SkippedFrameCheck::Compare() {
    if (!m_LastDrawn.Empty()) Compare(Graphics::ReadScreen());
}

void SkippedFrameCheck::Compare(const Bitmap& fresh) {
    if (fresh.rgba == m_LastDrawn.rgba) return;
    const int difference = LargestDifference(m_LastDrawn, fresh);
    if (difference <= kTolerance) return;
    m_Report({static_cast<uint64_t>(Time::FrameCount()), difference, m_LastDrawn, fresh});
    m_LastDrawn = fresh;  // one report for each change that was missed
}

}  // namespace Kiln
