#pragma once

#include <memory>

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile

/// The entry of every navigation button and of the start-up's continuation: picks the
/// continuation of the player's progress that fits the game settings' road-map switch.
class LevelHelper {
public:
    /// The start-up's continuation.
    static void ContinueOrShowRoadMapOrJudgmentOrHome();
    /// The play buttons of the home, heaven, hell and judgement windows.
    static void ContinueOrShowRoadMapOrJudgment();
    /// Leaving the judgement scene.
    static void ContinueOrShowRoadMapFromJudgment();
    static void ContinueLevel();
    static void Restart(const std::shared_ptr<Core::Profile::Stage>& stage);
    static void RestartLast();
    /// Logs and does nothing when either is missing.
    static void NextStageOrLevel(const std::shared_ptr<Core::Profile::Stage>& s, const Core::Profile::Level* l);
    static void PlayDaily();
    /// Loads "Snake" and sets the arena's mode before its first frame (beside the arena, in
    /// game/minigames/snake/PlaySnake.cpp).
    static void PlaySnake(bool rating);

private:
    static bool ShowRoadMap();
};
