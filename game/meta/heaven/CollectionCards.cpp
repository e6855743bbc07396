/*
 * Fills a window's container with one butterfly card and later plays that card's exit. PutCard
 * must come first, because FlyOffCard looks for the card as the container's first child and stops
 * after the sound when there is none.
 */
#include "game/meta/heaven/CollectionCards.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/utils/Utils.h"
#include "game/meta/heaven/WindowHeavenCollectionItem.h"
#include "game/profile/Heaven.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"

WindowHeavenCollectionItem* CollectionCardWindow::PutCard(const std::shared_ptr<Core::Profile::Butterfly>& butterfly) {
    engine::Transform* container = _container.Get();
    if (!container || !butterfly || _collectionPrefab.Path.empty()) return nullptr;
    Utils::ClearChildObjects(*container);
    engine::GameObject* obj = engine::Instantiate(_collectionPrefab.Path, container);
    auto* item = obj ? obj->GetComponent<WindowHeavenCollectionItem>() : nullptr;
    if (!item) return nullptr;
    // The card gets the player's own record, looked up by id, which may be another object than the
    // one passed in; without a player it gets no record, only the static data.
    const Core::Profile::Player* player = ProfilerController::Current();
    const auto& id = butterfly->Static ? butterfly->Static->Id() : std::string();
    item->Init(player ? player->Heaven.GetButterfly(id) : nullptr, butterfly->Static);
    return item;
}

void CollectionCardWindow::FlyOffCard() {
    engine::Transform* container = _container.Get();
    engine::Transform* effect = _effect.Get();
    if (AudioManager* audio = Manager<AudioManager>::Instance())
        audio->PlayOneShotRandom({"heaven_choir_1", "heaven_choir_2", "heaven_choir_3"});
    if (!container || container->ChildCount() == 0) return;
    auto* card = container->Children().front()->GetGameObject().GetComponent<WindowHeavenCollectionItem>();
    if (!card) return;
    card->Release();
    if (!effect) return;
    effect->GetGameObject().SetActive(true);
    // A burst still running is ended first, so that two sequences never drive the same scale.
    engine::Tweens::Kill(effect);
    effect->SetLocalScale(engine::Vector3::One());
    // The flash grows from 1 to 20 and shrinks to 15, then hides after 0.6 seconds; the callback
    // holds a reference because the effect may be gone by then.
    const engine::Ref<engine::Transform> held(effect);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(*effect, 20.0f, 0.3f))
        .Append(engine::Tweens::Scale(*effect, 15.0f, 0.3f))
        .AppendCallback([held] {
            if (engine::Transform* t = held.Get()) t->GetGameObject().SetActive(false);
        })
        .SetTarget(effect);
}
