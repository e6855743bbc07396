/*
 * Moves a step between watching windows, cleared and completed, with _watching keeping subscribing
 * and unsubscribing paired.
 */
#include "game/ui/tutorial/TutorialStep.h"

#include "engine/core/Log.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"

// The handlers are bound to this object, so they must be removed before it is gone.
TutorialStep::~TutorialStep() { UnWatch(); }

void TutorialStep::Watch() {
    EventManager* events = Manager<EventManager>::Instance();
    if (_watching || !events) return;
    events->Subscribe(EventHandler<WindowOpenEvent>::Bind<&TutorialStep::OnWindowOpen>(this));
    events->Subscribe(EventHandler<WindowCloseEvent>::Bind<&TutorialStep::OnWindowClose>(this));
    _watching = true;
}

void TutorialStep::UnWatch() {
    if (!_watching) return;
    _watching = false;
    // A step can be destroyed after the event manager, so existence is checked before Instance()
    // is used.
    if (!Manager<EventManager>::IsExist()) return;
    EventManager* events = Manager<EventManager>::Instance();
    events->Unsubscribe(EventHandler<WindowOpenEvent>::Bind<&TutorialStep::OnWindowOpen>(this));
    events->Unsubscribe(EventHandler<WindowCloseEvent>::Bind<&TutorialStep::OnWindowClose>(this));
}

void TutorialStep::SetClear() {
    _isReady = false;
    _isComplete = false;
    UnWatch();
}

void TutorialStep::SetForceComplete() {
    _isReady = false;
    _isComplete = true;
    // _isComplete is already set, so subscribers see a completed step. shared_from_this needs an
    // owning shared_ptr, which Create provides.
    if (Manager<EventManager>::IsExist()) Manager<EventManager>::Instance()->Publish(TutorialStepCompleteEvent{shared_from_this()});
    UnWatch();
    OnComplete();
    engine::Log::Info("Complete tutorial step " + Name());
}
