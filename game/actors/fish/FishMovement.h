#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/fish/FishSettings.h"

class FishPatrolPoints;

/// How a fish steers in water; the fish owns one and replaces it whole when it changes mind.
class FishMovement {
public:
    FishMovement(std::shared_ptr<FishSettings> settings, engine::Rigidbody* rigidbody);
    virtual ~FishMovement() = default;

    /// One physics step of steering.
    virtual void Move() = 0;
    /// Turns the fish part of the way (its turning speed times the step) about y toward the
    /// target's direction in the level plane.
    virtual void RotateToTarget(const engine::Transform& target);

    void HoldDirectionVelocity(const engine::Vector3& direction);
    /// Along the body's right axis.
    void HoldVelocity();
    void StopMove();
    /// Faces the target at once: a turn about z.
    void Rotate(const engine::Transform& target);

    /// Distance in the level plane.
    float GetDistance(const engine::Transform& target) const;
    bool IsMinDistanceToTarget(const engine::Transform& target) const;
    /// The angle between the target's and the body's positions seen from the world origin; 0
    /// when either is (near) the origin.
    float GetAngle(const engine::Transform& target) const;
    bool IsMinRotateToTarget(const engine::Transform& target) const;

protected:
    /// Degrees of the target's direction from the body in the level plane.
    float HeadingTo(const engine::Transform& target) const;
    engine::Rigidbody* Body() const { return _rigidbody.Get(); }
    float MoveSpeed() const { return _settings ? _settings->MoveSpeed() : 0.0f; }

    std::shared_ptr<FishSettings> _settings;
    engine::Ref<engine::Rigidbody> _rigidbody;
};

/// Patrols its water: to a patrol point, then to the next one on the other side.
class FishPassiveMovement : public FishMovement {
public:
    FishPassiveMovement(std::shared_ptr<FishSettings> settings, engine::Rigidbody* rigidbody,
                        FishPatrolPoints* patrolPoints);
    void Move() override;
    engine::Transform* Target() const { return _target.Get(); }

private:
    engine::Ref<FishPatrolPoints> _fishPatrolPoints;
    engine::Ref<engine::Transform> _target;
    [[maybe_unused]] bool _reversing = false;
};

/// Chases its prey.
class FishAggressiveMovement : public FishMovement {
public:
    FishAggressiveMovement(std::shared_ptr<FishSettings> settings, engine::Rigidbody* rigidbody,
                           engine::Transform* target);
    void Move() override;
    engine::Transform* Target() const { return _target.Get(); }

private:
    [[maybe_unused]] float _attackDistance = 0.5f;
    engine::Ref<engine::Transform> _target;
};
