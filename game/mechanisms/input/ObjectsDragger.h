#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/mechanisms/input/IDraggable.h"
#include "game/mechanisms/input/PointerHits.h"

/// Pulls the nearest accepting draggable under the pointer toward it, by an acceleration each
/// physics step while the pointer is held.
class ObjectsDragger : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void TryStartDrag();
    void Drag();
    void ResetDrag();
    /// The pointer at the screen depth the drag started at, in world space.
    engine::Vector3 GetMouseWorldPosition() const;

    const DraggableObjectData& Dragged() const { return _draggableObjectData; }
    /// The acceleration given in the last step.
    const engine::Vector3& Direction() const { return _direction; }

    template <class V>
    void Fields(V& v) {
        v("_speed", _speed);
    }

private:
    float _speed = 15;
    engine::Ref<engine::Camera> _gameCamera;
    DraggableObjectData _draggableObjectData;
    engine::Vector3 _direction;
    engine::Vector3 mouseOffset;
    float mouseZCoord = 0;
    PointerHits _hits;
};
