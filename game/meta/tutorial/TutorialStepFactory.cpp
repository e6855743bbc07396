/*
 * Turns a tutorial step type into a new step of the matching class, carrying over whether it is
 * already complete. A type outside the four cases gives null, so callers must check the result.
 */
#include "game/meta/tutorial/TutorialStepFactory.h"

#include "game/meta/tutorial/TutorialSteps.h"

std::shared_ptr<TutorialStep> TutorialStepFactory::Create(TutorialStepsType type, bool isComplete) {
    switch (type) {
        case TutorialStepsType::Hell: return TutorialStep::Create<TutorialStepHell>(isComplete);
        case TutorialStepsType::Judgement: return TutorialStep::Create<TutorialStepJudgement>(isComplete);
        case TutorialStepsType::Heaven: return TutorialStep::Create<TutorialStepHeaven>(isComplete);
        case TutorialStepsType::Wanted: return TutorialStep::Create<TutorialStepWanted>(isComplete);
    }
    return nullptr;
}
