/*
 * Holds the centre point of an empty place and plays a default animation whenever the object is
 * enabled.
 */
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// The placeholder standing on an empty hell build place; the building card looks at it.
class PreviewBuilding : public engine::Behaviour {
public:
    engine::Transform* Center() const { return _center.Get(); }
    void SetCenter(engine::Transform* center) { _center.Reset(center); }

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
        v("_defaultAnimationName", _defaultAnimationName);
        // Listed as `Center`, without the underscore, so this field's name differs from the
        // member's, unlike the two above.
        v("Center", _center);
    }

    void OnEnable() override {
        // Without an animator or an animation name nothing is played.
        if (engine::Animator* animator = _animator.Get(); animator && !_defaultAnimationName.empty())
            animator->Play(_defaultAnimationName);
    }

private:
    engine::Ref<engine::Animator> _animator;
    std::string _defaultAnimationName;
    engine::Ref<engine::Transform> _center;
};
