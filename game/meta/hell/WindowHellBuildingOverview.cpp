/*
 * Keeps the canvas overlay of one build place in step with the building there. Init finds the
 * place in the area's list and remembers its index; the other methods look the place and its view
 * up again through BuildPlace and View, so a replaced building is picked up. RefreshBuilding
 * chooses between the empty or built state and the construction state, and subscribes to second
 * ticks for the latter. Update moves the overlay each frame and pops the gold bubble, while clicks
 * open the card, harvest gold or finish a construction. The build pointer and the bubble exclude
 * each other: showing one hides the other.
 */
#include "game/meta/hell/WindowHellBuildingOverview.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/events/EventManager.h"
#include "game/core/time/TimeHelper.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/hell/HellLevelMaster.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/hell/WindowHellBuilding.h"
#include "game/profile/Hell.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/windows/LocalizedText.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}

bool IsShown(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* o = obj.Get();
    return o && o->ActiveSelf();
}

// Needs a live ProviderManager; the instance is used without a test.
const HellData& Tables() { return Manager<ProviderManager>::Instance()->Data().HellData(); }

}  // namespace

// The tick handler is bound to this object, so it must be off the event bus before the object
// goes.
WindowHellBuildingOverview::~WindowHellBuildingOverview() { UnsubscribeTick(); }

void WindowHellBuildingOverview::Init(const HellBuildingArea::BuildPlace* place, WindowHell* hell,
                                      engine::Transform* bubbleParent) {
    _area.Reset(nullptr);
    _placeIndex = -1;
    if (HellBuildingArea* area = hell && hell->Master() ? hell->Master()->GetHellBuildingArea() : nullptr) {
        const auto& places = area->BuildPlaces();
        // Matched by address, so the argument must point into the area's own list. A copy of a
        // place, or a null, leaves the index at -1; BuildPlace then returns null and the overlay
        // acts as an empty, locked place.
        for (size_t i = 0; i < places.size(); ++i)
            if (&places[i] == place) {
                _area.Reset(area);
                _placeIndex = static_cast<int>(i);
            }
    }
    // The bubble may be moved under a shared parent, out of this overlay's hierarchy, which is why
    // Update positions it separately. It starts hidden until Update finds gold ready.
    if (engine::GameObject* bubble = _bubble.Get()) {
        if (bubbleParent) bubble->GetTransform().SetParent(bubbleParent, true);
        bubble->SetActive(false);
    }
    _hell.Reset(hell);
    RefreshBuilding();
}

// The index is checked against the current list size on each call. It yields only the building
// type; GetPlace then supplies the modifiable place.
HellBuildingArea::BuildPlace* WindowHellBuildingOverview::BuildPlace() const {
    HellBuildingArea* area = _area.Get();
    if (!area || _placeIndex < 0 || _placeIndex >= static_cast<int>(area->BuildPlaces().size())) return nullptr;
    return area->GetPlace(area->BuildPlaces()[static_cast<size_t>(_placeIndex)].BuildingType);
}

Scenes::HellScene::HellBuilding* WindowHellBuildingOverview::View() const {
    const HellBuildingArea::BuildPlace* place = BuildPlace();
    return place ? place->Building.Get() : nullptr;
}

bool WindowHellBuildingOverview::IsBuildingBuild() const {
    const Scenes::HellScene::HellBuilding* view = View();
    return view && view->Core && view->Core->IsBuild;
}

// Three cases: no view, a finished building, and one under construction. The first two share a
// branch that differs in _hasBuild and in the id for the notification dot; the third shows either
// the running or the completed group.
void WindowHellBuildingOverview::RefreshBuilding() {
    const HellBuildingArea::BuildPlace* place = BuildPlace();
    const Scenes::HellScene::HellBuilding* view = View();
    if (!view || IsBuildingBuild()) {
        SetActive(_unCompletedBuilding, false);
        SetActive(_completedBuilding, false);
        SetActive(_hasBuild, view != nullptr);
        std::string id;
        if (view && view->Core && view->Core->Static) {
            const auto& record = view->Core->Static;
            // The dot watches what can be bought next: with level 2 standing and a level 3 above
            // it, the id of level 3. At the top level it falls back to the building's own id.
            id = record->NextLevel() ? record->NextLevel()->Id() : record->Id();
        } else if (place) {
            // On an empty place the next purchase is the lowest level of this type. The list need
            // not be sorted; on equal levels the first one found stays.
            std::shared_ptr<Data::HellBuilding> lowest;
            for (const auto& building : Tables().GetBuildingsByType(place->BuildingType))
                if (!lowest || building->Level() < lowest->Level()) lowest = building;
            if (lowest) id = lowest->Id();
        }
        if (NotificationDotExtendedBooleanListItem* dot = _notificationDot.Get()) dot->SetId(id);
        RefreshLock();
        return;
    }
    SetActive(_hasBuild, false);
    SetActive(_noBuild, false);
    // A view without a Core counts as having no time left and shows the completed group.
    const long long left = view->Core ? view->Core->BuildTimeLeft() : 0;
    SetActive(_unCompletedBuilding, left > 0);
    SetActive(_completedBuilding, left <= 0);
    if (Manager<EventManager>::IsExist()) SubscribeTick();
}

void WindowHellBuildingOverview::SubscribeTick() {
    // Dropping any earlier subscription first keeps a single handler registered, however often
    // RefreshBuilding runs.
    UnsubscribeTick();
    Manager<EventManager>::Instance()->Subscribe(
        EventHandler<SecondsTickEvent>::Bind<&WindowHellBuildingOverview::OnTick>(this));
    _tickSubscribed = true;
}

void WindowHellBuildingOverview::UnsubscribeTick() {
    // The bus can be destroyed before this overlay, for instance at shutdown, and must not be
    // asked for then.
    if (!_tickSubscribed || !Manager<EventManager>::IsExist()) return;
    _tickSubscribed = false;
    Manager<EventManager>::Instance()->Unsubscribe(
        EventHandler<SecondsTickEvent>::Bind<&WindowHellBuildingOverview::OnTick>(this));
}

void WindowHellBuildingOverview::RefreshLock() {
    const HellBuildingArea::BuildPlace* place = BuildPlace();
    const auto first = place ? Tables().GetFirstBuildingByType(place->BuildingType) : nullptr;
    if (first) {
        const Core::Profile::Player* player = ProfilerController::Current();
        // RequireLevel is compared with the stored hell level, and the text shows one more. With
        // RequireLevel 3, a player at level 2 is locked and reads 4; at level 3 the place opens.
        // Without a player it stays locked.
        _buildLock = !player || player->Hell.Level < first->RequireLevel();
        if (_buildLock)
            SetLocalizedFormat(_buildPointerLockTitle.Get(), "window_hell_shop_building_unlock",
                               std::to_string(first->RequireLevel() + 1));
    } else {
        // No building record exists for this type, so there is nothing to buy and OnClickBuild
        // must refuse.
        _buildLock = true;
    }
    SetActive(_buildPointerLock, _buildLock);
    SetActive(_buildPointerUnLock, !_buildLock);
}

void WindowHellBuildingOverview::ShowBuildPointer(bool show) {
    engine::GameObject* pointer = _buildPointer.Get();
    if (show) {
        // A place under construction gets no pointer; its bubble and button are left as they are.
        if (View() && !IsBuildingBuild()) return;
        ShowBubble(false);
        SetActive(_buildPointerButton, true);
        if (!pointer) return;
        // Over a finished building the pointer stays hidden, yet the button enabled above remains,
        // so the place can still be clicked for an upgrade.
        pointer->SetActive(!IsBuildingBuild());
        engine::Transform& t = pointer->GetTransform();
        // A hide still running must be stopped, or its completion would deactivate the pointer
        // just shown. SetTarget on the sequence lets later Kill calls find it. The scale
        // overshoots to 2.2 and settles at 2.0, 0.6 seconds in all.
        engine::Tweens::Kill(&t);
        t.SetLocalScale(engine::Vector3::Zero());
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, 2.2f, 0.3f))
            .Append(engine::Tweens::Scale(t, 2.0f, 0.3f))
            .SetTarget(&t);
        return;
    }
    SetActive(_buildPointerButton, false);
    if (!pointer) return;
    engine::Transform& t = pointer->GetTransform();
    engine::Tweens::Kill(&t);
    // The pointer can be destroyed during the half-second shrink, so the completion tests a Ref
    // instead of using the raw pointer.
    const engine::Ref<engine::GameObject> held(pointer);
    engine::Tweens::Scale(t, 0.0f, 0.5f).OnComplete([held] {
        if (engine::GameObject* obj = held.Get()) obj->SetActive(false);
    });
}

// Counterpart of ShowBuildPointer, resting at scale 1.0 instead of 2.0. The two call each other
// only with false, and the hiding path calls nothing back, so they cannot recurse endlessly.
void WindowHellBuildingOverview::ShowBubble(bool show) {
    engine::GameObject* bubble = _bubble.Get();
    if (show) {
        ShowBuildPointer(false);
        if (!bubble) return;
        bubble->SetActive(true);
        engine::Transform& t = bubble->GetTransform();
        engine::Tweens::Kill(&t);
        t.SetLocalScale(engine::Vector3::Zero());
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(t, 1.2f, 0.3f))
            .Append(engine::Tweens::Scale(t, 1.0f, 0.3f))
            .SetTarget(&t);
        return;
    }
    if (!bubble) return;
    engine::Transform& t = bubble->GetTransform();
    engine::Tweens::Kill(&t);
    const engine::Ref<engine::GameObject> held(bubble);
    engine::Tweens::Scale(t, 0.0f, 0.5f).OnComplete([held] {
        if (engine::GameObject* obj = held.Get()) obj->SetActive(false);
    });
}

void WindowHellBuildingOverview::Update() {
    const WindowHell* hell = _hell.Get();
    engine::GameObject* bubble = _bubble.Get();
    const HellBuildingArea::BuildPlace* place = BuildPlace();
    const engine::Transform* point = place ? place->Place.Get() : nullptr;
    if (!hell || !bubble || !point) return;
    const engine::Vector3 onCanvas = hell->GetWorldToUi(point->Position());
    GetTransform().SetPosition(onCanvas);
    bubble->GetTransform().SetPosition(onCanvas + _bubbleOffset);
    const Scenes::HellScene::HellBuilding* view = place->Building.Get();
    // Tested after the positions are set, so the overlay of an empty place also follows its point
    // as the camera moves.
    if (!view || !view->Core) return;
    if (engine::Transform* process = _buildingProcess.Get()) process->SetPosition(onCanvas + view->LesaOffset());
    const bool ready = view->Core->IsReadyToGetMoney();
    // ShowBubble activates the object at once, so the next frame sees it active and does not
    // restart the pop. When the gold is gone the bubble vanishes without the shrink, and its tween
    // is killed first so it does not keep scaling a hidden object.
    if (ready && !bubble->ActiveSelf()) ShowBubble(true);
    else if (!ready && bubble->ActiveSelf()) {
        engine::Tweens::Kill(&bubble->GetTransform());
        bubble->SetActive(false);
    }
}

void WindowHellBuildingOverview::OnTick(const SecondsTickEvent&) {
    const Scenes::HellScene::HellBuilding* view = View();
    if (!view || !view->Core) return;
    const long long left = view->Core->BuildTimeLeft();
    if (left <= 0) {
        UnsubscribeTick();
        RefreshBuilding();
        return;
    }
    if (engine::Text* timer = _buildTimer.Get()) timer->SetText(TimeHelper::FormatTimeLeftNumber(left, true, true));
    if (engine::Image* fill = _buildFill.Get()) {
        // A construction without a length shows nothing still to run rather than dividing by it.
        const long long total = view->Core->Static ? view->Core->Static->BuildTime() : 0;
        // The fill is the share still to run and empties over time: with 600 seconds in total and
        // 150 left, 1 - 450 / 600 = 0.25.
        fill->SetFillAmount(total <= 0 ? 0.0f : 1.0f - static_cast<float>(total - left) / static_cast<float>(total));
    }
}

// Adds the hell level lock to OnClickBuilding, which does not test it itself.
void WindowHellBuildingOverview::OnClickBuild() {
    if (_buildLock) return;
    if (!View() || IsBuildingBuild()) OnClickBuilding();
}

void WindowHellBuildingOverview::OnClickBuilding() {
    if ((View() && !IsBuildingBuild()) || IsShown(_noBuild)) return;
    const HellBuildingArea::BuildPlace* place = BuildPlace();
    if (!place || !Manager<WindowManager>::IsExist()) return;
    // TryShow may give no window, and the click then does nothing. On an empty place the building
    // passed is null, which Initialize accepts.
    if (auto* card = Manager<WindowManager>::Instance()->TryShow<WindowHellBuilding>())
        card->Initialize(place->Building.Get(), place->BuildingType, place->PrevBuilding.Get());
}

void WindowHellBuildingOverview::OnClickBubble() {
    const Scenes::HellScene::HellBuilding* view = View();
    Core::Profile::Player* player = ProfilerController::Current();
    // IsBuildingBuild also proves that the view has a Core, so it is used below without another
    // test.
    if (!view || !IsBuildingBuild() || !player) return;
    const auto building = view->Core;
    if (!player->Hell.HarvestBuilding(building)) return;
    SetActive(_noBuild, false);
    if (WindowHell* hell = _hell.Get())
        hell->SpawnFly(WalletCurrencyType::Gold, GetTransform().Position(), building->Static->GoldGain());
}

void WindowHellBuildingOverview::OnClickOpen() {
    const Scenes::HellScene::HellBuilding* view = View();
    if (!view || !view->Core) return;
    // Held: the building's completion replaces the view on the place.
    const auto building = view->Core;
    building->Build();
    // Looks the view up afresh, since Build may have replaced it; the local view pointer must not
    // be used from here on.
    RefreshBuilding();
    SetActive(_buildPointer, false);
}

void WindowHellBuildingOverview::SkipBuild() {
    if (const Scenes::HellScene::HellBuilding* view = View(); view && view->Core) view->Core->SpeedUpBuilding();
    RefreshBuilding();
}

void WindowHellBuildingOverview::OnClickSkipBuild() {
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads || !ads->IsRewardReady()) return;
    // The overlay may be destroyed while the video plays; the captured Ref then reads null and the
    // reward callback does nothing.
    ads->ShowRewardVideo("000", [self = engine::Ref<WindowHellBuildingOverview>(this)] {
        if (WindowHellBuildingOverview* overview = self.Get()) overview->SkipBuild();
    });
}

void WindowHellBuildingOverview::OnCompletedSkipBuild(AdSource source, AdType, bool) {
    _skipVideo.Remove();
    if (source == AdSource::SkipBuilding) SkipBuild();
}
