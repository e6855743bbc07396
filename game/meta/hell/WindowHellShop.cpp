/*
 * Shows the single building on offer for one build place as a row in a small pop-up. Initialize
 * pops the window in, rebuilds the row and announces the offer on the event bus. A press on the
 * row comes back through OnClickBuy.
 */
#include "game/meta/hell/WindowHellShop.h"

#include "engine/tween/Tweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/utils/Utils.h"
#include "game/meta/hell/HellOffer.h"
#include "game/meta/hell/HellPurchase.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/widgets/BuildingViewEvents.h"

void WindowHellShop::Initialize(int buildPlaceType, const engine::Vector3& placePosition) {
    if (engine::Transform* root = _root.Get()) {
        // A pop still running from an earlier call would fight the new one over the scale.
        engine::Tweens::Kill(root);
        root->SetLocalScale({0.8f, 0.8f, 0});
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(*root, 1.2f, 0.3f))
            .Append(engine::Tweens::Scale(*root, 1.0f, 0.3f))
            .SetTarget(root);
        const engine::Vector3 at = root->Position();
        // Only the height follows the build place; x and z stay as they were.
        root->SetPosition({at.x, placePosition.y, at.z});
    }
    engine::Transform* content = _content.Get();
    // Old rows go before the new one is added, since GetItem hands out the first child.
    if (content) Utils::ClearChildObjectsImmidiately(*content);
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    const HellOffer offer = HellOffer::For(player->Hell, buildPlaceType);
    if (offer.Building && content && !_itemPrefab.Path.empty()) {
        engine::GameObject* obj = engine::Instantiate(_itemPrefab.Path, content);
        if (auto* row = obj ? obj->GetComponent<WindowHellShopItem>() : nullptr) {
            // The row keeps this callback, so it holds a Ref and checks it at the press instead of
            // capturing the bare pointer.
            const engine::Ref<WindowHellShop> self(this);
            row->Init(offer.Building, [self](WindowHellShopItem& item, const std::shared_ptr<Data::HellBuilding>& b) {
                if (WindowHellShop* shop = self.Get()) shop->OnClickBuy(item, b);
            });
        }
        if (EventManager* bus = Manager<EventManager>::Instance()) bus->Publish(HellViewBuildEvent{offer.Building});
    }
    // The offer alone decides this, so a missing row template does not by itself close the window.
    if (offer.IsEmpty) Close();
}

void WindowHellShop::OnClickBuy(WindowHellShopItem&, const std::shared_ptr<Data::HellBuilding>& building) {
    // A purchase that does not go through leaves the shop open.
    if (BuyHellBuilding(building)) Close();
}

engine::RectTransform* WindowHellShop::GetItem(int) const {
    const engine::Transform* content = _content.Get();
    if (!content || content->ChildCount() == 0) return nullptr;
    return dynamic_cast<engine::RectTransform*>(content->Children().front());
}
