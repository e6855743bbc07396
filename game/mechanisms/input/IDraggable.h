#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

/// A level object the scene's dragger pulls toward the pointer.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    /// Whether the dragger also turns the body toward its motion.
    virtual bool IsRotate() = 0;
    /// Blend rate of that turn, per second.
    virtual float RotateSpeed() = 0;
    /// Asked on a press; true means the object accepts and has begun its drag.
    virtual bool TryStartDrag() = 0;
    /// The drag ends: the pointer was released or the object refused to go on.
    virtual void TryEndDrag() = 0;
    /// Asked every physics step while held; false ends the drag.
    virtual bool TryDrag() = 0;
    /// Multiplier of the dragger's pulling acceleration.
    virtual float GetDraggableModifier() = 0;
    /// Added to the pointer's world position to form the target.
    virtual engine::Vector3 GetDraggableOffset() = 0;
    /// Planar distance below which the body is held still instead of pulled.
    virtual float GetMinimumDistanceMove() = 0;
    virtual engine::Rigidbody* GetRigidBody() = 0;
};

/// The drag under way; no body means nothing is dragged.
struct DraggableObjectData {
    engine::Ref<IDraggable> DraggableInterface;
    engine::Ref<engine::Rigidbody> DraggableObject;
};
