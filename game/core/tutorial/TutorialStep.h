#pragma once

#include <memory>
#include <string>

#include "game/core/tutorial/TutorialStepsType.h"

struct WindowOpenEvent;
struct WindowCloseEvent;
class WindowBase;
class WindowTutorialStepAssistant;

/// One step of the meta-game tutorial: it watches the windows, becomes ready when its scene
/// window is open and its start check passes, opens its assistant, and is completed by the
/// assistant or by force. Made through Create, so that a step built incomplete can watch the bus.
class TutorialStep : public std::enable_shared_from_this<TutorialStep> {
public:
    template <class Step>
    static std::shared_ptr<Step> Create(bool isComplete) {
        auto step = std::make_shared<Step>(isComplete);
        if (!isComplete) step->Subscribe();
        return step;
    }

    virtual ~TutorialStep();
    TutorialStep(const TutorialStep&) = delete;
    TutorialStep& operator=(const TutorialStep&) = delete;

    TutorialStepsType Id() const { return _id; }
    bool IsReady() const { return _isReady; }
    bool IsComplete() const { return _isComplete; }
    /// The assistant window OnReady opened, or null; a step without one has none.
    virtual WindowTutorialStepAssistant* Assistant() const { return nullptr; }
    /// The assistant shows its bubbles and lets others show beside it.
    virtual bool IsAssistantShowing() const { return false; }

    /// May the step become ready now; may complete the step itself. The base says yes.
    virtual bool CheckStart() { return true; }
    /// Becomes ready when the step's condition holds; the base does nothing.
    virtual void CheckReady() {}
    virtual void OnClear() {}
    virtual void OnReady() = 0;
    /// The bus handlers of an incomplete step; the base has none.
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void OnComplete() = 0;

    void SetReady();
    /// Announces the completion (the profile records it), unsubscribes and closes the assistant.
    void SetComplete();
    void SetForceComplete() { SetComplete(); }
    /// Not ready, not complete, no subscriptions.
    void SetClear();

protected:
    TutorialStep(TutorialStepsType id, bool isComplete) : _id(id), _isComplete(isComplete) {}

    /// The window open and close handlers all four steps keep while incomplete.
    void SubscribeWindows();
    void UnsubscribeWindows();
    /// Whether the window is of the step's scene window type (a derived type counts).
    virtual bool IsSceneWindow(const WindowBase& window) const = 0;

private:
    void OnWindowOpen(const WindowOpenEvent& e);
    void OnWindowClose(const WindowCloseEvent&) { CheckReady(); }

    TutorialStepsType _id;
    bool _isReady = false;
    bool _isComplete = false;
    bool _watching = false;
};
