#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"

class EffectPool;
class GameSceneFlameThrower;
class Mite;

/// The flame as a trigger box: it grows up to its full length, or toward the mites it holds,
/// burns them every frame, and sears the live mites round its tip.
class GameSceneFlameThrowerFireZone : public engine::Behaviour {
public:
    /// One frame of burning: the length moves toward its target.
    void Fire();
    /// One frame of dying down.
    void FireStop();
    /// The tip goes to the height of the last mite in the zone below the full length.
    void RefreshEndPosition();
    void OnDestroyEvent(Mite* mite);

    engine::BoxCollider* Collider() const { return _boxCollider.Get(); }
    engine::Transform* EndPoint() const { return _endPoint.Get(); }
    const engine::Vector3& ColliderSizes() const { return _colliderSize; }
    const std::vector<engine::Ref<Mite>>& Mites() const { return _mites; }

    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    template <class V>
    void Fields(V& v) {
        v("_flameTh", _flameTh);
        v("_boxCollider", _boxCollider);
        v("_endPoint", _endPoint);
        v("_aoeEffect", _aoeEffect);
        v("_sizeGrowSpeed", _sizeGrowSpeed);
        v("_aoeEffectCoolDown", _aoeEffectCoolDown);
        v("_aoeDistance", _aoeDistance);
        v("_colliderSize", _colliderSize);
        v("_colliderOffset", _colliderOffset);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Subscription {
        engine::Ref<Mite> Target;
        int Token = 0;
    };

    /// Sets the flame's length, kept within its full length; the box grows from the zone's start.
    void SetLength(float length);
    bool Holds(const Mite* mite) const;
    void Subscribe(Mite& mite);
    void Unsubscribe(Mite* mite);
    void Remove(Mite* mite);
    void HitTip();
    const engine::Material& BurnMaterial() const;

    engine::Ref<GameSceneFlameThrower> _flameTh;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<engine::Transform> _endPoint;
    engine::TemplateRef _aoeEffect;
    float _sizeGrowSpeed = 5;
    float _aoeEffectCoolDown = 0.5f;
    float _aoeDistance = 0.5f;
    engine::Vector3 _colliderSize{1.5f, 0, 20};
    engine::Vector3 _colliderOffset{1.5f, 0, 20};
    std::vector<engine::Ref<Mite>> _mites;
    float _aoeCoolDown = 0;
    engine::Ref<EffectPool> _aoePool;

    std::vector<Subscription> _subscriptions;
    std::vector<engine::Vector3> _burnPoints;
    std::vector<engine::Collider*> _overlaps;
};
