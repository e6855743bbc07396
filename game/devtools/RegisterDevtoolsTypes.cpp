/*
 * Enters the developer tools' components into the engine's type table under string names, and
 * gives three of them named operations bound to member functions.
 */
#include "game/devtools/RegisterDevtoolsTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/devtools/DeveloperControlPanelButtonItem.h"
#include "game/devtools/DeveloperControlPanelContainerItem.h"
#include "game/devtools/DeveloperControlPanelDropDownItem.h"
#include "game/devtools/DeveloperControlPanelInputField.h"
#include "game/devtools/DeveloperControlPanelToggleItem.h"
#include "game/devtools/DeveloperControlPanelVerticalScrollItem.h"
#include "game/devtools/DeveloperController.h"
#include "game/devtools/DeveloperControllerMainPanel.h"
#include "game/devtools/DeveloperManager.h"
#include "game/devtools/DeveloperUi.h"
#include "game/devtools/DragNDropUI.h"
#include "game/devtools/GameSceneSettingsDebugger.h"
#include "game/devtools/LogConsole.h"
#include "game/devtools/SceneDebugger.h"
#include "game/devtools/SceneListView.h"
#include "game/devtools/TestBurner.h"
#include "game/devtools/TestCompression.h"
#include "game/devtools/WindowShowcase.h"

// The debug flag is not consulted here, so the names are known in every run; it is
// DeveloperManager::Start that keeps the console out of an ordinary one.
void RegisterDevtoolsTypes() {
    using Types = engine::ComponentTypes;

    // Each name is a literal equal to its class name, but nothing ties the two: renaming a class
    // leaves the registered name as it was.
    Types::Register<DeveloperManager>("DeveloperManager");
    Types::Register<DeveloperController>("DeveloperController")
        .Op("OnToggleConsole", &DeveloperController::OnToggleConsole);
    Types::Register<DeveloperUi>("DeveloperUi");
    Types::Register<DeveloperControllerMainPanel>("DeveloperControllerMainPanel");
    Types::Register<DeveloperControlPanelButtonItem>("DeveloperControlPanelButtonItem");
    Types::Register<DeveloperControlPanelContainerItem>("DeveloperControlPanelContainerItem");
    Types::Register<DeveloperControlPanelToggleItem>("DeveloperControlPanelToggleItem");
    Types::Register<DeveloperControlPanelDropDownItem>("DeveloperControlPanelDropDownItem");
    Types::Register<DeveloperControlPanelInputField>("DeveloperControlPanelInputField");
    Types::Register<DeveloperControlPanelVerticalScrollItem>("DeveloperControlPanelVerticalScrollItem");
    // Only the member functions become operations; ShowOrCreate is static and is called from code.
    Types::Register<LogConsole>("LogConsole").Op("Show", &LogConsole::Show).Op("Hide", &LogConsole::Hide);
    Types::Register<DragNDropUI>("DragNDropUI");
    // Registered apart from its base, as the DragNDropUI entry stands for the base alone, whose
    // OnBeginDrag looks up no camera.
    Types::Register<SceneDebugerDragNDrop>("SceneDebugerDragNDrop");
    Types::Register<SceneListView>("SceneListView");
    // ShowView takes the view to open as its argument, while the other two work from the view
    // state the debugger keeps.
    Types::Register<SceneDebugger>("SceneDebugger")
        .Op("ShowView", &SceneDebugger::ShowView)
        .Op("ShowLastView", &SceneDebugger::ShowLastView)
        .Op("HideView", &SceneDebugger::HideView);
    Types::Register<TestBurner>("TestBurner");
    Types::Register<GameSceneSettingsDebugger>("GameSceneSettingsDebugger");
    Types::Register<TestCompression>("TestCompression");
    Types::Register<WindowShowcase>("WindowShowcase");
}
