/*
 * Keeps keys sorted by time and interpolates smoothly between them. Both the insertion and the
 * evaluation find their place by binary search, so they rely on that order. Distinct times keep
 * the divisions by time spans from being by zero.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cassert>

namespace Kiln {

int Curve::AddKey(float time, float value) {
    const auto next = std::ranges::lower_bound(m_Keys, time, {}, &Key::time);
    if (next != m_Keys.end() && next->time == time) return -1;
    const auto added = m_Keys.insert(next, {time, value});
    return static_cast<int>(added - m_Keys.begin());
}

void Curve::RemoveKey(int index) {
    assert(index >= 0 && index < std::ssize(m_Keys));
    m_Keys.erase(m_Keys.begin() + index);
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    // The first key strictly later than the time, so a time exactly on a key starts a segment
    // there with t = 0.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin()) return m_Keys.front().value;
    if (next == m_Keys.end()) return m_Keys.back().value;

    // The cubic Hermite segment between the two keys.
    const auto index = static_cast<std::size_t>(next - m_Keys.begin());
    const Key& from = m_Keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // How far the end slopes depart from the straight line. With keys (0, 0), (1, 1), (2, 0) and
    // time 0.5, bend is 0.5 and the result 0.625.
    const float bend = (Slope(index - 1) * span - rise) * (1 - t) - (Slope(index) * span - rise) * t;
    return from.value + rise * t + bend * t * (1 - t);
}

// The slope of the line through both neighbours, or through the key and its one neighbour at an
// end. It needs at least two keys, which Evaluate has made sure of.
float Curve::Slope(std::size_t index) const {
    const Key& before = m_Keys[index > 0 ? index - 1 : index];
    const Key& after = m_Keys[std::min(index + 1, m_Keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}

}  // namespace Kiln
