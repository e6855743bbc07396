/*
 * Leads the player through buying, opening and harvesting one hell building, with _step as the
 * index of the bubble on show. Clicks take it from 0 to 4: the building card opens, the purchase
 * is made, then the building window opens. The move from 4 to 5 comes from closing that window,
 * which also harvests. The last click sets 6 and completes the tutorial step. If the card or the
 * building on the field cannot be found, the step is completed early, so the player is not held in
 * it.
 */
#include <string>

#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/tutorial/AssistantBubbles.h"
#include "game/meta/tutorial/TutorialSteps.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/widgets/PulsingEffectObject.h"

namespace {

using Kind = IHellAssistantHome::Window;

using AssistantBubbles::IsShown;
using AssistantBubbles::PlayClick;
using AssistantBubbles::SetShown;

std::string YesNo(bool value) { return value ? "True" : "False"; }

}  // namespace

// Returns the first active window that implements IHellAssistantHome and calls itself Hell; null
// without a window manager or a match.
WindowBase* WindowTutorialStepHellAssistant::FindHome() const {
    if (!Manager<WindowManager>::IsExist()) return nullptr;
    for (WindowBase* window : Manager<WindowManager>::Instance()->Windows()) {
        const auto* home = dynamic_cast<const IHellAssistantHome*>(window);
        if (home && window->GetGameObject().ActiveSelf() && home->KindOf(*window) == Kind::Hell) return window;
    }
    return nullptr;
}

IHellAssistantHome* WindowTutorialStepHellAssistant::Home() const {
    // A cross-cast made anew on each call, so callers must expect null whenever _home is empty or
    // of another type.
    return dynamic_cast<IHellAssistantHome*>(_home.Get());
}

void WindowTutorialStepHellAssistant::BringToTop() {
    if (Manager<WindowManager>::IsExist()) Manager<WindowManager>::Instance()->Show<WindowTutorialStepAssistant>();
}

void WindowTutorialStepHellAssistant::HideBubbles() {
    for (const auto* bubble : {&_bubble1, &_bubble2, &_bubble3, &_bubble4, &_bubble5, &_bubble6})
        SetShown(*bubble, false);
}

void WindowTutorialStepHellAssistant::ShowBubbles() {
    const engine::Ref<engine::RectTransform>* bubbles[] = {&_bubble1, &_bubble2, &_bubble3,
                                                           &_bubble4, &_bubble5, &_bubble6};
    // Bubble n shows at step n - 1: step 0 shows _bubble1, step 5 shows _bubble6, and step 6
    // matches none, which hides all six.
    for (int i = 0; i < 6; ++i) SetShown(*bubbles[i], _step == i);
    IHellAssistantHome* home = Home();
    if (home && _step == 1)
        if (PulsingEffectObject* pulse = home->BuildStartButtonPulsing()) pulse->Play();
    // The anchor is looked up only while it is unset; Update() then follows it.
    if (home && IsShown(_bubble4) && !_pointerBubble4Attach && GetBuilding())
        _pointerBubble4Attach.Reset(home->BuildingCenter(GetBuilding()->BuildingType()));
}

bool WindowTutorialStepHellAssistant::OpenBuildingWindow() {
    IHellAssistantHome* home = Home();
    const auto& building = GetBuilding();
    // The order matters: the building is tested before its type is read, and the card is requested
    // only once a master is there.
    return home && home->HasMaster() && building && home->ShowBuildingCard(building->BuildingType());
}

void WindowTutorialStepHellAssistant::OnClickBubble1() {
    PlayClick();
    _step = 1;
    ShowBubbles();
}

void WindowTutorialStepHellAssistant::OnClickBubble2() {
    PlayClick();
    IHellAssistantHome* home = Home();
    if (home)
        if (PulsingEffectObject* pulse = home->BuildStartButtonPulsing()) pulse->Stop(true);
    if (!OpenBuildingWindow()) {
        // Held: completing the step closes and destroys this assistant.
        const engine::Ref<WindowTutorialStepHellAssistant> self(this);
        // Worked out before SetComplete(), which may take windows away, because it reads through
        // home. A missing home also counts as a missing master, so the log then begins "True
        // True".
        const bool noMaster = !home || !home->HasMaster();
        if (const std::shared_ptr<TutorialStep> step = Id) step->SetComplete();
        engine::Log::Error("error on tutorial hell " + YesNo(noMaster) + " " + YesNo(!home) + " " +
                           YesNo(!GetBuilding()) + " no building card");
        return;
    }
    _step = 2;
    ShowBubbles();
    // The card has just opened, so the assistant is shown again after it.
    BringToTop();
}

void WindowTutorialStepHellAssistant::OnClickBubble3() {
    PlayClick();
    Core::Profile::Player* player = ProfilerController::Current();
    // BuyBuilding() is both the purchase and the test. On failure _step stays 2, so the same
    // bubble remains and can be clicked again.
    if (!player || !player->Hell.BuyBuilding(GetBuilding())) {
        engine::Log::Error("cant buy first tutorial building");
        return;
    }
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("hell_build");
    if (auto* step = dynamic_cast<TutorialStepHell*>(Id.get())) step->CompleteBuildingTimer();
    // Set before the card is closed: OnWindowClosed() harvests on a closing Building window only
    // at step 4, so a close at step 3 passes without effect.
    _step = 3;
    ShowBubbles();
    if (IHellAssistantHome* home = Home()) home->CloseBuildingCard();
}

void WindowTutorialStepHellAssistant::OnClickBubble4() {
    PlayClick();
    IHellAssistantHome* home = Home();
    if (!home || !GetBuilding() || !home->HasBuildingView(*GetBuilding())) {
        const engine::Ref<WindowTutorialStepHellAssistant> self(this);
        if (const std::shared_ptr<TutorialStep> step = Id) step->SetComplete();
        engine::Log::Error("cant find building on field in tutorial!");
        return;
    }
    OpenBuildingWindow();
    _step = 4;
    ShowBubbles();
}

void WindowTutorialStepHellAssistant::OnClickBubble6() {
    PlayClick();
    // Hides every bubble before completion, which may destroy this assistant; nothing may touch
    // members after SetComplete() here.
    _step = 6;
    ShowBubbles();
    if (const std::shared_ptr<TutorialStep> step = Id) step->SetComplete();
}

void WindowTutorialStepHellAssistant::OnWindowOpened(WindowBase& window) {
    const auto* home = dynamic_cast<const IHellAssistantHome*>(&window);
    if (home && home->KindOf(window) == Kind::Hell) Initialize(Id);
}

void WindowTutorialStepHellAssistant::OnWindowClosed(WindowBase& window) {
    const IHellAssistantHome* seam = Home();
    // With _home gone, the closing window itself is asked for its kind, provided it implements the
    // interface.
    if (!seam) seam = dynamic_cast<const IHellAssistantHome*>(&window);
    if (!seam) return;
    switch (seam->KindOf(window)) {
        case Kind::Hell: Close(); break;
        case Kind::Building:
            // Building windows closed at other steps are ignored, so the harvest happens once.
            if (_step != 4) break;
            if (auto* step = dynamic_cast<TutorialStepHell*>(Id.get())) step->HarvestBuilding();
            _step = 5;
            ShowBubbles();
            break;
        default: break;
    }
}

void WindowTutorialStepHellAssistant::Update() {
    if (const engine::RectTransform* attach = _pointerBubble3Attach.Get())
        if (engine::RectTransform* pointer = _pointerBubble3.Get()) {
            // The pointer's own size serves as an offset in the anchor's local space: a 40 by 60
            // pointer goes to the anchor's point (40, 60, 0). Its local z is then set to 0 to keep
            // it in its parent's plane.
            const engine::Vector2 size = pointer->SizeDelta();
            pointer->SetPosition(attach->TransformPoint({size.x, size.y, 0}));
            const engine::Vector3 local = pointer->LocalPosition();
            pointer->SetLocalPosition({local.x, local.y, 0});
        }
    if (const engine::Transform* attach = _pointerBubble4Attach.Get())
        if (engine::RectTransform* pointer = _pointerBubble4.Get(); pointer && Canvas)
            pointer->SetPosition(Utils::WorldToUISpace(*Canvas, attach->Position()));
}
