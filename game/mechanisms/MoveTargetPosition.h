/*
 * Holds the state of a move to a single point: Init sets the speed and end callback, StartMove
 * sets the point and lets Update run until arrival.
 */
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "game/core/utils/Utils.h"

/// Moves to one point at constant speed, then calls its end callback once.
class MoveTargetPosition : public engine::Behaviour {
public:
    void Init(float speed, Utils::UpdateType type, std::function<void()> onEnd) {
        _speed = speed;
        _updateType = type;
        _onEnd = std::move(onEnd);
    }
    // Can be called again to redirect a running move or begin another. Arrival uses up the end
    // callback, so a further move needs a new one from Init or SetEnd to report its end.
    void StartMove(engine::Vector3 point) {
        _target = point;
        _moveEnd = false;
    }
    void SetSpeed(float speed) { _speed = speed; }
    void SetEnd(std::function<void()> onEnd) { _onEnd = std::move(onEnd); }
    bool IsMoveEnd() const { return _moveEnd; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_updateType", _updateType);
        v("_target", _target);
        v("_speed", _speed);
        v("_moveEnd", _moveEnd);
    }

private:
    std::function<void()> _onEnd;
    Utils::UpdateType _updateType = Utils::UpdateType::Update;
    engine::Vector3 _target;
    float _speed = 0;
    bool _moveEnd = false;
};
