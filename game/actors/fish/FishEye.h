#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// The fish's eyes: resting eyes, or moving eyes that look at a target.
class FishEye : public engine::Behaviour {
public:
    void Fallow(engine::Transform* target);
    void StopFallow();
    engine::Transform* Target() const { return _target.Get(); }

    /// The moving eyes look at the target after the frame's updates.
    void LateUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_eyeMove", _eyeMove);
        v("_eyeStatic", _eyeStatic);
    }

private:
    void Show(bool moving);

    std::vector<engine::Ref<engine::Transform>> _eyeMove;
    std::vector<engine::Ref<engine::GameObject>> _eyeStatic;
    engine::Ref<engine::Transform> _target;
};
