#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    Vector3 ShapeCenter() const override { return _center; }
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& size);

    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v("center", _center);
        v("size", _size);
    }

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
};

}  // namespace engine
