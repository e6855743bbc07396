/*
 * Ties each assistant to its scene window; judgement and wanted share one, the judgement window.
 * Those two also switch on its level-ups before handing over to the shared Initialize, so this
 * happens again on every later run.
 */
#include "game/ui/tutorial/WindowTutorialStepAssistants.h"

#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/judgement/WindowJudgment.h"

namespace {
template <class T>
T* OpenWindow() {
    // Null without a window manager, which the base Initialize treats as having no scene window
    // and answers by closing.
    return Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance()->Get<T>() : nullptr;
}

// The judgement and wanted assistants let the judgement window show its level-ups.
void AllowLevelUps() {
    if (WindowJudgment* judgment = OpenWindow<WindowJudgment>()) judgment->SetLevelUps(true, true);
}
}  // namespace

WindowBase* WindowTutorialStepHellAssistant::FindHome() const { return OpenWindow<WindowHell>(); }
WindowBase* WindowTutorialStepHeavenAssistant::FindHome() const { return OpenWindow<WindowHeaven>(); }
WindowBase* WindowTutorialStepJudgementAssistant::FindHome() const { return OpenWindow<WindowJudgment>(); }
WindowBase* WindowTutorialStepWantedAssistant::FindHome() const { return OpenWindow<WindowJudgment>(); }

void WindowTutorialStepJudgementAssistant::Initialize(std::shared_ptr<TutorialStep> step) {
    // The step is tested before it is moved into the base call. Until the welcome, the level-ups
    // are left untouched.
    if (step && isWelcome) AllowLevelUps();
    WindowTutorialStepAssistant::Initialize(std::move(step));
}

void WindowTutorialStepWantedAssistant::Initialize(std::shared_ptr<TutorialStep> step) {
    // No welcome is awaited here, as this assistant keeps the base's IsWelcomed, which returns
    // true.
    if (step) AllowLevelUps();
    WindowTutorialStepAssistant::Initialize(std::move(step));
}
