#pragma once

#include "engine/physics/CenteredCollider.h"

namespace engine {

/// A capsule along local x (direction 0), y (1) or z (2); `height` includes both caps.
class CapsuleCollider : public CenteredCollider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int direction);

    template <class V>
    void Fields(V& v) {
        CenteredCollider::Fields(v);
        v("radius", _radius);
        v("height", _height);
        v("direction", _direction);
    }

private:
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace engine
