#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/DragHandlerV2.h"

/// Keeps a dragged body from turning about z, and frees that turn once the drag ends. The
/// range, speed and pointer offset it records are kept for authoring.
class DragRotation : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Takes the drag handler on its own object when none is set.
    void ValidateInEditor();

    void OnDragStart();
    void OnDragEnd();
    void LimitRotationAngle(float& angle) const;
    engine::Vector3 GetMouseWorldPosition() const;

    template <class V>
    void Fields(V& v) {
        v("_drag", _drag);
        v("_rotateDistance", _rotateDistance);
        v("_rotateSpeed", _rotateSpeed);
        v("_minZAngle", _minZAngle);
        v("_maxZAngle", _maxZAngle);
    }

    engine::Vector3 Dir;

private:
    engine::Ref<DragHandlerV2> _drag;
    float _rotateDistance = 0.5f;
    float _rotateSpeed = 4;
    float _minZAngle = -360;
    float _maxZAngle = 360;
    bool _enable = true;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Quaternion _startRotation;
    float _maxZAngleCurrent = 0;
    float _minZAngleCurrent = 0;
    engine::Vector3 _clickPos, _offset, mouseOffset;
    float mouseZCoord = 0;
    int _startToken = 0, _endToken = 0;
};
