/*
 * Walks an object through a list of points. StartMove stores the path and aims at its first point;
 * each Update then waits out the delay, fires the start callback once, speeds up and steps toward
 * the current target. Reaching a point moves on to the next, and after the last one MoveEnd calls
 * the end callback and halts the steps.
 */
#include "game/mechanisms/MovePath.h"

#include "engine/core/Time.h"

namespace {

engine::Vector3 Toward(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    const float length = d.Magnitude();
    // Points that nearly coincide give a zero vector instead of a division by almost zero.
    return length > 0.00001f ? d / length : engine::Vector3{};
}

}  // namespace

void MovePath::Init(float speed, Utils::UpdateType type, Callback onEnd) {
    _speed = speed;
    _updateType = type;
    _onEnd = std::move(onEnd);
}

void MovePath::StartMove(std::vector<engine::Ref<engine::Transform>> path) {
    _path = std::move(path);
    _currentSpeed = 0;
    // An empty path ends at once, so the end callback runs inside this call.
    if (_path.empty()) {
        MoveEnd();
        return;
    }
    _target = _path.front();
    _index = 0;
    _moveEnd = false;
}

bool MovePath::Next() {
    ++_index;
    // With three points, index 2 is the last; stepping to 3 returns false and leaves the target as
    // it was.
    if (_index > static_cast<int>(_path.size()) - 1) return false;
    _target = _path[static_cast<size_t>(_index)];
    return true;
}

void MovePath::MoveEnd() {
    if (Callback end = std::move(_onEnd)) {
        // A moved-from function has an unspecified state; clearing it ensures the callback runs
        // once.
        _onEnd = nullptr;
        end();
    }
    _moveEnd = true;
}

void MovePath::Complete() {
    if (!_moveEnd) MoveEnd();
}

engine::Vector3 MovePath::GetMoveDirection() const { return Toward(_lastPosition, GetTransform().Position()); }

void MovePath::Update() {
    if (_onUpdate) _onUpdate();
    if (_moveEnd) return;
    const float dt = engine::Time::DeltaTime();
    if (_delay > 0) {
        // A delay of 0.05 at 0.02 s a frame uses up three frames, and the move starts on the
        // fourth.
        _delay -= dt;
        return;
    }
    if (Callback start = std::move(_onStart)) {
        _onStart = nullptr;
        start();
    }
    engine::Transform* target = _target.Get();
    if (!target) return;
    engine::Transform& own = GetTransform();
    const engine::Vector3 position = own.Position();
    _lastPosition = position;
    const float k = _startPos && engine::Vector3::Distance(*_startPos, position) < BoostRadius ? Boost : 1;
    if (_currentSpeed < _speed) _currentSpeed += _acceleration * dt;
    const engine::Vector3 aim = target->Position();
    const engine::Vector3 step = Toward(position, aim) * (_currentSpeed * dt * k);
    const float distance = engine::Vector3::Distance(position, aim);
    // A step longer than the remaining distance would overshoot: at speed 20 and 0.02 s it is 0.4,
    // so from 0.3 away the object lands on the point.
    if (distance < 0.01f || distance < step.Magnitude()) {
        own.SetPosition(aim);
        if (!Next()) MoveEnd();
    } else {
        own.SetPosition(position + step);
    }
    if (engine::Transform* attach = _attach.Get()) attach->SetPosition(own.Position());
}
