/*
 * A centred box collider, one unit along each axis by default, that passes its base's fields to a
 * visitor before its own size.
 */
#pragma once

#include "engine/physics/CenteredCollider.h"

namespace engine {

class BoxCollider : public CenteredCollider {
public:
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

    template <class V>
    void Fields(V& v) {
        CenteredCollider::Fields(v);
        v("size", _size);
    }

private:
    Vector3 _size = Vector3::One();
};

}  // namespace engine
