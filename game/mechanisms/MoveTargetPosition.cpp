/*
 * Steps straight toward the target each frame, snaps onto it when the next step would pass it,
 * then fires the end callback.
 */
#include "game/mechanisms/MoveTargetPosition.h"

#include "engine/core/Time.h"

void MoveTargetPosition::Update() {
    if (_moveEnd) return;
    engine::Transform& own = GetTransform();
    const engine::Vector3 position = own.Position();
    const engine::Vector3 toward = _target - position;
    const float distance = toward.Magnitude();
    const float step = _speed * engine::Time::DeltaTime();
    if (distance >= 0.01f && distance >= step) {
        own.SetPosition(position + toward / distance * step);
        return;
    }
    if (distance >= 0.01f) own.SetPosition(_target);
    if (std::function<void()> end = std::move(_onEnd)) {
        // Emptied before the call, so the same callback cannot fire again on a later move.
        _onEnd = nullptr;
        end();
    }
    _moveEnd = true;
}
