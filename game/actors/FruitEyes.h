#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

/// Eyes that look toward the player's finger while it is held down.
class FruitEyes : public engine::Behaviour {
public:
    struct Eye {
        engine::Ref<engine::Transform> EyeObj;
        float MaxRange = 0;
        engine::Vector3 StartPos;

        template <class V>
        void Fields(V& v) {
            v("EyeObj", EyeObj);
            v("MaxRange", MaxRange);
        }
    };

    /// Moves every eye toward a world point, each within its range, keeping its own z.
    void LookAt(const engine::Vector3& point);

    template <class V>
    void Fields(V& v) {
        v("_eyeList", _eyeList);
    }

protected:
    void Start() override;

public:
    void LateUpdate() override;

private:
    std::vector<Eye> _eyeList;
};
