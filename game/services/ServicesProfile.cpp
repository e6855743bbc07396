/*
 * Turns the profile, tutorial and window objects into the plain numbers and texts that services
 * need. Nothing is stored here: each answer is read from the live objects at the time of the call.
 */
#include "game/services/ServicesProfile.h"

#include "game/core/tutorial/TutorialStep.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/Heaven.h"
#include "game/profile/Hell.h"
#include "game/profile/Level.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"

int ServicesProfile::LastCompletedStageNumber() {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player ? player->Progress.LastCompletedStageNumber() : -1;
}

// A level without static data answers 0, the same number as a usual level, so the two can't be
// told apart by the result.
int ServicesProfile::LevelType(const Core::Profile::Level& level) {
    return level.Static ? static_cast<int>(level.Static->LevelType()) : 0;
}

int ServicesProfile::StageNumber(const Core::Profile::Stage& stage) { return stage.Number; }

int ServicesProfile::LevelNumber(const Core::Profile::Stage& stage, const Core::Profile::Level& level) {
    return stage.GetLevelNumber(&level);
}

std::string ServicesProfile::TutorialStepName(const TutorialStep& step) { return ToString(step.Id()); }

std::string ServicesProfile::HeavenBuildingId(const Core::Profile::HeavenBuilding& building) {
    return building.Static ? building.Static->Id() : std::string();
}

std::string ServicesProfile::HellBuildingId(const Core::Profile::HellBuilding& building) {
    return building.Static ? building.Static->Id() : std::string();
}

// Level 0 stands for missing static data, just as HellBuildingId gives an empty text then.
int ServicesProfile::HellBuildingLevel(const Core::Profile::HellBuilding& building) {
    return building.Static ? building.Static->Level() : 0;
}

std::string ServicesProfile::ActiveWindowName() {
    // IsExist is asked first so that Instance is reached only when there is a manager.
    const WindowBase* window =
        Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance()->GetActiveWindow() : nullptr;
    return window ? window->GetGameObject().Name() : std::string();
}
