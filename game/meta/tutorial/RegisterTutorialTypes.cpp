/*
 * Enters the four tutorial assistants in the component type table under string names, and lists
 * the click and welcome methods that can be reached by name. The strings stand apart from the C++
 * identifiers, so renaming a method does not rename its op, and whatever refers to an op must use
 * the exact string.
 */
#include "game/meta/tutorial/RegisterTutorialTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/tutorial/WindowTutorialStepAssistants.h"

void RegisterTutorialTypes() {
    using Types = engine::ComponentTypes;
    // The ops go from the fourth bubble to the sixth, because the class has no click method for
    // its fifth bubble.
    Types::Register<WindowTutorialStepHellAssistant>("WindowTutorialStepHellAssistant")
        .Op("CompleteWelcome", &WindowTutorialStepHellAssistant::CompleteWelcome)
        .Op("OnClickBubble1", &WindowTutorialStepHellAssistant::OnClickBubble1)
        .Op("OnClickBubble2", &WindowTutorialStepHellAssistant::OnClickBubble2)
        .Op("OnClickBubble3", &WindowTutorialStepHellAssistant::OnClickBubble3)
        .Op("OnClickBubble4", &WindowTutorialStepHellAssistant::OnClickBubble4)
        .Op("OnClickBubble6", &WindowTutorialStepHellAssistant::OnClickBubble6);
    Types::Register<WindowTutorialStepHeavenAssistant>("WindowTutorialStepHeavenAssistant")
        .Op("CompleteWelcome", &WindowTutorialStepHeavenAssistant::CompleteWelcome)
        .Op("OnClickBubble1", &WindowTutorialStepHeavenAssistant::OnClickBubble1)
        .Op("OnClickBubble2", &WindowTutorialStepHeavenAssistant::OnClickBubble2)
        .Op("OnClickBubble3", &WindowTutorialStepHeavenAssistant::OnClickBubble3)
        .Op("OnClickBubble4", &WindowTutorialStepHeavenAssistant::OnClickBubble4)
        .Op("OnClickBubble5", &WindowTutorialStepHeavenAssistant::OnClickBubble5);
    // The welcome op is spelled WelcomeComplete here and CompleteWelcome above; both mark the
    // assistant welcomed and run Initialize again with its step.
    Types::Register<WindowTutorialStepJudgementAssistant>("WindowTutorialStepJudgementAssistant")
        .Op("WelcomeComplete", &WindowTutorialStepJudgementAssistant::WelcomeComplete)
        .Op("OnClickContunue", &WindowTutorialStepJudgementAssistant::OnClickContunue)
        .Op("OnClickBubble2", &WindowTutorialStepJudgementAssistant::OnClickBubble2)
        .Op("OnClickBubble3", &WindowTutorialStepJudgementAssistant::OnClickBubble3);
    Types::Register<WindowTutorialStepWantedAssistant>("WindowTutorialStepWantedAssistant")
        .Op("OnClickBubble1", &WindowTutorialStepWantedAssistant::OnClickBubble1);
}
