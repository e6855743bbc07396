#pragma once

#include <string>

#include "engine/core/math/Color.h"

/// A kind of container of the daily hunt: what a mite in it is worth and how its label looks.
struct LevelDailyMiteHuntContainerKind {
    float Multiplier() const { return _multiplier; }
    const engine::Color& Color() const { return _color; }
    const std::string& FontMaterial() const { return _fontMaterial; }

    float _multiplier = 1;
    engine::Color _color = engine::Color::White();
    /// The label text's material asset path.
    std::string _fontMaterial;

    template <class V>
    void Fields(V& v) {
        v("_multiplier", _multiplier);
        v("_color", _color);
        v("_fontMaterial", _fontMaterial);
    }
};
