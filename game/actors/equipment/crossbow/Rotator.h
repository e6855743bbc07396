#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

/// Turns a transform to set angles and back, for the scene's event bindings.
class Rotator : public engine::Behaviour {
public:
    /// To `RotateTo` over `Time` after `Delay`, locally when `IsLocal`, the shortest way.
    void Activate();
    /// Back to the angles it had at the first frame, locally.
    void Deactivate();

    void Start() override;

    float Time = 1;
    engine::Vector3 RotateTo;
    bool IsLocal = true;
    float Delay = 0;
    engine::Vector3 startRotate;

    template <class V>
    void Fields(V& v) {
        v("_transform", _transform);
        v("Time", Time);
        v("RotateTo", RotateTo);
        v("IsLocal", IsLocal);
        v("Delay", Delay);
    }

private:
    engine::Transform& Target() { return _transform ? *_transform.Get() : GetTransform(); }

    engine::Ref<engine::Transform> _transform;
};
