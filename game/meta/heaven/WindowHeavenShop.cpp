/*
 * Builds the list of buildings for one place and pops it up at the height of that place.
 * InitWorldPos turns a scene position into a canvas one and hands over to Init, which clears the
 * old rows, creates new ones and announces each building as viewed. The place and position are
 * remembered, because a build event runs Init again with them to refresh the rows.
 */
#include "game/meta/heaven/WindowHeavenShop.h"

#include <vector>

#include "engine/tween/Tweens.h"
#include "game/core/utils/Utils.h"
#include "game/meta/heaven/WindowHeavenShopItem.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/widgets/BuildingViewEvents.h"

void WindowHeavenShop::Subscribe() {
    // Created once and shared: Init may run before Start and needs the subscriber for publishing.
    if (!_subscriber) _subscriber = std::make_unique<EventsSubscriber<WindowHeavenShop>>(this);
}

void WindowHeavenShop::Start() {
    Subscribe();
    // Kept while the window waits closed for reuse: every equip refreshes the rows.
    _subscriber->Subscribe(EventHandler<HeavenCreateBuildEvent>::Bind<&WindowHeavenShop::OnCreateBuild>(this));
}

void WindowHeavenShop::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
}

void WindowHeavenShop::Init(int place, const engine::Vector3& uiPosition) {
    _lastPos = uiPosition;
    _place = place;
    Subscribe();
    if (engine::Transform* root = _root.Get()) {
        // A refresh can come while the last pop is still playing, so that one is stopped before
        // the scale starts again from 0.8, overshoots to 1.2 and settles at 1.
        engine::Tweens::Kill(root);
        root->SetLocalScale({0.8f, 0.8f, 0});
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(*root, {1.2f, 1.2f, 1.2f}, 0.3f))
            .Append(engine::Tweens::Scale(*root, {1, 1, 1}, 0.3f))
            .SetTarget(root);
    }
    engine::Transform* container = _container.Get();
    if (!container) return;
    // The close button lives in the same container as the rows and must survive the clearing.
    const std::vector<engine::Transform*> keep{_closeButton.Get()};
    Utils::ClearChildObjects(*container, &keep);
    const Core::Profile::Player* player = ProfilerController::Current();
    const auto buildings =
        player ? player->Heaven.GetAvailableBuildBuilding(place) : std::vector<std::shared_ptr<Data::HeavenBuilding>>{};
    // Also reached with no profile, since the list is then empty.
    if (buildings.empty()) {
        Close();
        return;
    }
    for (const auto& building : buildings) {
        engine::GameObject* row = _itemPrefab.Path.empty() ? nullptr : engine::Instantiate(_itemPrefab.Path, container);
        if (auto* item = row ? row->GetComponent<WindowHeavenShopItem>() : nullptr) item->Init(building);
        _subscriber->Publish(HeavenViewBuildingEvent{building});
    }
    // The position is set in canvas space first, then read back locally to keep only the height: a
    // local result of (120, -40, 3) becomes (0, -40, 0), which centres the list sideways on its
    // parent.
    container->SetPosition(uiPosition);
    const engine::Vector3 local = container->LocalPosition();
    container->SetLocalPosition({0, local.y, 0});
}

void WindowHeavenShop::InitWorldPos(int place, const engine::Vector3& worldPosition) {
    const engine::Canvas* canvas = Canvas.Get();
    const engine::Vector3 onCanvas = canvas ? Utils::WorldToUISpace(*canvas, worldPosition) : worldPosition;
    if (engine::Transform* container = _container.Get()) container->SetPosition(onCanvas);
    _lastPos = onCanvas;
    Init(place, onCanvas);
}

engine::RectTransform* WindowHeavenShop::GetItem(int i) const {
    const engine::Transform* container = _container.Get();
    // Out of range is none rather than a fault.
    if (!container || i < 0 || i >= container->ChildCount()) return nullptr;
    // The index counts the close button too, so rows follow it; a child without a rectangle
    // transform also gives none.
    return dynamic_cast<engine::RectTransform*>(container->Children()[static_cast<size_t>(i)]);
}
