#pragma once

#include "engine/core/Behaviour.h"
#include "game/mechanisms/input/IClickable.h"
#include "game/mechanisms/input/IDraggable.h"

/// Swallows presses for both drivers: nothing behind it on the ray is clicked or dragged, and
/// its own body is pulled with a zero acceleration.
class ClickIgnoreCollider : public engine::Behaviour, public IClickable, public IDraggable {
public:
    void TryUpClick() override {}
    void TryDownClick() override {}
    bool IsRotate() override { return false; }
    float RotateSpeed() override { return 0; }
    bool TryStartDrag() override { return true; }
    void TryEndDrag() override {}
    bool TryDrag() override { return true; }
    float GetDraggableModifier() override { return 0; }
    engine::Vector3 GetDraggableOffset() override { return {}; }
    float GetMinimumDistanceMove() override { return 0; }
    engine::Rigidbody* GetRigidBody() override { return GetComponent<engine::Rigidbody>(); }
};
