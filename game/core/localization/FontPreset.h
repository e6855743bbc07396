#pragma once

#include "engine/core/math/Color.h"
#include "engine/ui/Text.h"
#include "game/core/DataAsset.h"

/// A font material of a language: how its glyphs are drawn (plain or outlined, and the outline).
class FontPreset : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Gives `text` this look; the text names the preset's asset as its font material.
    void ApplyTo(engine::Text& text) const {
        text.SetFontMaterial(AssetPath());
        text.SetLook(_look);
        text.SetOutlineColor(_outlineColor);
        text.SetOutlineWidth(_outlineWidth);
    }

    template <class V>
    void Fields(V& v) {
        v("_look", _look);
        v("_outlineColor", _outlineColor);
        v("_outlineWidth", _outlineWidth);
    }

private:
    engine::TextLook _look = engine::TextLook::Normal;
    engine::Color _outlineColor = engine::Color::Black();
    float _outlineWidth = 1.0f;
};
