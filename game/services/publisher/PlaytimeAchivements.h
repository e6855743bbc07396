#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Ruskel {

struct PlaytimeAchivement {
    /// Minutes of play.
    float Value = 0;
    bool Achived = false;
    int NumberOfAchivement = 0;
};

/// Counts play time over all runs in whole minutes and reports it: a log line each minute, the
/// event "PlayTime:<n>minutes" at 25, 50, 75 and 100 minutes, and each milestone once, as
/// "PlayTime_<value>", at the first whole minute above it. The frame time is capped, so a minute
/// is always counted as 60 seconds and the count stays on whole minutes.
class PlaytimeAchivements : public engine::Behaviour {
public:
    inline static engine::Ref<PlaytimeAchivements> instance;

    PlaytimeAchivements();

    std::vector<PlaytimeAchivement> Achivements;
    double startTime = 0;
    int playTime = 0;
    float oneMin = 0;

    void Awake() override;
    void Update() override;
    /// Reports every milestone not yet reached that lies below `minutes`.
    void CheckAchivements(int minutes);
};

}  // namespace Ruskel
