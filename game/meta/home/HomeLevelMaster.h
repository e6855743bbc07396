#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

/// The master of the scene "Home": opens the home window over the home screen.
class HomeLevelMaster : public engine::Behaviour {
public:
    /// The home backdrop; a seasonal widget may swap its sprite.
    engine::Ref<engine::SpriteRenderer> Background;

    template <class V>
    void Fields(V& v) {
        v("Background", Background);
    }

    void Start() override;
};
