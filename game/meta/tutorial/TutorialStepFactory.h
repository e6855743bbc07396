#pragma once

#include "game/profile/ITutorialStepFactory.h"

/// The four steps of the meta scenes' tutorial, made for the profile's tutorial.
class TutorialStepFactory final : public Core::Profile::ITutorialStepFactory {
public:
    static TutorialStepFactory& Instance() {
        static TutorialStepFactory factory;
        return factory;
    }

    std::shared_ptr<TutorialStep> Create(TutorialStepsType type, bool isComplete) override;
};
