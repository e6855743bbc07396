#pragma once

#include <memory>

#include "game/core/tutorial/TutorialStepsType.h"

class TutorialStep;

namespace Core::Profile {

/// Makes the live tutorial steps for the profile's tutorial: they watch the scene windows of
/// the meta scenes, which the profile cannot name. The app wires the scenes' factory.
class ITutorialStepFactory {
public:
    virtual ~ITutorialStepFactory() = default;
    /// The step of that type, already complete or watching; null for a type without a step.
    virtual std::shared_ptr<TutorialStep> Create(TutorialStepsType type, bool isComplete) = 0;
};

}  // namespace Core::Profile
