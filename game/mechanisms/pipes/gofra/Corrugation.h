#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A bellows look stretched between this object and `Attach`: it turns toward it, follows it
/// and scales its length with the distance.
class Corrugation : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::GameObject> Attach;
    engine::Ref<engine::GameObject> Fallow;
    engine::Ref<engine::Transform> ScaleTransform;
    engine::Ref<engine::Transform> RotateTransform;
    float Dif = 0;
    float DifNormal = 0;
    float Offset = 0;
    float OffsetSize = 0;

    template <class V>
    void Fields(V& v) {
        v("Attach", Attach);
        v("Fallow", Fallow);
        v("ScaleTransform", ScaleTransform);
        v("RotateTransform", RotateTransform);
        v("Dif", Dif);
        v("DifNormal", DifNormal);
        v("Offset", Offset);
        v("OffsetSize", OffsetSize);
    }
};
