/*
 * Adds the tutorial hint components to the same kind of name table that RegisterLevelTypes fills,
 * in a separate function that has to be called on its own.
 */
#include "game/level/RegisterTutorialHintTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/level/ToolsSelectTutorial.h"
#include "game/level/TutorialScene.h"

void RegisterTutorialHintTypes() {
    using Types = engine::ComponentTypes;
    Types::Register<ToolsSelectTutorial>("ToolsSelectTutorial").Op("SelectHandle", &ToolsSelectTutorial::SelectHandle);
    // Enable, Disable and HideRoot are three distinct ops.
    Types::Register<TutorialScene>("TutorialScene")
        .Op("Enable", &TutorialScene::Enable)
        .Op("Disable", &TutorialScene::Disable)
        .Op("HideRoot", &TutorialScene::HideRoot);
}
