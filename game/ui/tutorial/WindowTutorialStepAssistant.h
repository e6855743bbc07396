#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/core/windows/WindowBase.h"

class TutorialStep;
struct WindowOpenEvent;
struct WindowCloseEvent;
struct TutorialStepCompleteEvent;
struct TutorialStepOnReadyEvent;

/// The base of the tutorial's assistant windows: speech bubbles and pointers that walk the
/// player through a scene window for one step. It shows its bubbles unless another assistant
/// that does not share the screen is showing.
class WindowTutorialStepAssistant : public WindowBase {
public:
    ~WindowTutorialStepAssistant() override;

    /// The step served (named Id, holding the step).
    std::shared_ptr<TutorialStep> Id;
    bool ShowWithOther = true;
    /// Whether its bubbles show now.
    bool IsActive = false;

    /// Binds the step, finds the scene window (closing itself without one), listens again and
    /// shows or hides its bubbles.
    virtual void Initialize(std::shared_ptr<TutorialStep> step);
    virtual void CompleteCurrentStep() {}

    /// Only Initialize with the stored step: the show announces no opened window.
    void OnShow(const WindowShowSettings& settings) override;
    void OnClose() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("ShowWithOther", ShowWithOther);
    }

protected:
    /// The open scene window of this assistant, or null.
    virtual WindowBase* FindHome() const = 0;
    /// Whether the assistant may begin: the heaven, hell and judgement ones wait for a welcome.
    virtual bool IsWelcomed() const { return true; }
    /// Shows the bubbles of the current script position, or hides all of them.
    virtual void ShowBubbles() {}
    virtual void HideBubbles() {}
    /// Any window opened or closed while the assistant listens.
    virtual void OnWindowOpened(WindowBase&) {}
    virtual void OnWindowClosed(WindowBase&) {}

    engine::Ref<WindowBase> _home;
    /// The script position.
    int _step = 0;

private:
    void Listen();
    void StopListening();
    void OnWindowOpen(const WindowOpenEvent& e);
    void OnWindowClose(const WindowCloseEvent& e);
    void OnTutorialEvent(const TutorialStepCompleteEvent&) { Initialize(Id); }
    void OnTutorialReady(const TutorialStepOnReadyEvent&) { Initialize(Id); }

    bool _listening = false;
};
