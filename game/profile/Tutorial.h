#pragma once

#include <memory>
#include <vector>

#include "game/core/tutorial/TutorialStep.h"
#include "game/core/tutorial/TutorialStepsType.h"

namespace Dto::Profile {
struct Tutorial;
}
struct TutorialStepCompleteEvent;

namespace Core::Profile {

/// Which tutorial steps are complete, the live steps that watch for the rest, and whether the
/// whole tutorial is done. It follows every step's completion on the bus and saves the profile.
class Tutorial {
public:
    /// A new tutorial: four incomplete steps.
    Tutorial();
    /// From the saved record; a profile without one starts a new tutorial.
    explicit Tutorial(const Dto::Profile::Tutorial* data);
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    const std::vector<std::shared_ptr<TutorialStep>>& Steps() const { return _steps; }
    /// The completed steps, each once, in the order of completion; unknown numbers are kept.
    const std::vector<int>& Completed() const { return _completed; }
    bool IsComplete() const { return _isComplete; }

    /// Lets every incomplete step check whether its window is open.
    void Initialize();
    bool IsStepComplete(TutorialStepsType type) const;
    bool IsStepReady(TutorialStepsType type) const;
    bool IsAnyAssistantShow() const;
    /// Completes that step through its own completion, unless already recorded.
    void CompleteStep(TutorialStepsType type);
    /// Completes everything: each step announces itself, and the profile is saved once more.
    void ForceComplete();
    void Save();

private:
    void Restart(const std::vector<int>& saved);
    void Subscribe();
    void UnSubscribe();
    void CreateSteps();
    void OnTutorialComplete(const TutorialStepCompleteEvent& record);
    bool AllRecorded() const;
    bool Has(int type) const;

    std::vector<std::shared_ptr<TutorialStep>> _steps;
    std::vector<int> _completed;
    bool _isComplete = false;
    bool _subscribed = false;
};

}  // namespace Core::Profile
