#pragma once

#include <memory>
#include <vector>

#include "game/profile/IProgressNavigator.h"
#include "game/profile/Stage.h"

namespace Dto::Profile {
struct Progress;
struct Stage;
}  // namespace Dto::Profile

namespace Core::Profile {

/// Every stage the player can play: the usual road-map stages, the daily stages and the
/// New Year stages, built from the active stage presets. It marks levels and stages completed,
/// generates stages once every authored one is done, and decides where the player continues.
class Progress {
public:
    /// Fresh, from the active presets.
    Progress();
    /// Rebound by stage name against the active presets; a missing record or any failure gives
    /// a fresh progress (a failure is logged).
    explicit Progress(const Dto::Profile::Progress* record);

    /// Whether a saved record gave way to a fresh progress (missing, or not to be rebound).
    bool StartedAfresh() const { return _startedAfresh; }

    std::vector<std::shared_ptr<Stage>> Stages;
    std::vector<std::shared_ptr<Stage>> Daily;
    std::vector<std::shared_ptr<Stage>> NewYear;
    /// The stage and level being played; not saved.
    std::shared_ptr<Stage> CurrentS;
    std::shared_ptr<Level> CurrentL;

    void DefaultInit();
    /// Completes every usual stage numbered below the last completed one, then saves.
    void Init();
    void Save();

    // Lookups over the usual stages; first and last go by Number, list order among equals.
    /// True also for an empty list.
    bool IsAllCompleted() const;
    /// Generates a stage first when every usual stage is completed; then the uncompleted usual
    /// stage with the lowest Number, or null.
    std::shared_ptr<Stage> FirstUnCompletedStage();
    std::shared_ptr<Stage> FirstUnSeenCompletedStage() const;
    std::shared_ptr<Stage> FirstCompletedStage() const;
    /// The completed usual stage with the highest Number, or null.
    Stage* LastCompletedStage() const;
    /// -1 when nothing is completed.
    int LastCompletedStageNumber() const;
    /// The highest Number of any usual stage; 0 when there is none.
    int LastStageNumber() const;
    /// The first usual stage with that Number, or null.
    Stage* GetStageByNumber(int number) const;
    /// Keeps four uncompleted stages numbered above `number` (generating the missing ones) and
    /// returns the lowest of them.
    std::shared_ptr<Stage> GetNextStage(int number);
    /// The first stage (usual, then daily, then New Year) with a level of that build index.
    std::shared_ptr<Stage> EnterScene(int buildIndex) const;

    // Playing.
    /// A usual or bonus level becomes the current one; every stage numbered below its stage is
    /// completed. Other kinds change nothing.
    void StartLevel(const std::shared_ptr<Stage>& stage, const std::shared_ptr<Level>& level);
    /// A won level is completed, for usual and bonus levels the earlier ones of its stage too,
    /// and the stage once all its levels are; then saves. A loss changes nothing.
    void CompleteCurrentLevel(Level* level, bool isWin);
    void CompleteCurrentStage(Stage* stage, bool noSave);
    /// A stage of four usual levels and one bonus level drawn from the active usual preset,
    /// numbered after every other. Throws when the preset has too few levels to draw five.
    std::shared_ptr<Stage> CreateFakeStage();

    // Continuations: each ends in a level load, a scene load or the road-map window.
    void StartCurrentIfUnDoneOrShowRoadMapOrHome();
    void StartCurrentIfUnDoneOrShowRoadMap();
    void StartCurrentIfUnDoneOrStartNext();
    void StartNextLevelOrStage(const std::shared_ptr<Stage>& stage, const Level* level);
    void StartNextStage();
    void Restart(const std::shared_ptr<Stage>& stage);
    void RestartOrContinue(const std::shared_ptr<Stage>& stage);
    void RestartLastCompleted();
    void PlayNewYear(int index);
    void PlayRandomDaily();

    /// Where the continuations go; null restores the game's scene navigation.
    static void SetNavigator(IProgressNavigator* navigator) { _navigator = navigator; }
    static IProgressNavigator& Navigator();

    /// The broken test for a saved generated stage (logs why).
    static bool IsStageBroken(const Dto::Profile::Stage* record);

private:
    void Rebind(const Dto::Profile::Progress& record);
    /// The owning pointer of a usual stage of the list.
    std::shared_ptr<Stage> Shared(const Stage* stage) const;
    /// Loads the stage at its first uncompleted level (its first when all are done).
    void LoadFirstToPlay(const std::shared_ptr<Stage>& stage);
    void LoadAt(const std::shared_ptr<Stage>& stage, int levelIndex);
    /// Without a completed stage: the lowest-numbered one, at its first level to play.
    void StartFirstStage();
    /// The judgement when the last completed stage holds freed worms; true when it went there.
    bool ToJudgementIfWorms(const std::shared_ptr<Stage>& last);
    std::shared_ptr<Stage> LowestNumbered(bool (*keep)(const Stage&)) const;

    bool _startedAfresh = false;
    inline static IProgressNavigator* _navigator = nullptr;
};

}  // namespace Core::Profile
