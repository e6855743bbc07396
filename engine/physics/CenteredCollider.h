#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A collider of a primitive shape placed at `center` in its transform's local space.
class CenteredCollider : public Collider {
public:
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 ShapeCenter() const override { return _center; }

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", _center);
    }

private:
    Vector3 _center;
};

}  // namespace engine
