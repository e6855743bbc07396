/*
 * Runs the heaven scene: its windows, buildings, butterflies and background circles. Awake
 * subscribes to the build events and presents unseen butterflies; Start then opens the heaven
 * window, places the equipped buildings and spawns the butterflies. After that, Update drives
 * catching and dragging, butterflies report border hits to OnFaceCorner, and the build events add
 * or remove views. The order of _butterflyList matters, because its first VisibleButterflies
 * entries are the ones shown at spawn and after a hide.
 */
#include "game/meta/heaven/HeavenLevelMaster.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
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
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/heaven/WindowHeavenCollectionNew.h"
#include "game/meta/heaven/WindowHellCollectionNew.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/services/Services.h"
#include "game/ui/widgets/NotificationController.h"

namespace {

WindowManager* Windows() { return Manager<WindowManager>::Instance(); }

}  // namespace

// Collects shared pointers to the profile's own butterflies in profile order; the result is empty
// when there is no player.
std::vector<std::shared_ptr<Core::Profile::Butterfly>> HeavenLevelMaster::UnseenButterflies() {
    std::vector<std::shared_ptr<Core::Profile::Butterfly>> unseen;
    if (const Core::Profile::Player* player = ProfilerController::Current())
        for (const auto& butterfly : player->Heaven.Butterfly)
            if (!butterfly->Seen) unseen.push_back(butterfly);
    return unseen;
}

void HeavenLevelMaster::Awake() {
    _subscriber = std::make_unique<EventsSubscriber<HeavenLevelMaster>>(this);
    _subscriber->Subscribe(EventHandler<HeavenCreateBuildEvent>::Bind<&HeavenLevelMaster::OnCreateBuild>(this));
    _subscriber->Subscribe(EventHandler<HeavenRemoveBuildEvent>::Bind<&HeavenLevelMaster::OnRemoveBuild>(this));
    if (const auto unseen = UnseenButterflies(); !unseen.empty())
        if (WindowManager* windows = Windows())
            if (auto* presentation = windows->TryShow<WindowHeavenCollectionNew>()) presentation->Init(unseen);
    ShowCircle(0, true);
}

void HeavenLevelMaster::Start() {
    IGameRoot* root = Provided<IGameRoot>::Instance();
    if (WindowManager* windows = Windows())
        if (WindowHeaven* window = windows->TryShow<WindowHeaven>()) {
            window->Init(this);
            // Building stays unavailable while unseen butterflies are being presented, so the
            // buttons are hidden until none is left unseen.
            if (UnseenButterflies().empty()) window->ShowBuildButton();
            else window->HideBuildButtons();
        }
    Core::Profile::Player* player = ProfilerController::Current();
    // The loop runs over a copy of the list, so a change to the profile's list during placing
    // cannot invalidate it.
    if (player && _buildingArea)
        for (const auto& building : std::vector(player->Heaven.Buildings))
            if (building->Equip) _buildingArea->Place(building);
    SpawnButterflies();
    if (NotificationController* notifications = NotificationController::Find())
        if (const auto badge = notifications->GetNotification(NotificationType::Heaven)) badge->SetView();
    ShowFirstFunny();
    if (root) root->Services().AudioAdsService().ShowHeaven();
}

void HeavenLevelMaster::SpawnButterflies() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player || player->Heaven.Butterfly.empty()) return;
    // A copy is shuffled, which varies the visible butterflies from visit to visit and leaves the
    // profile's order alone.
    auto butterflies = player->Heaven.Butterfly;
    Utils::ShuffleList(butterflies);
    for (const auto& butterfly : butterflies) {
        if (!butterfly->Static) continue;
        engine::GameObject* obj = engine::Instantiate(butterfly->Static->Prefab3D().Path, _butterflyContainer.Get());
        auto* view = obj ? obj->GetComponent<HeavenButterflySpriteRender>() : nullptr;
        if (!view) continue;
        // The spawn range stays inside the butterfly's 6 by 11 borders, so none reports a border
        // hit from its starting point.
        obj->GetTransform().SetPosition(
            {static_cast<float>(engine::Random::Range(-5, 5)), static_cast<float>(engine::Random::Range(-10, 10)), 0});
        // The size is read before this view is added, so it equals the view's index. Butterflies
        // skipped above take up no visible slot.
        obj->SetActive(static_cast<int>(_butterflyList.size()) < VisibleButterflies);
        // The callback holds a reference instead of a bare pointer, since a butterfly may still
        // report after the master is gone.
        const engine::Ref<HeavenLevelMaster> self(this);
        view->Init(
            butterfly,
            [self](HeavenButterflySpriteRender& b) {
                if (HeavenLevelMaster* master = self.Get()) master->OnFaceCorner(b);
            },
            nullptr);
        // Starting the clock now makes even the first swap wait SwapAfter seconds.
        view->FlyStartTime = engine::Time::GameTime();
        _butterflyList.emplace_back(view);
    }
}

// Opens the window for the first Funny butterfly in profile order, once the Heaven tutorial step
// is complete and as long as the stored flag is unset; later Funny ones are not considered.
void HeavenLevelMaster::ShowFirstFunny() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player || !player->Tutorial.IsStepComplete(TutorialStepsType::Heaven)) return;
    if (PrefsHelper::LoadDefault<bool>(PrefsType::ButterflyFunnyFirstShowed, false)) return;
    for (const auto& butterfly : player->Heaven.Butterfly) {
        if (!butterfly->Static || butterfly->Static->Category() != ButterflyCategory::Funny) continue;
        if (WindowManager* windows = Windows())
            if (auto* window = windows->TryShow<WindowHellCollectionNew>()) window->Init(butterfly);
        return;
    }
}

void HeavenLevelMaster::OnDestroy() {
    // The handlers are bound to this object, so they must be taken off before it goes. There is no
    // subscriber if Awake never ran.
    if (_subscriber) _subscriber->Destroy();
}

void HeavenLevelMaster::Update() {
    if (_hide) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (engine::Input::GetMouseButtonDown(0)) {
        // A press during a hold must not replace the held butterfly, which would then never get
        // its Release and stay frozen.
        if (_catchedButterfly) return;
        const WindowManager* windows = Windows();
        // The front entry only lends its depth for converting the pointer; it need not be active
        // or near the press.
        HeavenButterflySpriteRender* first = _butterflyList.empty() ? nullptr : _butterflyList.front().Get();
        if (camera && first && windows && windows->Get<WindowHeaven>()) {
            // Hidden butterflies are candidates too: a hidden one nearest the press is caught.
            if (HeavenButterflySpriteRender* caught = NearestButterfly(
                    _butterflyList, PointerAtDepthOf(*camera, first->GetTransform().Position()), CatchRadius)) {
                _catchedButterfly.Reset(caught);
                caught->Catch();
            }
        }
    }
    // Read after the press handling, so a butterfly caught in this frame is also dragged in it.
    HeavenButterflySpriteRender* held = _catchedButterfly.Get();
    if (held && camera && engine::Input::GetMouseButton(0)) {
        // The butterfly is held one unit above the pointer: a pointer at (2, 3) puts it at (2, 4).
        held->Drag(PointerAtDepthOf(*camera, held->GetTransform().Position()) + engine::Vector3(0, 1, 0));
    }
    if (held && engine::Input::GetMouseButtonUp(0)) {
        // The hold is cleared before Release, so whatever Release triggers already sees no
        // butterfly held.
        _catchedButterfly.Reset();
        held->Release();
    }
}

void HeavenLevelMaster::ShowCircle(int i, bool instant) {
    // An index out of range changes neither the circles nor CurrentCircle; with 3 circles, 0 to 2
    // are accepted.
    if (i < 0 || i >= CircleCount()) return;
    SlideCircles(_circles, i, CircleDistance, instant ? 0.0f : CircleSlideTime);
    CurrentCircle = i;
}

// Also stops catching, as Update returns early while _hide is set. Showing again goes by list
// index and not by who was visible before, so earlier swaps are undone: if VisibleButterflies were
// 3, entries 0 to 2 would return.
void HeavenLevelMaster::HideShowButterfly(bool hide) {
    _hide = hide;
    for (size_t k = 0; k < _butterflyList.size(); ++k)
        if (HeavenButterflySpriteRender* b = _butterflyList[k].Get())
            b->GetGameObject().SetActive(static_cast<int>(k) < VisibleButterflies && !hide);
}

void HeavenLevelMaster::OnFaceCorner(HeavenButterflySpriteRender& b) {
    // One more than the visible number is required, because a smaller list is shown whole and has
    // no spare to swap in.
    SwapAtCorner(_butterflyList, b, SwapAfter, VisibleButterflies + 1);
}

engine::Transform* HeavenLevelMaster::GetBuilding(int place) const {
    if (const HeavenBuildingArea* area = _buildingArea.Get())
        for (const auto& candidate : area->BuildPlaces())
            if (candidate.BuildingLevel == place)
                if (const auto* building = candidate.Building.Get()) return building->Center();
    return nullptr;
}

engine::Transform* HeavenLevelMaster::GetBuildingPlace(int place) const {
    if (const HeavenBuildingArea* area = _buildingArea.Get())
        for (const auto& candidate : area->BuildPlaces())
            if (candidate.BuildingLevel == place) return candidate.Place.Get();
    return nullptr;
}

void HeavenLevelMaster::OnCreateBuild(const HeavenCreateBuildEvent& e) {
    HeavenBuildingArea* area = _buildingArea.Get();
    Scenes::HeavenScene::HeavenBuilding* placed = area ? area->Place(e.building) : nullptr;
    if (!placed) return;
    if (!_shineEffectPrefab.Path.empty()) {
        // The centre is read before the view is scaled to zero below, since a centre under the
        // root would then collapse onto it. Without a centre the root serves.
        const engine::Transform* center = placed->Center() ? placed->Center() : &placed->GetTransform();
        if (engine::GameObject* shine = engine::Instantiate(_shineEffectPrefab.Path)) {
            shine->GetTransform().SetPosition(center->Position());
            engine::Destroy(shine, 0.6f);
        }
    }
    engine::Transform& t = placed->GetTransform();
    t.SetLocalScale(engine::Vector3::Zero());
    // The building waits 0.5 seconds under the shine, which lasts 0.6, then swells to 1.2 and
    // settles at 1 after 1.1 seconds in all.
    engine::Tweens::NewSequence()
        .AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(t, 1.2f, 0.3f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
        .SetTarget(&t);
}

void HeavenLevelMaster::OnRemoveBuild(const HeavenRemoveBuildEvent& e) {
    HeavenBuildingArea* area = _buildingArea.Get();
    if (!area || !e.building) return;
    for (const auto& place : area->BuildPlaces())
        if (const auto* view = place.Building.Get(); view && view->Core == e.building) {
            area->Clear(place.BuildingLevel);
            // Clear has just changed the place, and a building stands on one place, so the search
            // ends here.
            return;
        }
}
