/*
 * Runs the shared life of an assistant window. Initialize is the hub, reached from OnShow and
 * again whenever a tutorial step completes or becomes ready; a run that passes its checks finds
 * the scene window anew, renews the event subscriptions and decides whether the bubbles show.
 * Derived assistants plug in through virtual hooks. The subscriptions are bound to this object, so
 * OnClose and OnDestroy both end them.
 */
#include "game/ui/tutorial/WindowTutorialStepAssistant.h"

#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "game/core/tutorial/TutorialStep.h"
#include "game/profile/ProfilerController.h"

WindowTutorialStepAssistant::~WindowTutorialStepAssistant() = default;

void WindowTutorialStepAssistant::OnShow(const WindowShowSettings& settings) {
    // The base bookkeeping without its announcement, so that a re-shown assistant closes again.
    Settings = settings;
    RefreshCamera();
    IsClosing = false;
    Ready();
    Initialize(Id);
}

void WindowTutorialStepAssistant::Initialize(std::shared_ptr<TutorialStep> step) {
    Id = std::move(step);
    // A step that is null or not yet welcomed is still stored, but nothing else changes;
    // completing the welcome calls Initialize again with the stored Id.
    if (!Id || !IsWelcomed()) return;
    _home = FindHome();
    if (!_home) {
        IsActive = false;
        Close();
        return;
    }
    // Dropping the old subscriptions first keeps repeated runs from adding a second set.
    StopListening();
    Listen();
    const Core::Profile::Player* player = ProfilerController::Current();
    const bool othersShowing = player && player->Tutorial.IsAnyAssistantShow();
    // Without a profile no other assistant counts as showing. With ShowWithOther false and another
    // one showing, the bubbles hide, yet the window keeps listening, so the next step event
    // decides afresh.
    if (ShowWithOther || !othersShowing) {
        ShowBubbles();
        IsActive = true;
    } else {
        HideBubbles();
        IsActive = false;
    }
}

void WindowTutorialStepAssistant::Listen() {
    EventManager* events = Manager<EventManager>::Instance();
    if (!events) return;
    events->Subscribe(EventHandler<WindowOpenEvent>::Bind<&WindowTutorialStepAssistant::OnWindowOpen>(this));
    events->Subscribe(EventHandler<WindowCloseEvent>::Bind<&WindowTutorialStepAssistant::OnWindowClose>(this));
    events->Subscribe(
        EventHandler<TutorialStepCompleteEvent>::Bind<&WindowTutorialStepAssistant::OnTutorialEvent>(this));
    events->Subscribe(
        EventHandler<TutorialStepOnReadyEvent>::Bind<&WindowTutorialStepAssistant::OnTutorialReady>(this));
    _listening = true;
}

void WindowTutorialStepAssistant::StopListening() {
    // The flag lets OnDestroy follow OnClose without unsubscribing twice, and the existence test
    // keeps teardown from reaching for a manager that is gone.
    if (!_listening || !Manager<EventManager>::IsExist()) return;
    _listening = false;
    EventManager* events = Manager<EventManager>::Instance();
    events->Unsubscribe(EventHandler<WindowOpenEvent>::Bind<&WindowTutorialStepAssistant::OnWindowOpen>(this));
    events->Unsubscribe(EventHandler<WindowCloseEvent>::Bind<&WindowTutorialStepAssistant::OnWindowClose>(this));
    events->Unsubscribe(
        EventHandler<TutorialStepCompleteEvent>::Bind<&WindowTutorialStepAssistant::OnTutorialEvent>(this));
    events->Unsubscribe(
        EventHandler<TutorialStepOnReadyEvent>::Bind<&WindowTutorialStepAssistant::OnTutorialReady>(this));
}

void WindowTutorialStepAssistant::OnWindowOpen(const WindowOpenEvent& e) {
    // The assistant's own opening is filtered out, so the hook hears only of other windows.
    if (WindowBase* window = e.Window.Get(); window && window != this) OnWindowOpened(*window);
}

void WindowTutorialStepAssistant::OnWindowClose(const WindowCloseEvent& e) {
    if (WindowBase* window = e.Window.Get(); window && window != this) OnWindowClosed(*window);
}

void WindowTutorialStepAssistant::OnClose() {
    WindowBase::OnClose();
    StopListening();
}

void WindowTutorialStepAssistant::OnDestroy() {
    StopListening();
    WindowBase::OnDestroy();
}
