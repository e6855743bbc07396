#pragma once

#include <vector>

#include "engine/core/math/Vector2.h"
#include "game/core/DataAsset.h"

/// The cross-section of a tube: a closed ring of 2D points, the last repeating the first.
class RopeSection : public DataAsset {
public:
    using DataAsset::DataAsset;
    std::vector<engine::Vector2> vertices;

    int Segments() const { return static_cast<int>(vertices.size()) - 1; }
    /// s + 1 points around the unit circle; nothing for s below 0.
    void CirclePreset(int segments);
    /// A section without vertices becomes an eight-sided circle.
    void OnLoaded() {
        if (vertices.empty()) CirclePreset(8);
    }

    template <class V>
    void Fields(V& v) {
        v("vertices", vertices);
    }
};
