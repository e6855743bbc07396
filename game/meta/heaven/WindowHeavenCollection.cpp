#include "game/meta/heaven/WindowHeavenCollection.h"

#include "engine/core/GameObject.h"
#include "game/core/utils/Utils.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"

void WindowHeavenCollection::Init() {
    _list.clear();
    _listMade = true;
    engine::Transform* content = _contaner.Get();
    if (!content) return;
    Utils::ClearChildObjects(*content);
    const Core::Profile::Player* player = ProfilerController::Current();
    for (const auto& butterfly : Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly()) {
        engine::GameObject* obj = _itemPrefab.Path.empty() ? nullptr : engine::Instantiate(_itemPrefab.Path, content);
        auto* card = obj ? obj->GetComponent<WindowHeavenCollectionItem>() : nullptr;
        if (!card) continue;
        _list.emplace_back(card);
        card->Init(player ? player->Heaven.GetButterfly(butterfly->Id()) : nullptr, butterfly);
        card->_enableZoom = true;
    }
}

void WindowHeavenCollection::Update() {
    const engine::Transform* content = _contaner.Get();
    const engine::Transform* centre = content ? content->Parent() : nullptr;
    if (!_listMade || !centre) return;
    const engine::Vector3 middle = centre->Position();
    for (const auto& entry : _list)
        if (WindowHeavenCollectionItem* card = entry.Get();
            card && (card->GetTransform().Position() - middle).Magnitude() < RevealDistance)
            card->Seen();
}
