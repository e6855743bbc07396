/*
 * Drives the judgement and wanted assistants, which both take the open judgement window as their
 * home and let _step choose the bubble. In the judgement one, continue leads to step 1, the second
 * bubble's click gives the hell verdict and leads to step 2, and the third's completes the
 * tutorial step and gives the heaven verdict. The wanted one watches the window's poster and
 * completes on its single click. Opening the judgement window initializes either assistant again,
 * and closing it closes them.
 */
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"

#include "engine/core/Log.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/meta/judgement/WindowJudgmentWantedPoster.h"
#include "game/ui/widgets/PulsingEffectObject.h"

namespace {
template <class T>
T* OpenWindow() {
    return Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance()->Get<T>() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& bubble, bool shown) {
    if (engine::GameObject* obj = bubble.Get()) obj->SetActive(shown);
}

void Pulse(PulsingEffectObject* pulse, bool on) {
    if (!pulse) return;
    if (on) pulse->Play();
    else pulse->Stop(true);
}

// The judgement and wanted assistants let the judgement window show its level-ups.
void AllowLevelUps() {
    if (WindowJudgment* judgment = OpenWindow<WindowJudgment>()) judgment->SetLevelUps(true, true);
}
}  // namespace

WindowBase* WindowTutorialStepJudgementAssistant::FindHome() const { return OpenWindow<WindowJudgment>(); }
WindowBase* WindowTutorialStepWantedAssistant::FindHome() const { return OpenWindow<WindowJudgment>(); }

void WindowTutorialStepJudgementAssistant::Initialize(std::shared_ptr<TutorialStep> step) {
    // Checked before the step is moved on to the base, after which the local pointer is empty.
    // Level-ups wait for the welcome here, while the wanted assistant allows them as soon as it
    // has a step.
    if (step && isWelcome) AllowLevelUps();
    WindowTutorialStepAssistant::Initialize(std::move(step));
}

void WindowTutorialStepWantedAssistant::Initialize(std::shared_ptr<TutorialStep> step) {
    if (step) AllowLevelUps();
    WindowTutorialStepAssistant::Initialize(std::move(step));
}

void WindowTutorialStepJudgementAssistant::HideBubbles() {
    for (const auto* bubble : {&_bubble1, &_bubble2, &_bubble3}) SetShown(*bubble, false);
}

void WindowTutorialStepJudgementAssistant::ShowBubbles() {
    // Everything is hidden first, so one bubble at most is visible, and a step outside 0 to 2
    // shows none.
    HideBubbles();
    SetShown(_welcome, false);
    auto* judgment = dynamic_cast<WindowJudgment*>(_home.Get());
    switch (_step) {
        case 0: SetShown(_bubble1, true); break;
        case 1:
            SetShown(_bubble2, true);
            if (judgment) Pulse(judgment->HellPulsing(), true);
            break;
        case 2:
            SetShown(_bubble3, true);
            if (judgment) Pulse(judgment->HeavenPulsing(), true);
            break;
        default: break;
    }
}

void WindowTutorialStepJudgementAssistant::OnClickContunue() {
    _step = 1;
    ShowBubbles();
}

void WindowTutorialStepJudgementAssistant::OnClickBubble2() {
    auto* judgment = dynamic_cast<WindowJudgment*>(_home.Get());
    if (!judgment) {
        engine::Log::Error("cant open hell");
        Close();
        return;
    }
    // A click that comes too early leaves the step at 1 and the bubble up, so the player can click
    // again.
    if (!judgment->IsClickReady()) return;
    judgment->OnClickHell();
    _step = 2;
    Pulse(judgment->HellPulsing(), false);
    ShowBubbles();
}

void WindowTutorialStepJudgementAssistant::OnClickBubble3() {
    // Held by handle: completing the step closes and destroys this assistant, and the verdict
    // below still runs on the judgement window.
    const engine::Ref<WindowJudgment> judgment(dynamic_cast<WindowJudgment*>(_home.Get()));
    if (!judgment) {
        engine::Log::Error("cant open heaven");
        Close();
        return;
    }
    if (!judgment->IsClickReady()) return;
    // The local copy keeps the step alive while it completes, even though the assistant that holds
    // Id goes away. From here on no member of this object may be used.
    if (const std::shared_ptr<TutorialStep> step = Id) step->SetComplete();
    if (WindowJudgment* window = judgment.Get()) {
        window->OnClickHeaven();
        Pulse(window->HeavenPulsing(), false);
    }
}

void WindowTutorialStepJudgementAssistant::OnWindowOpened(WindowBase& window) {
    if (dynamic_cast<WindowJudgment*>(&window)) Initialize(Id);
}

void WindowTutorialStepJudgementAssistant::OnWindowClosed(WindowBase& window) {
    auto* judgment = dynamic_cast<WindowJudgment*>(&window);
    if (!judgment) return;
    // The window may close while step 2 still has the heaven button pulsing, so the pulse is
    // stopped before the assistant closes.
    Pulse(judgment->HeavenPulsing(), false);
    Close();
}

void WindowTutorialStepWantedAssistant::HideBubbles() { SetShown(_bubble1, false); }

void WindowTutorialStepWantedAssistant::ShowBubbles() { SetShown(_bubble1, _step == 1); }

void WindowTutorialStepWantedAssistant::Update() {
    auto* judgment = dynamic_cast<WindowJudgment*>(_home.Get());
    if (!judgment) return;
    const WindowJudgmentWantedPoster* poster = judgment->Poster();
    // The bubble waits until the poster is enabled and showing on the left or the right; until
    // then the step is left as it is.
    if (!poster || !poster->IsEnable || !(poster->IsShowLeft() || poster->IsShowRight())) return;
    _step = 1;
    ShowBubbles();
}

void WindowTutorialStepWantedAssistant::OnClickBubble1() {
    _step = 2;
    // The bubble is hidden before the step completes, because completion closes this assistant and
    // its members must not be touched afterwards.
    ShowBubbles();
    if (const std::shared_ptr<TutorialStep> step = Id) step->SetComplete();
}

void WindowTutorialStepWantedAssistant::OnWindowOpened(WindowBase& window) {
    if (dynamic_cast<WindowJudgment*>(&window)) Initialize(Id);
}

void WindowTutorialStepWantedAssistant::OnWindowClosed(WindowBase& window) {
    if (dynamic_cast<WindowJudgment*>(&window)) Close();
}
