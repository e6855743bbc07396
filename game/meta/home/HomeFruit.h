#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/meta/home/HomeWorm.h"

/// A fruit of the home screen, made from its template: its face and the worms idling in it.
class HomeFruit : public engine::Behaviour {
public:
    const std::vector<engine::Ref<HomeWorm>>& Worm() const { return _worms; }
    engine::Animator* Face() const { return _face.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_face", _face);
        v("_worms", _worms);
    }

private:
    engine::Ref<engine::Animator> _face;
    std::vector<engine::Ref<HomeWorm>> _worms;
};
