#pragma once

#include <span>
#include <vector>

namespace Kiln {

/// A smooth function of time through a list of keys. Before the first key and after the last it is constant.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Returns the key's index, or -1 when there is a key at that time already.
    int AddKey(float time, float value);
    void RemoveKey(int index);
    std::span<const Key> Keys() const { return m_Keys; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float Slope(std::size_t index) const;

    std::vector<Key> m_Keys;
};

}  // namespace Kiln
