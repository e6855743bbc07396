#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along local x (direction 0), y (1) or z (2); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 ShapeCenter() const override { return _center; }
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    void SetDirection(int direction);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", _center);
        v("radius", _radius);
        v("height", _height);
        v("direction", _direction);
    }

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace engine
