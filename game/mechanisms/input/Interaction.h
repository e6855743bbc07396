#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/input/LayerType.h"

/// A contact sensor standing for `Owner`: a trigger volume that lists the sensors it overlaps.
/// Contacts are symmetric: both sides list each other and announce it once, whichever the
/// physics reports first (that side announces second).
class Interaction : public engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Takes the trigger from its own object; an assigned body becomes a kinematic,
    /// gravity-free, fully frozen one.
    void ValidateInEditor();

    /// The contacts, first pruned (without callbacks) of destroyed ones and disabled volumes.
    const std::vector<engine::Ref<Interaction>>& Interactions();
    /// True while its trigger volume is enabled.
    bool IsEnable() const;
    /// False empties the list at once without any callbacks on either side.
    void SetEnable(bool state);

    /// The partner's side of a contact start and end.
    void Entered(Interaction* other);
    void Quite(Interaction* other);
    void OnInteract(Interaction* other);
    void OnStopInteract(Interaction* other);

    engine::GameObject* Owner() const { return _owner.Get(); }
    void SetOwner(engine::GameObject* owner) { _owner.Reset(owner); }
    engine::Collider* GetCollider() const { return _collider.Get(); }

    engine::CallbackList<Interaction*> OnCollisionEnterEvent;
    engine::CallbackList<Interaction*> OnCollisionExitEvent;

    template <class V>
    void Fields(V& v) {
        v("_layerType", _layerType);
        v("_rigid", _rigid);
        v("_collider", _collider);
        v("_enable", _enable);
        v("Owner", _owner);
    }

private:
    bool Lists(const Interaction* other) const;

    LayerType _layerType = LayerType::InteractionLayer;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::Collider> _collider;
    bool _enable = true;
    engine::Ref<engine::GameObject> _owner;
    std::vector<engine::Ref<Interaction>> _interaction;
};
