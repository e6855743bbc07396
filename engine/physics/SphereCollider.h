/*
 * A sphere collider whose radius is kept unscaled; Fields visits it after the base class's fields.
 */
#pragma once

#include "engine/physics/CenteredCollider.h"

namespace engine {

class SphereCollider : public CenteredCollider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    template <class V>
    void Fields(V& v) {
        CenteredCollider::Fields(v);
        v("radius", _radius);
    }

private:
    float _radius = 0.5f;
};

}  // namespace engine
