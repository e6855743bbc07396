/*
 * Runs the heaven window over a HeavenLevelMaster: Init builds one bubble per build place, then
 * sets the arrows from the master's current circle and the player's open circles. Circle clicks go
 * through ChangeCircle to the master and back into InitArrows, while build mode is a toggle in
 * OnClickBuild that drives the frame, the buttons, the butterflies, the bubbles and the shop
 * together. The level display is polled in Update; level-ups and tutorial steps arrive over the
 * event bus, whose subscriptions are tracked by two flags and dropped in the destructor.
 */
#include "game/meta/heaven/WindowHeaven.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/storage/PrefsHelper.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/HeavenLevelMaster.h"
#include "game/meta/heaven/WindowHeavenCircleLevelUp.h"
#include "game/meta/heaven/WindowHeavenCollection.h"
#include "game/meta/heaven/WindowHeavenCollectionNew.h"
#include "game/meta/heaven/WindowHeavenShop.h"
#include "game/profile/LevelHelper.h"
#include "game/profile/Player.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"

namespace {

WindowManager* Windows() { return Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance() : nullptr; }

// No current player counts as not done, so the circle buttons stay hidden and the new-circle
// window waits.
bool HeavenTutorialDone() {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player && player->Tutorial.IsStepComplete(TutorialStepsType::Heaven);
}

// An empty or dead reference is skipped, so callers can switch a control without testing whether
// it is there.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}

}  // namespace

WindowHeaven::~WindowHeaven() {
    // Nothing once the bus is gone: the application is quitting.
    if (!Manager<EventManager>::IsExist()) return;
    // The handlers are bound to this object, so they must leave the bus before it dies, or a later
    // event would call into freed memory.
    EventManager* bus = Manager<EventManager>::Instance();
    if (_levelUpSubscribed)
        bus->Unsubscribe(EventHandler<HeavenLevelUpEvent>::Bind<&WindowHeaven::OnHeavenLevelUp>(this));
    if (_tutorialSubscribed)
        bus->Unsubscribe(EventHandler<TutorialStepCompleteEvent>::Bind<&WindowHeaven::OnTutorialCompleted>(this));
}

// Call it again for each new master: it replaces the reference and rebuilds the bubbles. A null
// master, or one without a building area, yields no bubbles, but the arrows are still set, as if
// circle 0 were shown.
void WindowHeaven::Init(HeavenLevelMaster* master) {
    _master.Reset(master);
    // A window kept from an earlier visit drops that visit's bubbles.
    if (engine::Transform* container = _boubleContainer.Get()) Utils::ClearChildObjectsImmidiately(*container);
    if (master && master->BuildingArea()) {
        const HeavenData& data = Manager<ProviderManager>::Instance()->Data().HeavenData();
        for (const auto& place : master->BuildingArea()->BuildPlaces()) {
            // The first building whose Place equals the place's BuildingLevel supplies the level.
            // If none matches, 0 stays, and the bubble is open to a player of any level from 0 up.
            int level = 0;
            for (const auto& building : data.GetAllBuildings())
                if (building->Place() == place.BuildingLevel) {
                    level = building->Level();
                    break;
                }
            // An empty template path makes no object, and an object without the overview component
            // gets no Init.
            engine::GameObject* obj = _buildingOverview.Path.empty()
                                          ? nullptr
                                          : engine::Instantiate(_buildingOverview.Path, _boubleContainer.Get());
            if (auto* bubble = obj ? obj->GetComponent<WindowHeavenBuildingOverview>() : nullptr)
                bubble->Init(place.Place.Get(), place.BuildingLevel, level, this);
        }
    }
    InitArrows();
    // The stored flag is read only once the tutorial is done, so until then it survives for a
    // later Init. It is removed before the window is tried, which means a failed TryShow does not
    // bring the window back next time.
    if (HeavenTutorialDone() && PrefsHelper::LoadDefault<bool>(PrefsType::HeavenNewCircle, false)) {
        PrefsHelper::Remove(PrefsType::HeavenNewCircle);
        if (WindowManager* windows = Windows())
            if (auto* circle = windows->TryShow<WindowHeavenCircleLevelUp>()) circle->Init();
    }
}

void WindowHeaven::ShowBuildButton() { SetActive(_buildStartButton, true); }

void WindowHeaven::HideBuildButtons() {
    SetActive(_buildStartButton, false);
    SetActive(_buildEndButton, false);
}

// The flag keeps a second Start from subscribing twice, and tells the destructor that there is
// something to undo.
void WindowHeaven::Start() {
    if (EventManager* bus = Manager<EventManager>::Instance(); bus && !_levelUpSubscribed) {
        bus->Subscribe(EventHandler<HeavenLevelUpEvent>::Bind<&WindowHeaven::OnHeavenLevelUp>(this));
        _levelUpSubscribed = true;
    }
}

// Can be run at any time to bring the arrows in line with the current state. On circle 0 with 3
// circles in all and 1 open, prev is off, next is on, and 0 >= 1 fails, so the lock shows; with 2
// open, 1 >= 1 holds and the open arrow replaces it.
void WindowHeaven::InitArrows() {
    const HeavenLevelMaster* master = _master.Get();
    const Core::Profile::Player* player = ProfilerController::Current();
    const int current = master ? master->CurrentCircle : 0;
    SetActive(_buttonPrev, current > 0);
    const int maxCircles = Manager<ProviderManager>::Instance()->Data().HeavenData().MaxCircles();
    SetActive(_buttonNext, current < maxCircles - 1);
    // Without a player just the first circle counts as open.
    const int open = player ? player->Heaven.Circles : 1;
    SetActive(_buttonNextOpen, open - 1 >= current + 1);
    SetActive(_buttonNextLock, open - 1 < current + 1);
    // The level is stored from 0 and printed from 1, the same shift as the level title in Update.
    if (engine::Text* title = _buttonNextLockTitle.Get(); title && player)
        if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
            title->SetText(FormatText(localization->GetLocale(*title, "window_heaven_circle_lock", false),
                                      {std::to_string(player->Heaven.GetNextOpenCircleLevel() + 1)}));
    if (HeavenTutorialDone()) {
        SetActive(_circleButtons, true);
        return;
    }
    SetActive(_circleButtons, false);
    if (EventManager* bus = Manager<EventManager>::Instance()) {
        const auto handler = EventHandler<TutorialStepCompleteEvent>::Bind<&WindowHeaven::OnTutorialCompleted>(this);
        // InitArrows runs again on every circle change and level-up, so the old subscription is
        // taken off first; otherwise the handler would pile up on the bus while the tutorial is
        // unfinished.
        bus->Unsubscribe(handler);
        bus->Subscribe(handler);
        _tutorialSubscribed = true;
    }
}

// The event comes for other steps too, so the heaven step is checked itself and the subscription
// stays until it is complete.
void WindowHeaven::OnTutorialCompleted(const TutorialStepCompleteEvent&) {
    if (!HeavenTutorialDone()) return;
    SetActive(_circleButtons, true);
    if (EventManager* bus = Manager<EventManager>::Instance())
        bus->Unsubscribe(EventHandler<TutorialStepCompleteEvent>::Bind<&WindowHeaven::OnTutorialCompleted>(this));
    _tutorialSubscribed = false;
}

// A level-up can alter the number of open circles and the level named on the lock.
void WindowHeaven::OnHeavenLevelUp(const HeavenLevelUpEvent&) { InitArrows(); }

// Build mode is left first, so its frame, bubbles and shop do not carry over to the next circle.
// The master ignores an index out of range, which is why CurrentCircle is read back from it
// instead of being computed here.
void WindowHeaven::ChangeCircle(int delta) {
    if (IsBuildingActivate) ActivateBuilding(false);
    if (HeavenLevelMaster* master = _master.Get()) {
        master->ShowCircle(master->CurrentCircle + delta, false);
        SetActive(_buttonPrev, master->CurrentCircle > 0);
    }
    InitArrows();
}

void WindowHeaven::OnClickNextCircle() { ChangeCircle(+1); }
void WindowHeaven::OnClickPrevCircle() { ChangeCircle(-1); }

// A second click closes the bubble early. Otherwise Update closes it once game time passes the
// stored moment: opened at 10 s, it goes after 12 s.
void WindowHeaven::OnClickNextCircleLockArrow() {
    engine::GameObject* bubble = _buttonNextLockBubble.Get();
    if (!bubble) return;
    if (bubble->ActiveSelf()) {
        bubble->SetActive(false);
        return;
    }
    bubble->SetActive(true);
    _lockBubbleTimer = engine::Time::GameTime() + LockBubbleTime;
}

// OnClickBuild is a toggle, so calling it without this comparison could switch the mode the wrong
// way.
void WindowHeaven::ActivateBuilding(bool on) {
    if (IsBuildingActivate != on) OnClickBuild();
}

// The running resize is stopped first, or two routines would pull the frame to different targets
// when build mode is toggled within a second.
void WindowHeaven::StartSizeUp(engine::Vector2 to) {
    StopRoutine(_sizeUp);
    _sizeUp = StartRoutine(SizeUp(to, SizeUpTime));
}

// Each frame moves the offsets by the fraction t of what is still left, not of the whole way: from
// 0 to -300, t = 0.1 gives -30, then t = 0.2 gives -84. The max offset takes the negated target,
// so BuildFrame moves the two corners by 300 in opposite directions.
engine::Routine WindowHeaven::SizeUp(engine::Vector2 to, float time) {
    float timer = 0;
    while (timer <= time) {
        const float t = std::clamp(timer / time, 0.0f, 1.0f);
        // The reference is resolved anew after each wait, since the frame may be gone by the next
        // one.
        if (engine::RectTransform* frame = _window.Get()) {
            frame->SetOffsetMin(engine::Vector2::Lerp(frame->OffsetMin(), to, t));
            frame->SetOffsetMax(engine::Vector2::Lerp(frame->OffsetMax(), -to, t));
        }
        timer += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The last frame in the loop may stop short of t = 1, so the exact target is set at the end.
    if (engine::RectTransform* frame = _window.Get()) {
        frame->SetOffsetMin(to);
        frame->SetOffsetMax(-to);
    }
}

void WindowHeaven::ShowBubbles(bool on) {
    engine::Transform* container = _boubleContainer.Get();
    if (!container) return;
    // Walks a copy of the child list, so a change to the container during Show cannot upset the
    // loop.
    for (engine::Transform* child : std::vector(container->Children()))
        if (auto* bubble = child->GetGameObject().GetComponent<WindowHeavenBuildingOverview>()) bubble->Show(on);
}

// The flag flips before anything else, and the rest brings the scene to the new state. Leaving
// build mode undoes each step of entering it and also closes the shop, which a bubble may have
// opened.
void WindowHeaven::OnClickBuild() {
    IsBuildingActivate = !IsBuildingActivate;
    HeavenLevelMaster* master = _master.Get();
    if (IsBuildingActivate) {
        SetActive(_buildEndButton, true);
        SetActive(_buildStartButton, false);
        if (master) master->HideShowButterfly(true);
        StartSizeUp(BuildFrame);
        ShowBubbles(true);
        return;
    }
    StartSizeUp({0, 0});
    SetActive(_buildEndButton, false);
    SetActive(_buildStartButton, true);
    if (master) master->HideShowButterfly(false);
    if (WindowManager* windows = Windows()) windows->Close<WindowHeavenShop>(false, true);
    ShowBubbles(false);
}

engine::RectTransform* WindowHeaven::GetItem(int) const {
    const engine::Transform* container = _boubleContainer.Get();
    if (!container || container->ChildCount() == 0) return nullptr;
    // Gives null if the first child is not a RectTransform.
    return dynamic_cast<engine::RectTransform*>(container->Children().front());
}

// Without a current player nothing is refreshed and the last values stay on screen. Level and fill
// are read every frame, so they need no event.
void WindowHeaven::Update() {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    // A developer's shortcut, as the level's Space and the arena's Q.
    if (IGameRoot::IsDebug && engine::Input::GetKeyUp(engine::KeyCode::H))
        if (const auto butterfly =
                Manager<ProviderManager>::Instance()->Data().HeavenData().GetButterfly("Butterfly_1"))
            player->Heaven.AddButterfly(butterfly, 1);
    const Core::Profile::Heaven& heaven = player->Heaven;
    SetActive(_levelBar, !heaven.IsLastLevel());
    if (engine::Text* title = _titleLevel.Get()) title->SetText(std::to_string(heaven.Level + 1));
    if (FillRectTransformUi* fill = _fill.Get()) fill->SetValue(heaven.LevelPercent());
    if (engine::GameObject* bubble = _buttonNextLockBubble.Get();
        bubble && bubble->ActiveSelf() && _lockBubbleTimer < engine::Time::GameTime())
        bubble->SetActive(false);
}

void WindowHeaven::OnClickHome() {
    if (Provided<ISceneManager>::IsExist()) Provided<ISceneManager>::Instance()->LoadScene("Home");
}

void WindowHeaven::OnClickPlay() {
    LevelHelper::ContinueOrShowRoadMapOrJudgment();
    Close();
}

void WindowHeaven::OnClickCollection() {
    if (WindowManager* windows = Windows())
        if (auto* collection = windows->TryShow<WindowHeavenCollection>()) collection->Init();
}

// The casts also accept derived classes and the first match wins, so a window class derived from
// another one listed here must be tested before its base.
IHeavenAssistantHome::Window WindowHeaven::KindOf(const WindowBase& window) const {
    if (dynamic_cast<const WindowHeaven*>(&window)) return Window::Heaven;
    if (dynamic_cast<const WindowHeavenCollectionNew*>(&window)) return Window::CollectionNew;
    if (dynamic_cast<const WindowHeavenCollection*>(&window)) return Window::Collection;
    if (dynamic_cast<const WindowHeavenShop*>(&window)) return Window::Shop;
    return Window::Other;
}

// Other stands for no particular window, so it is never open.
bool WindowHeaven::IsOpen(Window kind) const {
    const WindowManager* windows = Windows();
    if (!windows) return false;
    switch (kind) {
        case Window::Heaven: return windows->IsOpen<WindowHeaven>();
        case Window::CollectionNew: return windows->IsOpen<WindowHeavenCollectionNew>();
        case Window::Collection: return windows->IsOpen<WindowHeavenCollection>();
        case Window::Shop: return windows->IsOpen<WindowHeavenShop>();
        case Window::Other: break;
    }
    return false;
}

void WindowHeaven::ShowShop(int place, const engine::Vector3& uiPosition) {
    if (WindowManager* windows = Windows())
        if (auto* shop = windows->TryShow<WindowHeavenShop>()) shop->Init(place, uiPosition);
}

// Looks the shop up without opening it; no manager or no shop gives null.
engine::RectTransform* WindowHeaven::ShopItem(int index) const {
    const WindowManager* windows = Windows();
    const WindowHeavenShop* shop = windows ? windows->Get<WindowHeavenShop>() : nullptr;
    return shop ? shop->GetItem(index) : nullptr;
}
