/*
 * Fills the component type table for the level code. Each Register call ties a C++ class to a text
 * name, and each chained Op ties a method of that class to a name under it. Nothing is created or
 * run here; the calls only make the types and operations known by name. The names are plain
 * strings, so renaming a class or method in C++ does not change them, and the two must be kept in
 * step by hand.
 */
#include "game/level/RegisterLevelTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/level/GameSceneBackground.h"
#include "game/level/GameSceneLight.h"
#include "game/level/GameSceneObjectQueueSelector.h"
#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelCameraWinMovementController.h"
#include "game/level/LevelChecker.h"
#include "game/level/LevelChestGoalController.h"
#include "game/level/LevelController.h"
#include "game/level/LevelDailyMiteHuntContainer.h"
#include "game/level/LevelDailyMiteHuntContainerController.h"
#include "game/level/LevelDailyMiteHuntController.h"
#include "game/level/LevelDailyMiteHuntGoalController.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelEventsController.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteBonusGoalController.h"
#include "game/level/LevelMiteController.h"
#include "game/level/LevelMiteGoalController.h"
#include "game/level/LevelRainbowWinController.h"
#include "game/level/LevelRoot.h"
#include "game/level/LevelTimerGoalController.h"
#include "game/level/LevelWormController.h"
#include "game/level/LevelWormGoalController.h"
#include "game/level/RainbowController.h"
#include "game/level/ScreenSizeFollower.h"
#include "game/level/WindowLevelCompleted.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipment.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHunt.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntContainer.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgress.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgressItem.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonusNewRecord.h"
#include "game/level/display/GameSceneUiEquipmentMiteCounter.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelector.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelectorButton.h"
#include "game/level/display/GameSceneUiNoAds.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/ui/widgets/FillRectTransformUi.h"

// Each class must be fully defined to be registered and to have its methods named, which is why
// the headers are included. A method named in an Op must be accessible from this free function.
void RegisterLevelTypes() {
    using Types = engine::ComponentTypes;

    // Ops attach to the type returned by the Register call they are chained to, so a misplaced
    // semicolon would cut the chain. These cover moving between levels and screens, skipping and
    // hiding.
    Types::Register<LevelMaster>("LevelMaster")
        .Op("NextLevel", &LevelMaster::NextLevel)
        .Op("Home", &LevelMaster::Home)
        .Op("Restart", &LevelMaster::Restart)
        .Op("ToJudgment", &LevelMaster::ToJudgment)
        .Op("ClickSkip", &LevelMaster::ClickSkip)
        .Op("Hide", &LevelMaster::Hide);
    // The base controller is registered under its own name as well; its derived controllers below
    // need entries of their own.
    Types::Register<LevelController>("LevelController");
    // Op names are given per type: Hide is also an op of LevelMaster and of the tools selector,
    // each pointing to its own class's method. ShowSkipButton and HideSkipButton are separate from
    // Show and Hide.
    Types::Register<GameSceneUi>("GameSceneUi")
        .Op("OnClickRestart", &GameSceneUi::OnClickRestart)
        .Op("OnClickSettings", &GameSceneUi::OnClickSettings)
        .Op("OnClickSkip", &GameSceneUi::OnClickSkip)
        .Op("OnClickHome", &GameSceneUi::OnClickHome)
        .Op("Show", &GameSceneUi::Show)
        .Op("Hide", &GameSceneUi::Hide)
        .Op("SetFade", &GameSceneUi::SetFade)
        .Op("ShowSkipButton", &GameSceneUi::ShowSkipButton)
        .Op("HideSkipButton", &GameSceneUi::HideSkipButton);
    // Registered by name alone, with no operations to call.
    Types::Register<GameSceneUiEquipment>("GameSceneUiEquipment");
    Types::Register<GameSceneUiNoAds>("GameSceneUiNoAds").Op("OnClickNoAds", &GameSceneUiNoAds::OnClickNoAds);
    Types::Register<GameSceneUiEquipmentLevelProgress>("GameSceneUiEquipmentLevelProgress");
    Types::Register<GameSceneUiEquipmentLevelProgressItem>("GameSceneUiEquipmentLevelProgressItem");
    // LevelMiteGoalController asks the UI for this type before the level starts, as its mite
    // counter.
    Types::Register<GameSceneUiEquipmentMiteCounter>("GameSceneUiEquipmentMiteCounter")
        .Op("Refresh", &GameSceneUiEquipmentMiteCounter::Refresh);
    Types::Register<GameSceneUiEquipmentToolsSelector>("GameSceneUiEquipmentToolsSelector")
        .Op("Show", &GameSceneUiEquipmentToolsSelector::Show)
        .Op("Hide", &GameSceneUiEquipmentToolsSelector::Hide);
    // Has a Refresh op like the mite counter above; the shared name causes no mix-up because each
    // is bound to a method of its own class.
    Types::Register<GameSceneUiEquipmentToolsSelectorButton>("GameSceneUiEquipmentToolsSelectorButton")
        .Op("OnClick", &GameSceneUiEquipmentToolsSelectorButton::OnClick)
        .Op("Refresh", &GameSceneUiEquipmentToolsSelectorButton::Refresh);
    Types::Register<GameSceneUiEquipmentMiteBonus>("GameSceneUiEquipmentMiteBonus")
        .Op("DisableRecords", &GameSceneUiEquipmentMiteBonus::DisableRecords);
    Types::Register<GameSceneUiEquipmentMiteBonusNewRecord>("GameSceneUiEquipmentMiteBonusNewRecord");
    Types::Register<GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType>(
        "GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType");
    Types::Register<WindowLevelCompleted>("WindowLevelCompleted")
        .Op("OnClickGet", &WindowLevelCompleted::OnClickGet)
        .Op("OnClickAds", &WindowLevelCompleted::OnClickAds);
    // ValidateInEditor is offered by name beside Setup, and both point straight at the methods,
    // with no wrapper between.
    Types::Register<GameSceneBackground>("GameSceneBackground")
        .Op("Setup", &GameSceneBackground::Setup)
        .Op("ValidateInEditor", &GameSceneBackground::ValidateInEditor);
    // This type and GameSceneBackgroundBox have no include named after them in the list above.
    Types::Register<GameSceneBackgroundPattern>("GameSceneBackgroundPattern");
    Types::Register<GameSceneBackgroundBox>("GameSceneBackgroundBox")
        .Op("ForceValidate", &GameSceneBackgroundBox::ForceValidate);
    Types::Register<GameSceneLight>("GameSceneLight");
    Types::Register<GameSceneObjectQueueSelector>("GameSceneObjectQueueSelector");
    Types::Register<ScreenSizeFollower>("ScreenSizeFollower");
    // Holds the tagged containers that LevelRoot::Find searches; it is registered without ops
    // because its lookups are called from code.
    Types::Register<LevelRoot>("LevelRoot");
    Types::Register<LevelChecker>("LevelChecker");
    // Worm set-up and worm counting are two separate components. Each gathers the scene's worms
    // for itself, so neither entry relies on the other.
    Types::Register<LevelWormController>("LevelWormController");
    Types::Register<LevelWormGoalController>("LevelWormGoalController");
    // Its `_time` field sets the goal's length; with zero or less, code has to supply a goal
    // through UseGoal.
    Types::Register<LevelTimerGoalController>("LevelTimerGoalController");
    // GetHarvest can be reached by name here, and LevelMiteGoalController also calls it directly
    // when its goal completes.
    Types::Register<LevelMiteController>("LevelMiteController").Op("GetHarvest", &LevelMiteController::GetHarvest);
    Types::Register<LevelMiteGoalController>("LevelMiteGoalController");
    Types::Register<LevelMiteBonusGoalController>("LevelMiteBonusGoalController");
    Types::Register<LevelEquipmentSelectorController>("LevelEquipmentSelectorController");
    Types::Register<LevelBonusMiteController>("LevelBonusMiteController");
    Types::Register<LevelChestGoalController>("LevelChestGoalController");
    Types::Register<LevelCameraWinMovementController>("LevelCameraWinMovementController");
    // Needs no op, since it shows its rainbow from the level complete event.
    Types::Register<LevelRainbowWinController>("LevelRainbowWinController");
    Types::Register<LevelEventsController>("LevelEventsController");
    // Execute is exposed because nothing in the class calls it: unlike the win controller above,
    // this rainbow appears only when Execute is invoked from outside.
    Types::Register<RainbowController>("RainbowController").Op("Execute", &RainbowController::Execute);
    Types::Register<LevelDailyMiteHuntController>("LevelDailyMiteHuntController");
    Types::Register<LevelDailyMiteHuntContainerController>("LevelDailyMiteHuntContainerController");
    Types::Register<LevelDailyMiteHuntContainer>("LevelDailyMiteHuntContainer");
    Types::Register<LevelDailyMiteHuntGoalController>("LevelDailyMiteHuntGoalController");
    Types::Register<GameSceneUiEquipmentDailyMiteHunt>("GameSceneUiEquipmentDailyMiteHunt");
    // OnGetMite belongs to the container; the GameSceneUiEquipmentDailyMiteHunt entry before it
    // has no ops.
    Types::Register<GameSceneUiEquipmentDailyMiteHuntContainer>("GameSceneUiEquipmentDailyMiteHuntContainer")
        .Op("OnGetMite", &GameSceneUiEquipmentDailyMiteHuntContainer::OnGetMite);
}
