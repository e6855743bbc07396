/*
 * Eases the camera towards the target's x and y after the frame's updates, keeping its own z.
 */
#include "game/minigames/snake/SnakeCamera.h"

#include "engine/core/Time.h"
#include "engine/core/math/Vector2.h"

void SnakeCamera::LateUpdate() {
    const engine::Transform* target = _target.Get();
    if (!target) return;
    engine::Transform& self = GetTransform();
    const engine::Vector3 position = self.Position();
    const engine::Vector3 aim = target->Position();
    const engine::Vector3 goal(aim.x, aim.y, position.z);
    const float planar = engine::Vector2(goal.x - position.x, goal.y - position.y).Magnitude();
    // With `_speed` 3, a gap of 10 and a 0.02 s frame, the step is 0.2.
    const float limit = engine::Time::DeltaTime() * planar * _speed / 3;
    self.SetPosition(engine::Vector3::MoveTowards(position, goal, limit));
}
