#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math/Color.h"

namespace engine {

/// Colours along [0, 1] through keys sorted by time, blended straight between them and flat
/// beyond the ends; white without keys.
struct Gradient {
    struct Key {
        float time = 0;
        Color color = Color::White();

        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("color", color);
        }
    };

    std::vector<Key> keys;

    Color Evaluate(float time) const {
        if (keys.empty()) return Color::White();
        if (time <= keys.front().time) return keys.front().color;
        if (time >= keys.back().time) return keys.back().color;
        const auto after =
            std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
        const Key& b = *after;
        const Key& a = *(after - 1);
        const float span = b.time - a.time;
        return span <= 0 ? b.color : Color::LerpUnclamped(a.color, b.color, (time - a.time) / span);
    }

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
    }
};

}  // namespace engine
