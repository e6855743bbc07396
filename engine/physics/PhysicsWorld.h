#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
namespace physics_detail {
class MovedTransforms;
struct Simulation;
}  // namespace physics_detail

/// The world's rigid-body simulation. Each fixed step: moved transforms are pushed into the
/// simulation (a moved transform teleports its body, kinematic bodies sweep to theirs), the
/// simulation advances once by the step, drag and freeze flags are applied, dynamic bodies'
/// poses are written back to their transforms and the touching pairs are collected. Contacts
/// are then dispatched as enter, stay and exit by comparing the pairs with the last step's.
/// A pair whose sides both sleep (a static shape always does; triggers never do) hears no stays
/// and does not exit while they sleep; from the step a side wakes in it hears stays again, or
/// its exit if it no longer touches.
class PhysicsWorld : public FrameSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    void Run(FramePhase phase, float step) override {
        if (phase == FramePhase::Simulation) SimulatePhysics(step);
        else DispatchContacts();
    }
    void SimulatePhysics(float step);
    /// Sends every component of both objects (and of each body's object) its callbacks. A
    /// callback may destroy or disable anything: every partner is checked again after each call.
    void DispatchContacts();
    void OnWorldClearing() override;

    const PhysicsSettings& Settings() const { return _settings; }
    Vector3 Gravity() const { return _settings.gravity; }
    void SetGravity(const Vector3& gravity);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const { return _settings.GetIgnoreLayerCollision(a, b); }

    // Queries (see Physics).
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggers triggers, RaycastHit& hit);
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                   QueryTriggers triggers, std::vector<RaycastHit>& hits);
    void OverlapSphere(const Vector3& center, float radius, int layerMask, QueryTriggers triggers,
                       std::vector<Collider*>& out);
    void OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation, int layerMask,
                    QueryTriggers triggers, std::vector<Collider*>& out);

    /// Brings the simulation up to date with added, changed and moved components now.
    void SyncTransforms();

    /// Number of touching pairs after the last dispatch (collisions and triggers), asleep or not.
    int PairCount() const;

    // Component entry points.
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Joint& joint);
    void Unregister(Joint& joint);
    void MarkChanged(Rigidbody& body);
    void MarkChanged(Collider& collider);
    void MarkChanged(Joint& joint);

    physics_detail::Simulation& Sim();

private:
    PhysicsSettings _settings;
    /// Outlives every simulation of the world: its objects' transforms report to it.
    std::unique_ptr<physics_detail::MovedTransforms> _moved;
    std::unique_ptr<physics_detail::Simulation> _sim;
};

}  // namespace engine
