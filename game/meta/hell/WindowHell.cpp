/*
 * Drives the main window of the hell scene. Init, called by the level master, makes one overview
 * per build place, then sets the arrows, the new-circle notice and the build pointers; clicks go
 * back to the master to slide circles and to hide or show butterflies. `IsBuildingActivate` is the
 * switch for building mode: OnClickBuild flips it, and changing circle or starting a building
 * turns it off through the same method. Level-up and tutorial events refresh the circle buttons,
 * and Update keeps the level, its bar and the lock bubble current.
 */
#include "game/meta/hell/WindowHell.h"

#include <string>

#include "engine/core/Time.h"
#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/hell/HellLevelMaster.h"
#include "game/meta/hell/WindowHellBuilding.h"
#include "game/meta/hell/WindowHellBuildingOverview.h"
#include "game/meta/hell/WindowHellCircleLevelUp.h"
#include "game/meta/hell/WindowHellShop.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/services/ads/AdsManager.h"

namespace {

WindowManager* Windows() { return Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance() : nullptr; }

bool HellTutorialDone() {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player && player->Tutorial.IsStepComplete(TutorialStepsType::Hell);
}

void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}

}  // namespace

WindowHell::~WindowHell() {
    // Nothing once the bus is gone: the application is quitting.
    if (!Manager<EventManager>::IsExist()) return;
    EventManager* bus = Manager<EventManager>::Instance();
    // The flags tell which subscriptions were made; those handlers are bound to this window and
    // must not outlive it.
    if (_levelUpSubscribed) bus->Unsubscribe(EventHandler<HellLevelUpEvent>::Bind<&WindowHell::OnHellLevelUp>(this));
    if (_tutorialSubscribed)
        bus->Unsubscribe(EventHandler<TutorialStepCompleteEvent>::Bind<&WindowHell::OnTutorialCompleted>(this));
}

void WindowHell::Start() {
    if (AdsManager* ads = AdsManager::instance.Get()) ads->HideBanner();
    if (EventManager* bus = Manager<EventManager>::Instance(); bus && !_levelUpSubscribed) {
        bus->Subscribe(EventHandler<HellLevelUpEvent>::Bind<&WindowHell::OnHellLevelUp>(this));
        _levelUpSubscribed = true;
    }
}

void WindowHell::Init(HellLevelMaster* master) {
    // Set first, because the arrows and the butterfly hiding below read it.
    _master.Reset(master);
    // At once: the overlays made below are counted as this visit's only ones.
    if (engine::Transform* container = _overviewContainer.Get()) Utils::ClearChildObjectsImmidiately(*container);
    if (engine::Transform* bubbles = _bubblesContainer.Get()) Utils::ClearChildObjectsImmidiately(*bubbles);
    if (HellBuildingArea* area = master ? master->GetHellBuildingArea() : nullptr)
        for (const auto& place : area->BuildPlaces()) {
            engine::GameObject* obj = _hellBuildingOverview.Path.empty()
                                          ? nullptr
                                          : engine::Instantiate(_hellBuildingOverview.Path, _overviewContainer.Get());
            // The overview is handed the address of the area's own entry, not of a copy, and that
            // address holds only as long as the list of places is not resized.
            if (auto* overview = obj ? obj->GetComponent<WindowHellBuildingOverview>() : nullptr)
                overview->Init(&place, this, _bubblesContainer.Get());
        }
    InitArrows();
    // The notice waits for the tutorial: until then the mark stays in the preferences for a later
    // Init. It is removed before the window is shown, so one mark brings one notice.
    if (HellTutorialDone() && PrefsHelper::LoadDefault<bool>(PrefsType::HellNewCircle, false)) {
        PrefsHelper::Remove(PrefsType::HellNewCircle);
        if (WindowManager* windows = Windows()) windows->TryShow<WindowHellCircleLevelUp>();
    }
    // Comes last, since the pointers are set on the overviews made above.
    ShowBuildingUI();
}

// Read from the container's children at each call instead of from a stored list, so nothing else
// needs updating when Init clears and refills it.
std::vector<WindowHellBuildingOverview*> WindowHell::Overviews() const {
    std::vector<WindowHellBuildingOverview*> overviews;
    if (const engine::Transform* container = _overviewContainer.Get())
        for (engine::Transform* child : container->Children())
            if (auto* overview = child->GetGameObject().GetComponent<WindowHellBuildingOverview>())
                overviews.push_back(overview);
    return overviews;
}

void WindowHell::ShowBuildPointers(bool show) {
    for (WindowHellBuildingOverview* overview : Overviews()) overview->ShowBuildPointer(show);
}

// Goes by the circles in the scene. With three of them, circle 0 shows only next, 1 shows both and
// 2 only previous; without a master both are hidden.
void WindowHell::ShowSideArrows() {
    const HellLevelMaster* master = _master.Get();
    const int current = master ? master->CurrentCircle : 0;
    SetActive(_buttonPrev, current > 0);
    SetActive(_buttonNext, master && current < master->CircleCount() - 1);
}

void WindowHell::InitArrows() {
    ShowSideArrows();
    const Core::Profile::Player* player = ProfilerController::Current();
    // Here the profile's count decides, not the scene's: 1 shows the lock and hides the open
    // button, 2 or more do the reverse. Without a player 1 is assumed, so the lock shows.
    const int circles = player ? player->Hell.Circles : 1;
    SetActive(_buttonNextOpen, circles > 1);
    SetActive(_buttonNextLock, circles < 2);
    if (engine::Text* title = _buttonNextLockTitle.Get())
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            title->SetText(FormatText(localization->GetLocale(*title, "window_hell_circle_lock", false),
                                      {std::to_string(SecondCircleLevel)}));
    if (HellTutorialDone()) {
        SetActive(_circleButtons, true);
        return;
    }
    SetActive(_circleButtons, false);
    if (EventManager* bus = Manager<EventManager>::Instance()) {
        const auto handler = EventHandler<TutorialStepCompleteEvent>::Bind<&WindowHell::OnTutorialCompleted>(this);
        // InitArrows runs again at each level-up, so an earlier subscription is dropped before the
        // new one is made.
        bus->Unsubscribe(handler);
        bus->Subscribe(handler);
        _tutorialSubscribed = true;
    }
}

void WindowHell::OnTutorialCompleted(const TutorialStepCompleteEvent&) {
    // Completing another step also leads here, so the hell step itself is checked.
    if (!HellTutorialDone()) return;
    SetActive(_circleButtons, true);
    if (EventManager* bus = Manager<EventManager>::Instance())
        bus->Unsubscribe(EventHandler<TutorialStepCompleteEvent>::Bind<&WindowHell::OnTutorialCompleted>(this));
    _tutorialSubscribed = false;
}

void WindowHell::OnHellLevelUp(const HellLevelUpEvent&) { InitArrows(); }

// Shows the pointers with both build buttons hidden and leaves `IsBuildingActivate` alone, so the
// next OnClickBuild still flips the old value.
void WindowHell::ShowBuildingUI() {
    SetActive(_buildStartButton, false);
    SetActive(_buildEndButton, false);
    if (HellLevelMaster* master = _master.Get()) master->HideShowButterfly(true);
    ShowBuildPointers(true);
}

// Entering building mode hides the butterflies and shows the pointers; leaving it does the
// opposite and also closes the shop.
void WindowHell::OnClickBuild() {
    IsBuildingActivate = !IsBuildingActivate;
    HellLevelMaster* master = _master.Get();
    if (IsBuildingActivate) {
        SetActive(_buildEndButton, true);
        SetActive(_buildStartButton, false);
        if (master) master->HideShowButterfly(true);
        ShowBuildPointers(true);
        return;
    }
    SetActive(_buildEndButton, false);
    SetActive(_buildStartButton, true);
    if (master) master->HideShowButterfly(false);
    if (WindowManager* windows = Windows()) windows->Close<WindowHellShop>(false, true);
    ShowBuildPointers(false);
}

void WindowHell::ActivateBuilding(bool on) {
    if (IsBuildingActivate == on) return;
    // OnClickBuild flips the flag, so it must hold the opposite first: for `on` true it is false
    // here and true after the call.
    IsBuildingActivate = !on;
    OnClickBuild();
}

// The view itself is not needed, as the refresh covers all overviews; leaving building mode first
// also closes the shop.
void WindowHell::Build(Scenes::HellScene::HellBuilding*) {
    if (IsBuildingActivate) OnClickBuild();
    for (WindowHellBuildingOverview* overview : Overviews()) overview->RefreshBuilding();
}

void WindowHell::SpawnFly(WalletCurrencyType type, const engine::Vector3& uiPosition, int count) {
    if (CurrencyPanel* panel = _currencyPanel.Get()) panel->CreateFly2D(type, uiPosition, count, 1.0f, 0.5f);
}

void WindowHell::OnClickNextCircle() {
    if (IsBuildingActivate) OnClickBuild();
    // Past the last circle ShowCircle changes nothing. Otherwise it sets CurrentCircle at once, so
    // the arrows below are right before the slide ends.
    if (HellLevelMaster* master = _master.Get()) master->ShowCircle(master->CurrentCircle + 1, false);
    ShowSideArrows();
}

void WindowHell::OnClickPrevCircle() {
    if (IsBuildingActivate) OnClickBuild();
    if (HellLevelMaster* master = _master.Get()) master->ShowCircle(master->CurrentCircle - 1, false);
    ShowSideArrows();
}

void WindowHell::OnClickNextCircleLockArrow() {
    engine::GameObject* bubble = _buttonNextLockBubble.Get();
    if (!bubble) return;
    if (bubble->ActiveSelf()) {
        bubble->SetActive(false);
        return;
    }
    bubble->SetActive(true);
    // An end point in game time, which Update compares with the clock; a second click closes the
    // bubble sooner.
    _lockBubbleTimer = engine::Time::GameTime() + LockBubbleTime;
}

void WindowHell::Update() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    const Core::Profile::Hell& hell = player->Hell;
    SetActive(_levelBar, !hell.IsLastLevel());
    // Written when it changes, so that a steady frame makes no text.
    if (engine::Text* title = _titleLevel.Get(); title && _shownLevel != hell.Level) {
        // Levels count from 0 in the profile and from 1 on screen: Level 4 reads 5.
        title->SetText(std::to_string(hell.Level + 1));
        _shownLevel = hell.Level;
    }
    if (FillRectTransformUi* fill = _fill.Get()) fill->SetValue(hell.LevelPercent());
    if (engine::GameObject* bubble = _buttonNextLockBubble.Get();
        bubble && bubble->ActiveSelf() && _lockBubbleTimer < engine::Time::GameTime())
        bubble->SetActive(false);
}

void WindowHell::OnClickHome() {
    if (ISceneManager* scenes = Provided<ISceneManager>::Instance()) scenes->LoadScene("Home");
    Close();
}

void WindowHell::OnClickPlay() {
    LevelHelper::ContinueOrShowRoadMapOrJudgment();
    Close();
}

IHellAssistantHome::Window WindowHell::KindOf(const WindowBase& window) const {
    if (dynamic_cast<const WindowHell*>(&window)) return Window::Hell;
    if (dynamic_cast<const WindowHellBuilding*>(&window)) return Window::Building;
    return Window::Other;
}

engine::Transform* WindowHell::BuildingCenter(int buildingType) const {
    const HellLevelMaster* master = _master.Get();
    return master ? master->GetBuilding(buildingType) : nullptr;
}

// Compares the address of the static data, so a view of different data for the same building type
// does not count.
bool WindowHell::HasBuildingView(const Data::HellBuilding& building) const {
    const HellLevelMaster* master = _master.Get();
    if (const HellBuildingArea* area = master ? master->GetHellBuildingArea() : nullptr)
        for (const auto& place : area->BuildPlaces())
            if (const auto* view = place.Building.Get(); view && view->Core && view->Core->Static.get() == &building)
                return true;
    return false;
}

bool WindowHell::ShowBuildingCard(int buildingType) {
    HellLevelMaster* master = _master.Get();
    HellBuildingArea* area = master ? master->GetHellBuildingArea() : nullptr;
    HellBuildingArea::BuildPlace* place = area ? area->GetPlace(buildingType) : nullptr;
    WindowManager* windows = Windows();
    if (!place || !windows) return false;
    // The result says that the place and the window manager exist, not that the card opened, since
    // TryShow may give none. On an empty place the card gets a null view along with the
    // placeholder.
    if (auto* card = windows->TryShow<WindowHellBuilding>())
        card->Initialize(place->Building.Get(), buildingType, place->PrevBuilding.Get());
    return true;
}

void WindowHell::CloseBuildingCard() {
    if (WindowManager* windows = Windows()) windows->Close<WindowHellBuilding>(false, true);
}
