/*
 * Registers the two tutorial hint components under fixed text names, each with the methods bound
 * by name; a method without an Op line gets no binding here.
 */
#include "game/ui/tutorial/RegisterTutorialHintTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/ui/tutorial/ToolsSelectTutorial.h"
#include "game/ui/tutorial/TutorialScene.h"

void RegisterTutorialHintTypes() {
    using Types = engine::ComponentTypes;
    Types::Register<ToolsSelectTutorial>("ToolsSelectTutorial").Op("SelectHandle", &ToolsSelectTutorial::SelectHandle);
    Types::Register<TutorialScene>("TutorialScene")
        .Op("Enable", &TutorialScene::Enable)
        .Op("Disable", &TutorialScene::Disable)
        .Op("HideRoot", &TutorialScene::HideRoot);
}
