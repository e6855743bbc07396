/*
 * Steers a fish by setting its rigidbody's velocity outright and turning its transform a little on
 * each call. Both kinds of Move share the base's helpers: they take a direction to their target,
 * scale it by the settings' speed and then turn toward the target. The patrol swaps its point for
 * a new one once it is near enough, while the chase keeps the target given at construction.
 * Missing settings count as zero speed and zero thresholds.
 */
#include "game/actors/fish/FishMovement.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "game/actors/fish/FishPatrolPoints.h"

using engine::Vector3;

FishMovement::FishMovement(std::shared_ptr<FishSettings> settings, engine::Rigidbody* rigidbody)
    : _settings(std::move(settings)), _rigidbody(rigidbody) {}

// Expects a unit direction, since its length scales the speed: at a move speed of 3, (0.6, 0.8, 0)
// gives (1.8, 2.4, 0).
void FishMovement::HoldDirectionVelocity(const Vector3& direction) {
    if (engine::Rigidbody* body = Body()) body->SetVelocity(direction * MoveSpeed());
}

void FishMovement::HoldVelocity() {
    if (engine::Rigidbody* body = Body()) body->SetVelocity(body->GetTransform().Right() * MoveSpeed());
}

void FishMovement::StopMove() {
    if (engine::Rigidbody* body = Body()) body->SetVelocity(Vector3::Zero());
}

// A target one unit right and one up gives 45 degrees, one straight to the left 180. Without a
// body the heading is measured from the world origin.
float FishMovement::HeadingTo(const engine::Transform& target) const {
    const Vector3 from = Body() ? Body()->Position() : Vector3::Zero();
    const Vector3 to = target.Position();
    return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg;
}

void FishMovement::Rotate(const engine::Transform& target) {
    if (engine::Rigidbody* body = Body())
        body->SetRotation(engine::Quaternion::AngleAxis(HeadingTo(target), Vector3::Forward()));
}

void FishMovement::RotateToTarget(const engine::Transform& target) {
    engine::Rigidbody* body = Body();
    if (!body) return;
    const float speed = _settings ? _settings->RotationSpeed() : 0.0f;
    const engine::Quaternion goal = engine::Quaternion::AngleAxis(HeadingTo(target), Vector3::Up());
    engine::Transform& fish = body->GetTransform();
    // With a speed of 5 and a step of 0.02 s each call covers a tenth of the remaining turn, so
    // the fish turns more slowly as it nears the goal.
    fish.SetRotation(engine::Quaternion::Slerp(fish.Rotation(), goal, speed * engine::Time::FixedDeltaTime()));
}

float FishMovement::GetDistance(const engine::Transform& target) const {
    const Vector3 from = Body() ? Body()->Position() : Vector3::Zero();
    const Vector3 to = target.Position();
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The comparison is strict, so a threshold of 0 is never met, even on top of the target.
bool FishMovement::IsMinDistanceToTarget(const engine::Transform& target) const {
    return GetDistance(target) < (_settings ? _settings->MinDistanceToTarget() : 0.0f);
}

float FishMovement::GetAngle(const engine::Transform& target) const {
    const Vector3 a = target.Position();
    const Vector3 b = Body() ? Body()->Position() : Vector3::Zero();
    if (a.Magnitude() * b.Magnitude() < 1e-15f) return 0;
    return Vector3::Angle(a, b);
}

bool FishMovement::IsMinRotateToTarget(const engine::Transform& target) const {
    return GetAngle(target) < (_settings ? _settings->MinRotateToTarget() : 0.0f);
}

FishPassiveMovement::FishPassiveMovement(std::shared_ptr<FishSettings> settings, engine::Rigidbody* rigidbody,
                                         FishPatrolPoints* patrolPoints)
    : FishMovement(std::move(settings), rigidbody), _fishPatrolPoints(patrolPoints) {
    if (patrolPoints && patrolPoints->HasPoints()) _target = patrolPoints->GetNextPoint();
}

void FishPassiveMovement::Move() {
    engine::Rigidbody* body = Body();
    if (!body) return;
    FishPatrolPoints* points = _fishPatrolPoints.Get();
    if (_target && points && IsMinDistanceToTarget(*_target)) _target = points->GetNextPoint();
    engine::Transform* point = _target.Get();
    // The body would keep the velocity of an earlier step, so having no point must stop it
    // explicitly.
    if (!point) {
        StopMove();
        return;
    }
    const Vector3 toPoint = point->Position() - body->Position();
    // Dividing by the length makes a unit direction; the guard avoids dividing by almost zero when
    // the fish sits on the point.
    HoldDirectionVelocity(toPoint.Magnitude() > 0.00001f ? toPoint / toPoint.Magnitude() : Vector3::Zero());
    RotateToTarget(*point);
}

FishAggressiveMovement::FishAggressiveMovement(std::shared_ptr<FishSettings> settings, engine::Rigidbody* rigidbody,
                                               engine::Transform* target)
    : FishMovement(std::move(settings), rigidbody), _target(target) {}

void FishAggressiveMovement::Move() {
    engine::Rigidbody* body = Body();
    engine::Transform* prey = _target.Get();
    if (!body || !prey) return;
    HoldDirectionVelocity((prey->Position() - body->Position()).Normalized());
    RotateToTarget(*prey);
}
