#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderState;
struct Simulation;
}  // namespace physics_detail

/// A shape the simulation and the queries see. Without a Rigidbody on its object or a parent
/// it is static (moving its transform still places it). Disabling it drops its contacts
/// silently; enabling it again reports enters for what it overlaps.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// The shared material, or null for the settings' default material.
    const std::shared_ptr<PhysicMaterial>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    /// The material in force (the default one when none is set).
    const PhysicMaterial& Material() const;

    /// The Rigidbody this collider moves with, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    /// The world-space box around the shape.
    Bounds GetBounds() const;
    /// The point of the shape nearest to `position` (the position itself when inside).
    Vector3 ClosestPoint(const Vector3& position) const;

    /// The shape's centre in its transform's local space.
    virtual Vector3 ShapeCenter() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("isTrigger", _isTrigger);
        v("material", _material);
    }

protected:
    /// Subtypes call it when their shape changes.
    void ShapeChanged();
    /// A sphere's new radius for a static collider or trigger, set on its shape as it stands
    /// (no rebuild, so a zone resized every frame allocates nothing); false when the shape has to
    /// be rebuilt instead.
    bool ResizeSphereInPlace(float radius);

private:
    friend class PhysicsWorld;
    friend struct physics_detail::ColliderState;
    friend struct physics_detail::Simulation;

    bool _isTrigger = false;
    std::shared_ptr<PhysicMaterial> _material;
    physics_detail::ColliderState* _state = nullptr;
};

}  // namespace engine
