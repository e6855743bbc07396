#pragma once

#include <memory>
#include <vector>

#include "game/profile/Stage.h"

namespace Dto::Profile {
struct Progress;
struct Stage;
}  // namespace Dto::Profile

namespace Core::Profile {

/// Every stage the player can play: the usual road-map stages, the daily stages and the
/// New Year stages, built from the active stage presets. This is the part the profile needs to
/// be created, saved and read back; playing and the continuation decisions build on it.
class Progress {
public:
    /// Fresh, from the active presets.
    Progress();
    /// Rebound by stage name against the active presets; a missing record gives empty lists,
    /// any failure a fresh progress (logged).
    explicit Progress(const Dto::Profile::Progress* record);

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

    /// The completed usual stage with the highest Number, or null.
    Stage* LastCompletedStage() const;
    /// -1 when nothing is completed.
    int LastCompletedStageNumber() const;
    /// The first usual stage with that Number, or null.
    Stage* GetStageByNumber(int number) const;

    /// The broken test for a saved generated stage (logs why).
    static bool IsStageBroken(const Dto::Profile::Stage* record);

private:
    void Rebind(const Dto::Profile::Progress& record);
};

}  // namespace Core::Profile
