/*
 * Tracks which tutorial steps are done and keeps that record in line with the live step objects.
 * Restart loads the saved numbers, subscribes to completion events and then builds the steps,
 * telling each one whether it is already recorded. A step that finishes is recorded by
 * OnTutorialComplete, the event handler, which also recomputes the overall flag and saves.
 * CompleteStep therefore only triggers the step, while ForceComplete writes the records itself
 * first.
 */
#include "game/profile/Tutorial.h"

#include <algorithm>

#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/WindowEvents.h"
#include "game/profile/ITutorialStepFactory.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/records/Tutorial.h"

namespace Core::Profile {

namespace {
// Ids 0 to 3 must all be recorded before the tutorial counts as done. Saved ids {0, 1, 2, 7} keep
// the 7 but stay incomplete, since 3 is missing.
constexpr int StepCount = 4;
}

Tutorial::Tutorial() { Restart({}); }

Tutorial::Tutorial(const Dto::Profile::Tutorial* data) {
    Restart(data ? Dto::Profile::EntriesOf(data->Types) : std::vector<int>{});
}

Tutorial::~Tutorial() { UnSubscribe(); }

void Tutorial::Restart(const std::vector<int>& saved) {
    _completed.clear();
    for (int type : saved)
        if (!Has(type)) _completed.push_back(type);
    for (const auto& step : _steps) step->SetClear();
    _steps.clear();
    // Dropping an earlier subscription first keeps the handler from being registered twice when
    // this runs again.
    UnSubscribe();
    Subscribe();
    // Must come before CreateSteps, which builds nothing for a finished tutorial.
    _isComplete = AllRecorded();
    CreateSteps();
}

bool Tutorial::Has(int type) const { return std::find(_completed.begin(), _completed.end(), type) != _completed.end(); }

bool Tutorial::AllRecorded() const {
    for (int type = 0; type < StepCount; ++type)
        if (!Has(type)) return false;
    return true;
}

void Tutorial::Subscribe() {
    if (EventManager* events = Manager<EventManager>::Instance()) {
        events->Subscribe(EventHandler<TutorialStepCompleteEvent>::Bind<&Tutorial::OnTutorialComplete>(this));
        _subscribed = true;
    }
}

void Tutorial::UnSubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // Subscribe keeps no handle, so the same method and object are bound again to name the handler
    // to remove.
    if (Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<TutorialStepCompleteEvent>::Bind<&Tutorial::OnTutorialComplete>(this));
}

void Tutorial::CreateSteps() {
    if (_isComplete) return;
    ITutorialStepFactory* factory = Provided<ITutorialStepFactory>::Instance();
    if (!factory) return;
    std::vector<std::shared_ptr<TutorialStep>> steps;
    for (const TutorialStepsType type :
         {TutorialStepsType::Hell, TutorialStepsType::Judgement, TutorialStepsType::Heaven, TutorialStepsType::Wanted})
        if (auto step = factory->Create(type, Has(static_cast<int>(type)))) steps.push_back(std::move(step));
    _steps = std::move(steps);
}

void Tutorial::Initialize() {
    if (_isComplete) return;
    for (const auto& step : _steps)
        if (!step->IsComplete()) step->CheckReady();
}

void Tutorial::OnTutorialComplete(const TutorialStepCompleteEvent& record) {
    if (record.Tutorial) {
        const int type = static_cast<int>(record.Tutorial->Id());
        if (!Has(type)) _completed.push_back(type);
    }
    _isComplete = AllRecorded();
    Save();
}

bool Tutorial::IsStepComplete(TutorialStepsType type) const { return _isComplete || Has(static_cast<int>(type)); }

bool Tutorial::IsStepReady(TutorialStepsType type) const {
    if (_isComplete) return true;
    for (const auto& step : _steps)
        if (step->Id() == type) return step->IsReady();
    // Without a live step of that type, as when there was no factory, the answer is not ready.
    return false;
}

bool Tutorial::IsAnyAssistantShow() const {
    return std::any_of(_steps.begin(), _steps.end(), [](const auto& step) { return step->IsAssistantShowing(); });
}

void Tutorial::CompleteStep(TutorialStepsType type) {
    if (Has(static_cast<int>(type))) return;
    for (const auto& step : _steps) {
        if (step->Id() != type) continue;
        if (!step->IsComplete()) step->SetForceComplete();
        return;
    }
}

void Tutorial::ForceComplete() {
    // Also covers ids that have no live step. Ids already present keep their place, so {2} becomes
    // {2, 0, 1, 3}.
    for (int type = 0; type < StepCount; ++type)
        if (!Has(type)) _completed.push_back(type);
    _isComplete = true;
    // Each step announces itself, and the completion handler saves once per step.
    const auto steps = _steps;
    // The copy shares ownership, so a handler that replaces _steps during the loop can neither
    // break the iteration nor destroy a step in use.
    for (const auto& step : steps) step->SetForceComplete();
    Save();
}

void Tutorial::Save() { ProfilerController::SaveProfile(); }

}  // namespace Core::Profile
