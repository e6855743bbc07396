/*
 * Leads the player through the heaven scene by moving _step through 0, 1, 2, 4, 5 and 6, with
 * ShowBubbles turning the step into a visible bubble, a pulsing button and pointer targets. The
 * clicks open the collection, enter build mode, open the shop and finally buy the building and
 * complete the tutorial step. The scene is reached through the IHeavenAssistantHome interface,
 * looked up again for each action because the home window may be gone. Window events restart,
 * hide, restore or close the assistant.
 */
#include <exception>

#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/tutorial/AssistantBubbles.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/ui/widgets/PulsingEffectObject.h"

namespace {

using Kind = IHeavenAssistantHome::Window;

using AssistantBubbles::IsShown;
using AssistantBubbles::PlayClick;
using AssistantBubbles::SetShown;

void StopFast(PulsingEffectObject* pulse) {
    if (pulse) pulse->Stop(true);
}

}  // namespace

WindowBase* WindowTutorialStepHeavenAssistant::FindHome() const {
    if (!Manager<WindowManager>::IsExist()) return nullptr;
    // The interface alone is not enough: the window must also be active and report itself as the
    // heaven window.
    for (WindowBase* window : Manager<WindowManager>::Instance()->Windows()) {
        const auto* home = dynamic_cast<const IHeavenAssistantHome*>(window);
        if (home && window->GetGameObject().ActiveSelf() && home->KindOf(*window) == Kind::Heaven) return window;
    }
    return nullptr;
}

IHeavenAssistantHome* WindowTutorialStepHeavenAssistant::Home() const {
    return dynamic_cast<IHeavenAssistantHome*>(_home.Get());
}

void WindowTutorialStepHeavenAssistant::BringToTop() {
    if (Manager<WindowManager>::IsExist()) Manager<WindowManager>::Instance()->Show<WindowTutorialStepAssistant>();
}

void WindowTutorialStepHeavenAssistant::HideBubbles() {
    for (const auto* bubble : {&_bubble1, &_bubble2, &_bubble3, &_bubble4, &_bubble5}) SetShown(*bubble, false);
}

void WindowTutorialStepHeavenAssistant::ShowBubbles() {
    IHeavenAssistantHome* home = Home();
    // An open CollectionNew window keeps the bubbles hidden whatever the step. Its closing calls
    // ShowBubbles again, which restores the bubble for the current step.
    if (home && home->IsOpen(Kind::CollectionNew)) {
        HideBubbles();
        return;
    }
    SetShown(_bubble1, _step == 0);
    SetShown(_bubble2, _step == 1);
    SetShown(_bubble3, _step == 2);
    // There is no step 3: the fourth bubble belongs to step 4, and step 6 shows nothing.
    SetShown(_bubble4, _step == 4);
    SetShown(_bubble5, _step == 5);
    if (home && _step == 1)
        if (PulsingEffectObject* pulse = home->CollectionButtonPulsing()) pulse->Play();
    if (home && _step == 2)
        if (PulsingEffectObject* pulse = home->BuildStartButtonPulsing()) {
            pulse->GetGameObject().SetActive(true);
            pulse->Play();
        }
    // The pointers' targets may be gone; the bubbles show without them.
    try {
        // The target names run one behind the bubbles: _pointerBubble3Attach serves the fourth
        // bubble and _pointerBubble4Attach the fifth. Update moves the pointers onto them.
        if (home && IsShown(_bubble4)) _pointerBubble3Attach.Reset(home->GetItem(0));
        if (home && IsShown(_bubble5) && home->IsOpen(Kind::Shop)) {
            engine::Log::Info("heaven tutorial shop open");
            _pointerBubble4Attach.Reset(home->ShopItem(1));
        }
    } catch (const std::exception&) {}
}

void WindowTutorialStepHeavenAssistant::OnClickBubble1() {
    PlayClick();
    _step = 1;
    ShowBubbles();
}

void WindowTutorialStepHeavenAssistant::OnClickBubble2() {
    PlayClick();
    IHeavenAssistantHome* home = Home();
    if (home) StopFast(home->CollectionButtonPulsing());
    // Set before the collection opens, because the handler for its closing shows the next bubble
    // only at step 2.
    _step = 2;
    // The third bubble comes when the collection closes.
    if (home) home->ShowCollection();
}

void WindowTutorialStepHeavenAssistant::OnClickBubble3() {
    PlayClick();
    IHeavenAssistantHome* home = Home();
    if (home) StopFast(home->BuildStartButtonPulsing());
    _step = 4;
    if (home) home->ActivateBuilding(true);
    ShowBubbles();
    BringToTop();
}

void WindowTutorialStepHeavenAssistant::OnClickBubble4() {
    PlayClick();
    IHeavenAssistantHome* home = Home();
    // With the shop already open the click changes nothing beyond its sound, so the step cannot
    // advance twice.
    if (!home || home->IsOpen(Kind::Shop)) return;
    const engine::RectTransform* bubble = _pointerBubble3Attach.Get();
    const auto& building = GetBuilding();
    // Without a building the shop opens for place 0, and without a pointer target it gets the zero
    // position.
    home->ShowShop(building ? building->Place() : 0, bubble ? bubble->Position() : engine::Vector3::Zero());
    // The shop must be opened before this step is shown, since ShowBubbles looks up the shop item
    // only while the shop is open.
    _step = 5;
    ShowBubbles();
    BringToTop();
}

void WindowTutorialStepHeavenAssistant::OnClickBubble5() {
    PlayClick();
    // Held: completing the step closes and destroys this assistant.
    const engine::Ref<WindowTutorialStepHeavenAssistant> self(this);
    // Without a player or a building the purchase is skipped, but the tutorial step still
    // completes below.
    if (Core::Profile::Player* player = ProfilerController::Current(); player && GetBuilding())
        player->Heaven.BuyBuilding(GetBuilding(), false);
    if (AudioManager* audio = Manager<AudioManager>::Instance()) audio->PlayOneShot("heaven_build_1");
    if (IHeavenAssistantHome* home = Home()) home->ActivateBuilding(false);
    // The calls above run code outside this class, so the members are touched again only if the
    // assistant still exists.
    if (!self) return;
    _step = 6;
    ShowBubbles();
    if (const std::shared_ptr<TutorialStep> step = Id) step->SetComplete();
}

void WindowTutorialStepHeavenAssistant::OnWindowOpened(WindowBase& window) {
    const IHeavenAssistantHome* home = dynamic_cast<const IHeavenAssistantHome*>(&window);
    // The opened window is asked first, as it may be the home itself before _home is set. On
    // closing the order is reversed: the known home comes first and the closing window is the
    // fallback.
    const IHeavenAssistantHome* seam = home ? home : Home();
    if (!seam) return;
    switch (seam->KindOf(window)) {
        case Kind::Heaven: Initialize(Id); break;
        case Kind::CollectionNew: HideBubbles(); break;
        default: break;
    }
}

void WindowTutorialStepHeavenAssistant::OnWindowClosed(WindowBase& window) {
    const IHeavenAssistantHome* seam = Home();
    if (!seam) seam = dynamic_cast<const IHeavenAssistantHome*>(&window);
    if (!seam) return;
    switch (seam->KindOf(window)) {
        case Kind::Heaven: Close(); break;
        case Kind::CollectionNew: ShowBubbles(); break;
        case Kind::Collection:
            // At other steps, closing this collection leaves the bubbles as they are.
            if (_step == 2) ShowBubbles();
            break;
        default: break;
    }
}

void WindowTutorialStepHeavenAssistant::Update() {
    // A pointer follows its target on each update; once the target is gone, it stays where it last
    // was.
    if (const engine::RectTransform* attach = _pointerBubble3Attach.Get())
        if (engine::RectTransform* pointer = _pointerBubble3.Get()) pointer->SetPosition(attach->Position());
    if (const engine::RectTransform* attach = _pointerBubble4Attach.Get())
        if (engine::RectTransform* pointer = _pointerBubble4.Get()) pointer->SetPosition(attach->Position());
}
