/*
 * Declares a behaviour that ties two physics materials to two crossbow events, with its references
 * and materials exposed through Fields.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"

class Crossbow;

/// The arrow's surface: the flight's material, and another while it is reeled in.
class CrossbowArrowCollisionView : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_crossbow", _crossbow);
        v("_arrowCollider", _arrowCollider);
        v("_movePhysicsMaterial", _movePhysicsMaterial);
        v("_pullingPhysicsMaterial", _pullingPhysicsMaterial);
    }

private:
    void Use(const std::shared_ptr<engine::PhysicMaterial>& material);

    // Crossbow is just forward declared here; the source file includes its definition before
    // calling through this reference.
    engine::Ref<Crossbow> _crossbow;
    engine::Ref<engine::Collider> _arrowCollider;
    std::shared_ptr<engine::PhysicMaterial> _movePhysicsMaterial;
    std::shared_ptr<engine::PhysicMaterial> _pullingPhysicsMaterial;
    // Registrations made in OnEnable and handed back in OnDisable; they are runtime state, so
    // Fields leaves them out.
    int _pullingToken = 0, _resetToken = 0;
};
