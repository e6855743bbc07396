#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "game/actors/FruitSkin.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/profile/data/FruitsType.h"

namespace Core::Profile {
class Fruit;
}
class FruitFace;
struct EventFruitChangeSkinEvent;

namespace Fruit {

/// The fruit of a level: it wears the skin the player chose for its kind, shows a face and
/// throws a small effect where a worm leaves it.
class Fruit : public engine::Behaviour {
public:
    FruitsType Type() const { return _type; }
    engine::Transform* Center() const { return _center.Get(); }
    engine::MeshCollider* Collider() const { return _collider.Get(); }
    ::FruitFace* FruitFace() const { return _face.Get(); }
    std::vector<FruitPart>& Parts() { return _parts; }
    FruitSkin* Skin() const { return _skin.Get(); }
    engine::Transform* SkinContainer() const { return _skinContainer.Get(); }
    const std::shared_ptr<Core::Profile::Fruit>& Data() const { return _data; }

    /// The detach effect at `position`, its up axis along `direction`, gone after 5 s.
    void SpawnParticle(const engine::Vector3& position, const engine::Vector3& direction);
    void EnableSkin(bool enable);
    void UpdateSkin();

    template <class V>
    void Fields(V& v) {
        v("_deTouchedParticle", _deTouchedParticle);
        v("_type", _type);
        v("_skinContainer", _skinContainer);
        v("_center", _center);
        v("_collider", _collider);
        v("_face", _face);
        v("_parts", _parts);
    }

protected:
    void Awake() override;
    void Start() override { UpdateSkin(); }
    void OnDestroy() override { _subscriber.Destroy(); }

private:
    void OnChangeSkin(const EventFruitChangeSkinEvent&) { UpdateSkin(); }

    engine::TemplateRef _deTouchedParticle;
    FruitsType _type{};
    engine::Ref<engine::Transform> _skinContainer;
    engine::Ref<engine::Transform> _center;
    engine::Ref<engine::MeshCollider> _collider;
    engine::Ref<::FruitFace> _face;
    std::vector<FruitPart> _parts;
    std::shared_ptr<Core::Profile::Fruit> _data;
    engine::Ref<FruitSkin> _skin;
    EventsSubscriber<Fruit> _subscriber{this};
};

}  // namespace Fruit
