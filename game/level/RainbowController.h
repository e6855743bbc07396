#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

/// Makes a rainbow in front of the main camera; bound in the scene.
class RainbowController : public engine::Behaviour {
public:
    void Execute();

    template <class V>
    void Fields(V& v) {
        v("_position", _position);
        v("_rainbowPrefab", _rainbowPrefab);
    }

private:
    engine::Vector3 _position;
    engine::TemplateRef _rainbowPrefab;
};
