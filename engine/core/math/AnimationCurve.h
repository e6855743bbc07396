#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// A curve through keys sorted by time, straight between them and flat beyond the ends; 0
/// without keys.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;

        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("value", value);
        }
    };

    std::vector<Key> keys;

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
        return AnimationCurve{{{timeStart, valueStart}, {timeEnd, valueEnd}}};
    }

    /// A NaN time reads as the start. Keys out of time order (which readers sort) never lead
    /// outside the keys.
    float Evaluate(float time) const {
        if (keys.empty()) return 0;
        if (!(time > keys.front().time)) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        const auto after =
            std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
        if (after == keys.end()) return keys.back().value;
        if (after == keys.begin()) return keys.front().value;
        const Key& b = *after;
        const Key& a = *(after - 1);
        const float span = b.time - a.time;
        return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
    }

    bool IsSorted() const {
        return std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    }
    /// Puts the keys in time order; keys of equal time keep their order.
    void Sort() {
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
    }
};

}  // namespace engine
