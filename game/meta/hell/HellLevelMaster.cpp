/*
 * Runs the hell scene. Awake subscribes to the building events and snaps to the first circle;
 * Start places the owned buildings, plans the gold butterflies and opens the hell window with this
 * object as its master. After that, building events replace or clear views through the area, while
 * Update catches, drags and releases one butterfly at a time. Spawning, catching and hiding share
 * `_butterflyList`, whose order decides which butterflies belong to the visible six.
 */
#include "game/meta/hell/HellLevelMaster.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/ButterflyCatch.h"
#include "game/meta/heaven/SceneCircles.h"
#include "game/meta/hell/WindowHell.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileClock.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/services/Services.h"
#include "game/ui/widgets/NotificationController.h"

namespace {

WindowManager* Windows() { return Manager<WindowManager>::Instance(); }

WindowHell* OpenHellWindow() {
    const WindowManager* windows = Windows();
    return windows ? windows->Get<WindowHell>() : nullptr;
}

constexpr const char* GoldButterflyCall = "InvokeLateSetGoldButterfly";

}  // namespace

void HellLevelMaster::Awake() {
    _subscriber = std::make_unique<EventsSubscriber<HellLevelMaster>>(this);
    _subscriber->Subscribe(EventHandler<HellCreateBuildEvent>::Bind<&HellLevelMaster::OnBuild>(this));
    _subscriber->Subscribe(EventHandler<HellRemoveBuildEvent>::Bind<&HellLevelMaster::OnRemove>(this));
    _subscriber->Subscribe(EventHandler<HellBuildCompleteEvent>::Bind<&HellLevelMaster::OnBuildCompleted>(this));
    ShowCircle(0, true);
}

void HellLevelMaster::Start() {
    IGameRoot* root = Provided<IGameRoot>::Instance();
    try {
        Core::Profile::Player* player = ProfilerController::Current();
        // Works on a copy of the list, so a change to the profile's buildings while views are made
        // cannot upset the loop.
        if (player && _buildingArea)
            for (const auto& building : std::vector(player->Hell.Buildings)) _buildingArea->Place(building);
        if (NotificationController* notifications = NotificationController::Find())
            if (const auto badge = notifications->GetNotification(NotificationType::Hell)) badge->SetView();
        PlanGoldButterflies();
    } catch (const std::exception& error) {
        // Logged and not passed on, so that the window below still opens after a failure in
        // placing or planning.
        engine::Log::Error(error.what());
    }
    if (WindowManager* windows = Windows())
        if (WindowHell* window = windows->TryShow<WindowHell>()) window->Init(this);
    if (root) root->Services().AudioAdsService().ShowHell();
}

// Waits out the pause saved at an earlier catch, even one from a previous visit. With 1000 stored
// and 970 now the delay is 30 seconds; with nothing stored the default 0 lies in the past and the
// butterflies come at once.
void HellLevelMaster::PlanGoldButterflies() {
    const long long stored = PrefsHelper::LoadDefault<long long>(PrefsType::HellButterflyGoldTimer, 0);
    const long long now = Core::Profile::NowUnixSeconds();
    const float delay = now > stored ? 0.0f : static_cast<float>(stored - now);
    Invoke(GoldButterflyCall, delay, [this] { InvokeLateSetGoldButterfly(); });
}

void HellLevelMaster::OnDestroy() {
    // Without an event manager the application is quitting, and the cleanup below is left out.
    if (!Manager<EventManager>::IsExist()) return;
    if (_subscriber) _subscriber->Destroy();
    for (const auto& circle : _circles)
        if (engine::GameObject* obj = circle.Get()) engine::Tweens::Kill(&obj->GetTransform());
    CancelInvoke(GoldButterflyCall);
}

void HellLevelMaster::InvokeLateSetGoldButterfly() {
    std::vector<std::shared_ptr<Core::Profile::Butterfly>> funny;
    if (const Core::Profile::Player* player = ProfilerController::Current())
        for (const auto& butterfly : player->Heaven.Butterfly)
            if (butterfly && butterfly->Static && butterfly->Static->Category() == ButterflyCategory::Funny)
                funny.push_back(butterfly);
    if (!funny.empty()) {
        Utils::ShuffleList(funny);
        // The callbacks hold a Ref and test it, because a butterfly may call after the master is
        // gone.
        const engine::Ref<HellLevelMaster> self(this);
        for (const auto& butterfly : funny) {
            engine::GameObject* obj =
                engine::Instantiate(butterfly->Static->Prefab3D().Path, _butterflyContainer.Get());
            auto* view = obj ? obj->GetComponent<HeavenButterflySpriteRender>() : nullptr;
            if (!view) continue;
            const float depth = _butterflyContainer ? _butterflyContainer->Position().z : 0.0f;
            obj->GetTransform().SetPosition({static_cast<float>(engine::Random::Range(-5, 5)),
                                             static_cast<float>(engine::Random::Range(-10, 10)), depth});
            // The view is not in the list yet, so the size is its own index: 0 to 5 start visible,
            // and the seventh butterfly, at index 6, starts hidden.
            obj->SetActive(static_cast<int>(_butterflyList.size()) < VisibleButterflies);
            view->Init(
                butterfly,
                [self](HeavenButterflySpriteRender& b) {
                    if (HellLevelMaster* master = self.Get()) master->OnFaceCorner(b);
                },
                [self](HeavenButterflySpriteRender& b) {
                    if (HellLevelMaster* master = self.Get()) master->OnRelease(b);
                });
            view->FlyStart();
            _butterflyList.emplace_back(view);
        }
    }
    const engine::Ref<HellLevelMaster> self(this);
    for (const auto& entry : _butterflyList)
        if (HeavenButterflySpriteRender* b = entry.Get())
            b->SetGold(_butterflyGoldCount, static_cast<float>(_butterflyGoldCooldown),
                       [self](engine::Transform& node, int gold) {
                           if (HellLevelMaster* master = self.Get()) master->OnGetGold(node, gold);
                       });
}

void HellLevelMaster::Update() {
    if (_hide) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (_catchedButterfly) return;
        // The first butterfly only lends its depth, to turn the pointer into a world point; the
        // catch goes to the nearest one within 2 units of that point.
        HeavenButterflySpriteRender* first = _butterflyList.empty() ? nullptr : _butterflyList.front().Get();
        if (camera && first && OpenHellWindow()) {
            // Inactive butterflies are candidates too.
            if (HeavenButterflySpriteRender* caught = NearestButterfly(
                    _butterflyList, PointerAtDepthOf(*camera, first->GetTransform().Position()), CatchRadius)) {
                _catchedButterfly.Reset(caught);
                caught->Catch();
            }
        }
    }
    // Read after the press was handled, so a butterfly caught in this frame is also dragged in it,
    // one unit above the pointer.
    HeavenButterflySpriteRender* held = _catchedButterfly.Get();
    if (held && camera && engine::Input::GetMouseButton(0)) {
        held->Drag(PointerAtDepthOf(*camera, held->GetTransform().Position()) + engine::Vector3(0, 1, 0));
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        if (!held) return;
        // Let go before Release, so whatever Release calls back finds nothing caught.
        _catchedButterfly.Reset();
        held->Release();
    }
    CheckButterfly();
}

void HellLevelMaster::CheckButterfly() {
    for (const auto& entry : _butterflyList) {
        HeavenButterflySpriteRender* b = entry.Get();
        // Active ones are skipped, since FlyStart would begin their flight again.
        if (!b || b->GetGameObject().ActiveSelf() || !b->IsCanShow()) continue;
        b->GetGameObject().SetActive(true);
        b->FlyStart();
    }
}

// CurrentCircle changes at once while the slide takes half a second, so quick steps add up: with
// three circles, two steps from 0 ask for 1 and then 2, and a third asks for 3 and is ignored.
void HellLevelMaster::ShowCircle(int i, bool instant) {
    if (i < 0 || i >= CircleCount()) return;
    SlideCircles(_circles, i, CircleDistance, instant ? 0.0f : CircleSlideTime);
    CurrentCircle = i;
}

// `_hide` also stops Update, so nothing is caught or brought back meanwhile. The limit goes by
// position in the list: one of the first six that may not show is not replaced here by the
// seventh.
void HellLevelMaster::HideShowButterfly(bool hide) {
    _hide = hide;
    for (size_t n = 0; n < _butterflyList.size(); ++n)
        if (HeavenButterflySpriteRender* b = _butterflyList[n].Get())
            b->GetGameObject().SetActive(!hide && static_cast<int>(n) < VisibleButterflies && b->IsCanShow());
}

engine::Transform* HellLevelMaster::GetBuilding(int buildingType) const {
    if (const HellBuildingArea* area = _buildingArea.Get())
        for (const auto& place : area->BuildPlaces())
            if (place.BuildingType == buildingType && place.Building) return place.Building->Center();
    return nullptr;
}

void HellLevelMaster::OnFaceCorner(HeavenButterflySpriteRender& b) {
    SwapAtCorner(_butterflyList, b, SwapAfter, SwapMinimum);
}

void HellLevelMaster::OnRelease(HeavenButterflySpriteRender& b) {
    if (_shineEffectPrefab.Path.empty()) return;
    engine::GameObject* shine = engine::Instantiate(_shineEffectPrefab.Path);
    if (!shine) return;
    engine::Transform& t = shine->GetTransform();
    t.SetPosition(b.GetTransform().Position());
    engine::Tweens::LocalRotateBy(t, {0, 0, 360}, 1.0f).SetTarget(&t);
    engine::Destroy(shine, 1.0f);
}

void HellLevelMaster::OnGetGold(engine::Transform& node, int gold) {
    if (WindowHell* window = OpenHellWindow())
        window->SpawnFly(WalletCurrencyType::Gold, window->GetWorldToUi(node.Position()), gold);
    const long long stored = PrefsHelper::LoadDefault<long long>(PrefsType::HellButterflyGoldTimer, 0);
    const long long now = Core::Profile::NowUnixSeconds();
    // Saved only when the old pause has run out, so catches in one round share a single pause:
    // with a cooldown of 60, a catch at 1000 stores 1060 and one at 1010 leaves it there.
    if (stored < now) PrefsHelper::Save(PrefsType::HellButterflyGoldTimer, now + _butterflyGoldCooldown);
}

// Pops a fresh view up. The shine comes first, at the centre or, without one, at the view's own
// position; the building stays at scale 0 for half a second, swells to 1.2 and settles at 1, all
// within 1.1 seconds.
void HellLevelMaster::Grow(Scenes::HellScene::HellBuilding& view) {
    if (!_shineEffectPrefab.Path.empty()) {
        const engine::Transform* center = view.Center() ? view.Center() : &view.GetTransform();
        if (engine::GameObject* shine = engine::Instantiate(_shineEffectPrefab.Path)) {
            shine->GetTransform().SetPosition(center->Position());
            engine::Destroy(shine, 0.6f);
        }
    }
    engine::Transform& t = view.GetTransform();
    t.SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::NewSequence()
        .AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(t, 1.2f, 0.3f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
        .SetTarget(&t);
}

void HellLevelMaster::OnBuild(const HellCreateBuildEvent& e) {
    HellBuildingArea* area = _buildingArea.Get();
    Scenes::HellScene::HellBuilding* view = area ? area->Place(e.building) : nullptr;
    if (view) Grow(*view);
    WindowHell* window = OpenHellWindow();
    if (!window)
        if (WindowManager* windows = Windows()) window = windows->TryShow<WindowHell>();
    // Called even without a view, because Build leaves building mode and refreshes the overviews
    // either way.
    if (window) window->Build(view);
}

// Places the building anew instead of changing the old view, so Init reads its state afresh and
// the new view can grow in.
void HellLevelMaster::OnBuildCompleted(const HellBuildCompleteEvent& e) {
    HellBuildingArea* area = _buildingArea.Get();
    if (Scenes::HellScene::HellBuilding* view = area ? area->Place(e.building) : nullptr) Grow(*view);
}

void HellLevelMaster::OnRemove(const HellRemoveBuildEvent& e) {
    HellBuildingArea* area = _buildingArea.Get();
    if (!area || !e.building) return;
    // Matched by the building object and not by type, so removing a building that was already
    // replaced on its place leaves the new view standing.
    for (const auto& place : area->BuildPlaces())
        if (const auto* view = place.Building.Get(); view && view->Core == e.building) {
            area->Clear(place.BuildingType);
            return;
        }
}
