/*
 * Ties a fruit to the current player's record for its kind and dresses it from the skin named
 * there. Awake fetches the record, prepares the parts and subscribes to skin changes; Start then
 * applies the skin, and a skin event applies it again by the same UpdateSkin.
 */
#include "game/actors/Fruit.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/actors/FruitFace.h"
#include "game/actors/SkinOverlay.inl"
#include "game/core/Paths.h"
#include "game/profile/FruitsProgress.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"

namespace Fruit {

void Fruit::Awake() {
    if (Core::Profile::Player* player = ProfilerController::Current()) _data = player->FruitProgress.AddGetFruit(_type);
    for (FruitPart& part : _parts) part.Init();
    if (engine::MeshCollider* collider = _collider.Get()) collider->SetEnabled(false);
    _subscriber.Subscribe(EventHandler<EventFruitChangeSkinEvent>::Bind<&Fruit::OnChangeSkin>(this));
}

void Fruit::UpdateSkin() {
    const std::string skin = _data ? _data->Skin : std::string();
    // Without a record or a chosen skin the path stays empty, rather than naming the bare skins
    // folder.
    _skin = ApplySkinTemplate<FruitSkin>(*this, _skinContainer.Get(),
                                         skin.empty() ? std::string() : Paths::ResourcesPrefabsFruitsSkins + skin);
}

void Fruit::EnableSkin(bool enable) {
    if (engine::Transform* container = _skinContainer.Get()) container->GetGameObject().SetActive(enable);
}

void Fruit::SpawnParticle(const engine::Vector3& position, const engine::Vector3& direction) {
    if (!_deTouchedParticle.IsSet() || !engine::Assets::Exists(_deTouchedParticle.Path)) return;
    engine::GameObject* effect =
        engine::Instantiate(_deTouchedParticle.Path, position, engine::Quaternion::Identity(), &GetTransform());
    if (!effect) return;
    engine::Transform& transform = effect->GetTransform();
    transform.SetPosition(position);
    Utils::RotateZ(transform, position + direction);
    engine::Destroy(effect, 5);
    // The half turn runs from 1 s to 1.5 s, well within the 5 s the effect lives.
    engine::Tweens::Rotate(transform, {0, 0, -180}, 0.5f).SetDelay(1);
}

}  // namespace Fruit
