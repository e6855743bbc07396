#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 ShapeCenter() const override { return _center; }
    float radius() const { return _radius; }
    void SetRadius(float radius);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", _center);
        v("radius", _radius);
    }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
