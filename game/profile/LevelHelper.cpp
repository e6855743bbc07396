/*
 * Turns navigation requests into calls on the current player's progress, which is fetched anew
 * every time. ShowRoadMap reads the settings on each call: when it is on, a continuation may end
 * at the road map; when it is off, the three methods that ask it all start the current or next
 * level.
 */
#include "game/profile/LevelHelper.h"

#include "engine/core/Log.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/profile/Player.h"
#include "game/profile/data/ProviderManager.h"

namespace {
Core::Profile::Progress& PlayerProgress() { return Provided<IGameRoot>::Instance()->CurrentPlayer().Progress; }
}  // namespace

bool LevelHelper::ShowRoadMap() { return Manager<ProviderManager>::Instance()->Data().SettingsData().ShowRoadMap(); }

void LevelHelper::ContinueOrShowRoadMapOrJudgmentOrHome() {
    if (ShowRoadMap()) PlayerProgress().StartCurrentIfUnDoneOrShowRoadMapOrHome();
    else PlayerProgress().StartCurrentIfUnDoneOrStartNext();
}

void LevelHelper::ContinueOrShowRoadMapOrJudgment() {
    if (ShowRoadMap()) PlayerProgress().StartCurrentIfUnDoneOrShowRoadMap();
    else PlayerProgress().StartCurrentIfUnDoneOrStartNext();
}

void LevelHelper::ContinueOrShowRoadMapFromJudgment() {
    // Goes straight to the navigator, so an unfinished current level is not resumed here; null
    // means no stage is given as current.
    if (ShowRoadMap()) Core::Profile::Progress::Navigator().ShowRoadMap(nullptr);
    else PlayerProgress().StartCurrentIfUnDoneOrStartNext();
}

// Ignores the road-map switch.
void LevelHelper::ContinueLevel() { PlayerProgress().StartCurrentIfUnDoneOrStartNext(); }

void LevelHelper::Restart(const std::shared_ptr<Core::Profile::Stage>& stage) { PlayerProgress().Restart(stage); }

void LevelHelper::RestartLast() { PlayerProgress().RestartLastCompleted(); }

void LevelHelper::NextStageOrLevel(const std::shared_ptr<Core::Profile::Stage>& s, const Core::Profile::Level* l) {
    if (!s || !l) {
        engine::Log::Error("stage or level data not exist ");
        return;
    }
    PlayerProgress().StartNextLevelOrStage(s, l);
}

void LevelHelper::PlayDaily() { PlayerProgress().PlayRandomDaily(); }
