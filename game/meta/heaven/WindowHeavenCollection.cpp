#include "game/meta/heaven/WindowHeavenCollection.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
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
    if (!_listMade) return;
    for (const auto& entry : _list)
        if (WindowHeavenCollectionItem* card = entry.Get(); card && IsAtMiddle(*card)) card->Seen();
}

namespace {
/// The lowest and highest world y of a rectangle.
std::pair<float, float> WorldSpanY(const engine::Transform& transform) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform);
    if (!rect) return {transform.Position().y, transform.Position().y};
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return {std::min(corners[0].y, corners[2].y), std::max(corners[0].y, corners[2].y)};
}
}  // namespace

bool WindowHeavenCollection::IsAtMiddle(const WindowHeavenCollectionItem& card) const {
    // The list scrolls up and down without settling on a card, so a card counts as brought to
    // the middle once the line through the view's centre crosses it, whatever the screen's size.
    const engine::Transform* content = _contaner.Get();
    const engine::Transform* view = content ? content->Parent() : nullptr;
    if (!view) return false;
    const auto [viewLow, viewHigh] = WorldSpanY(*view);
    const float middle = (viewLow + viewHigh) / 2;
    const auto [low, high] = WorldSpanY(card.GetTransform());
    return low <= middle && middle <= high;
}