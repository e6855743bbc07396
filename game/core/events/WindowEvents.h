/*
 * Bus records that each carry one window or one tutorial step; the struct's type alone tells
 * handlers what happened, since the fields are the same within each group.
 */
#pragma once

// The records of windows and tutorial steps.

#include <memory>

#include "engine/core/Ref.h"

class WindowBase;
class TutorialStep;

struct WindowOpenEvent {
    engine::Ref<WindowBase> Window;
};

struct WindowBecomeCurrentEvent {
    engine::Ref<WindowBase> Window;
};

struct WindowCloseEvent {
    engine::Ref<WindowBase> Window;
};

struct TutorialStepReadyEvent {
    std::shared_ptr<TutorialStep> Tutorial;
};

struct TutorialStepOnReadyEvent {
    std::shared_ptr<TutorialStep> Tutorial;
};

struct TutorialStepCompleteEvent {
    std::shared_ptr<TutorialStep> Tutorial;
};
