#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/windows/WindowFade.h"

/// The screen that covers every scene load: a fade image and a spinner that keeps turning
/// clockwise in real time, also while the game is paused.
class WindowLoading : public WindowFade {
public:
    template <class V>
    void Fields(V& v) {
        WindowFade::Fields(v);
        v("_rotate", _rotate);
        v("_speed", _speed);
    }

    void Update() override;

private:
    engine::Ref<engine::Transform> _rotate;
    /// Degrees per real second.
    float _speed = 180;
};
