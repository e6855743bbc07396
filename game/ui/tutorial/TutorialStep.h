#pragma once

#include <memory>
#include <string>

#include "game/ui/tutorial/TutorialStepsType.h"

struct WindowOpenEvent;
struct WindowCloseEvent;

/// One step of the tutorial: it watches the windows, becomes ready when its window opens and
/// its start check passes, and is completed by the player or by force. Made through Create, so
/// that a step built incomplete can watch the window events.
class TutorialStep : public std::enable_shared_from_this<TutorialStep> {
public:
    template <class Step>
    static std::shared_ptr<Step> Create(bool isComplete) {
        auto step = std::make_shared<Step>(isComplete);
        if (!isComplete) step->Watch();
        return step;
    }

    virtual ~TutorialStep();

    TutorialStepsType Id() const { return _id; }
    bool IsReady() const { return _isReady; }
    bool IsComplete() const { return _isComplete; }
    virtual std::string Name() const = 0;
    /// The step's assistant window is showing and lets others show beside it.
    virtual bool IsAssistantShowing() const { return false; }

    /// Becomes ready when its window is open; the base does nothing.
    virtual void CheckReady() {}
    /// Not ready, not complete, no subscriptions.
    void SetClear();
    /// Completes the step as the player would, announcing it; also when already complete.
    void SetForceComplete();

protected:
    TutorialStep(TutorialStepsType id, bool isComplete) : _id(id), _isComplete(isComplete) {}
    virtual void OnComplete() {}

private:
    void Watch();
    void UnWatch();
    void OnWindowOpen(const WindowOpenEvent&) { CheckReady(); }
    void OnWindowClose(const WindowCloseEvent&) { CheckReady(); }

    TutorialStepsType _id;
    bool _isReady = false;
    bool _isComplete = false;
    bool _watching = false;
};

// The four kinds. Each is recorded and completed; none makes itself ready, as they keep the
// base's empty CheckReady.

class TutorialStepHell : public TutorialStep {
public:
    explicit TutorialStepHell(bool isComplete) : TutorialStep(TutorialStepsType::Hell, isComplete) {}
    std::string Name() const override { return "TutorialStepHell"; }
};

class TutorialStepJudgement : public TutorialStep {
public:
    explicit TutorialStepJudgement(bool isComplete) : TutorialStep(TutorialStepsType::Judgement, isComplete) {}
    std::string Name() const override { return "TutorialStepJudgement"; }
};

class TutorialStepHeaven : public TutorialStep {
public:
    explicit TutorialStepHeaven(bool isComplete) : TutorialStep(TutorialStepsType::Heaven, isComplete) {}
    std::string Name() const override { return "TutorialStepHeaven"; }
};

class TutorialStepWanted : public TutorialStep {
public:
    explicit TutorialStepWanted(bool isComplete) : TutorialStep(TutorialStepsType::Wanted, isComplete) {}
    std::string Name() const override { return "TutorialStepWanted"; }
};
