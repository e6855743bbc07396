#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/core/utils/Utils.h"

/// Follows a list of scene points with acceleration, one frame step at a time; the points are
/// read live. The pipe network carries its passengers with it.
class MovePath : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    void Init(float speed, Utils::UpdateType type, Callback onEnd);
    void StartMove(std::vector<engine::Ref<engine::Transform>> path);
    void SetDelay(float delay) { _delay = delay; }
    void SetUpdateAction(Callback call) { _onUpdate = std::move(call); }
    void SetStart(Callback call) { _onStart = std::move(call); }
    void SetEnd(Callback call) { _onEnd = std::move(call); }
    void SetAttach(engine::Transform* attach) { _attach.Reset(attach); }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void SetCurrentSpeed(float speed) { _currentSpeed = speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetMaxSpeed(float speed) { _speed = speed; }
    /// Full speed at once.
    void SetMaxSpeed() { _currentSpeed = _speed; }
    /// Where objects move 50 times faster within 2 units; none unless the scene sets one.
    void SetStartPoint(std::optional<engine::Vector3> point) { _startPos = point; }

    /// To the next point; false when there is none (the target stays the last point).
    bool Next();
    void MoveEnd();
    /// Ends the run early, once.
    void Complete();
    engine::Vector3 GetMoveDirection() const;
    float Speed() const { return _speed; }
    float CurrentSpeed() const { return _currentSpeed; }
    bool IsMoveEnd() const { return _moveEnd; }
    int Index() const { return _index; }

    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("_path", _path);
        v("_updateType", _updateType);
        v("_target", _target);
        v("_speed", _speed);
        v("_acceleration", _acceleration);
        v("_moveEnd", _moveEnd);
        v("_index", _index);
        v("_currentSpeed", _currentSpeed);
        v("_delay", _delay);
        v("_lastPosition", _lastPosition);
        v("_attach", _attach);
        v("_startPos", _startPos);
    }

private:
    static constexpr float BoostRadius = 2;
    static constexpr float Boost = 50;

    Callback _onEnd;
    Callback _onStart;
    Callback _onUpdate;
    std::vector<engine::Ref<engine::Transform>> _path;
    Utils::UpdateType _updateType = Utils::UpdateType::Update;
    engine::Ref<engine::Transform> _target;
    float _speed = 0;
    float _acceleration = 1;
    bool _moveEnd = false;
    int _index = 0;
    float _currentSpeed = 0;
    float _delay = 0;
    engine::Vector3 _lastPosition;
    engine::Ref<engine::Transform> _attach;
    std::optional<engine::Vector3> _startPos;
};
