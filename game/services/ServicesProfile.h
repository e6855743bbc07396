#pragma once

#include <functional>
#include <string>

#include "game/core/windows/WindowManager.h"
#include "game/profile/Level.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Stage.h"

namespace Core::Profile {
class HeavenBuilding;
class HellBuilding;
}  // namespace Core::Profile
class TutorialStep;

/// What the services read of the profile and the windows. The profile's answers are wired; the
/// others answer as a fresh player with nothing open would, unless a caller sets them.
struct ServicesProfile {
    /// The number of the last completed stage; -1 while none is completed (or no profile).
    inline static std::function<int()> LastCompletedStageNumber = [] {
        const Core::Profile::Player* player = ProfilerController::Current();
        return player ? player->Progress.LastCompletedStageNumber() : -1;
    };
    /// The static level type of a level: 0 usual, 1 bonus, 2 daily, 3 and on event levels.
    inline static std::function<int(const Core::Profile::Level&)> LevelType = [](const Core::Profile::Level& level) {
        return level.Static ? static_cast<int>(level.Static->LevelType()) : 0;
    };
    /// The stage's number on the road map.
    inline static std::function<int(const Core::Profile::Stage&)> StageNumber = [](const Core::Profile::Stage& stage) {
        return stage.Number;
    };
    /// The level's index in its stage (0 for the first); -1 when the stage does not hold it.
    inline static std::function<int(const Core::Profile::Stage&, const Core::Profile::Level&)> LevelNumber =
        [](const Core::Profile::Stage& stage, const Core::Profile::Level& level) { return stage.GetLevelNumber(&level); };
    /// The member name of the step's tutorial type, or its number as text without one.
    inline static std::function<std::string(const TutorialStep&)> TutorialStepName = [](const TutorialStep&) {
        return std::string();
    };
    /// The building's static id (and, for hell, its static level).
    inline static std::function<std::string(const Core::Profile::HeavenBuilding&)> HeavenBuildingId =
        [](const Core::Profile::HeavenBuilding&) { return std::string(); };
    inline static std::function<std::string(const Core::Profile::HellBuilding&)> HellBuildingId =
        [](const Core::Profile::HellBuilding&) { return std::string(); };
    inline static std::function<int(const Core::Profile::HellBuilding&)> HellBuildingLevel =
        [](const Core::Profile::HellBuilding&) { return 0; };
    /// The type name of the window manager's active window; empty when none is open.
    inline static std::function<std::string()> ActiveWindowName = [] {
        const WindowBase* window = Manager<WindowManager>::IsExist() ? Manager<WindowManager>::Instance()->GetActiveWindow() : nullptr;
        return window ? window->TypeName() : std::string();
    };
};
