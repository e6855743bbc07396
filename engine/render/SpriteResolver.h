#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {

/// Picks its object's sprite-renderer sprite by category and label from the nearest
/// SpriteLibrary among its object and parents; an unknown label leaves the sprite as it is.
class SpriteResolver : public Behaviour {
public:
    const std::string& Category() const { return _category; }
    const std::string& Label() const { return _label; }
    void SetCategoryAndLabel(std::string category, std::string label);
    /// True when the library had the label and the renderer took its sprite.
    bool ResolveSpriteToSpriteRenderer();

    template <class V>
    void Fields(V& v) {
        v("_category", _category);
        v("_label", _label);
    }

protected:
    void Awake() override { ResolveSpriteToSpriteRenderer(); }

private:
    std::string _category;
    std::string _label;
};

}  // namespace engine
