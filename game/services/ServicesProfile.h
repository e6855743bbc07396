#pragma once

#include <string>

namespace Core::Profile {
class Stage;
class Level;
class HeavenBuilding;
class HellBuilding;
}  // namespace Core::Profile
class TutorialStep;

/// What the services read of the profile, the tutorial and the windows.
struct ServicesProfile {
    /// The number of the last completed stage; -1 while none is completed (or no profile).
    static int LastCompletedStageNumber();
    /// The static level type of a level: 0 usual, 1 bonus, 2 daily, 3 and on event levels.
    static int LevelType(const Core::Profile::Level& level);
    /// The stage's number on the road map.
    static int StageNumber(const Core::Profile::Stage& stage);
    /// The level's index in its stage (0 for the first); -1 when the stage does not hold it.
    static int LevelNumber(const Core::Profile::Stage& stage, const Core::Profile::Level& level);
    /// The member name of the step's tutorial type, or its number as text without one.
    static std::string TutorialStepName(const TutorialStep& step);
    /// The building's static id; empty without static data.
    static std::string HeavenBuildingId(const Core::Profile::HeavenBuilding& building);
    static std::string HellBuildingId(const Core::Profile::HellBuilding& building);
    /// The hell building's static level; 0 without static data.
    static int HellBuildingLevel(const Core::Profile::HellBuilding& building);
    /// The object name of the window manager's active window; empty when none is open.
    static std::string ActiveWindowName();
};
