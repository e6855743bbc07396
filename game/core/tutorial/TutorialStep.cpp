/*
 * Drives a tutorial step between waiting, ready and complete, and announces each change on the
 * event bus. Window events lead to CheckReady, from which a derived step can call SetReady; that
 * asks CheckStart and then runs OnReady between two events. SetComplete ends the step from either
 * state, and SetClear puts it back to waiting without an event.
 */
#include "game/core/tutorial/TutorialStep.h"

#include "engine/core/Log.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"

// The bus handlers are bound to this object, so they must go before it does. The non-virtual call
// works here, where an override of Unsubscribe could no longer be reached.
TutorialStep::~TutorialStep() { UnsubscribeWindows(); }

void TutorialStep::SubscribeWindows() {
    EventManager* events = Manager<EventManager>::Instance();
    if (_watching || !events) return;
    events->Subscribe(EventHandler<WindowOpenEvent>::Bind<&TutorialStep::OnWindowOpen>(this));
    events->Subscribe(EventHandler<WindowCloseEvent>::Bind<&TutorialStep::OnWindowClose>(this));
    _watching = true;
}

void TutorialStep::UnsubscribeWindows() {
    if (!_watching) return;
    // Cleared even when the bus is already gone, so a later SubscribeWindows starts afresh.
    _watching = false;
    if (!Manager<EventManager>::IsExist()) return;
    EventManager* events = Manager<EventManager>::Instance();
    events->Unsubscribe(EventHandler<WindowOpenEvent>::Bind<&TutorialStep::OnWindowOpen>(this));
    events->Unsubscribe(EventHandler<WindowCloseEvent>::Bind<&TutorialStep::OnWindowClose>(this));
}

void TutorialStep::OnWindowOpen(const WindowOpenEvent& e) {
    if (const WindowBase* window = e.Window.Get(); window && IsSceneWindow(*window)) CheckReady();
}

void TutorialStep::SetReady() {
    // CheckStart comes last because it can have effects: a step already ready or complete must not
    // run it again.
    if (_isComplete || _isReady || !CheckStart()) return;
    _isReady = true;
    EventManager* events = Manager<EventManager>::Instance();
    if (events) events->Publish(TutorialStepReadyEvent{shared_from_this()});
    // The start check may have completed the step (its building missing or owned).
    if (_isComplete) return;
    OnReady();
    if (events) events->Publish(TutorialStepOnReadyEvent{shared_from_this()});
}

void TutorialStep::SetComplete() {
    _isReady = false;
    _isComplete = true;
    // A completion handler may let go of this step (the profile rebuilding its steps).
    const std::shared_ptr<TutorialStep> self = shared_from_this();
    // The flags are set before this, so handlers already see the step as complete.
    if (Manager<EventManager>::IsExist()) Manager<EventManager>::Instance()->Publish(TutorialStepCompleteEvent{self});
    OnComplete();
    engine::Log::Info("Complete tutorial step " + ToString(_id));
}

void TutorialStep::SetClear() {
    _isReady = false;
    _isComplete = false;
    Unsubscribe();
}
