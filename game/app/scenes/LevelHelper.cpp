/*
 * Decides where the player goes next and passes the request to the profile's Progress or to the
 * SceneManager. The road-map setting picks the branch in the continue methods: with it on, the
 * player may land on the road map; with it off, play moves straight to the current or next level.
 */
#include "game/app/scenes/LevelHelper.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/app/GameMasterManager.h"
#include "game/app/scenes/SceneManager.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/profile/Player.h"
#include "game/profile/data/ProviderManager.h"

namespace {
// CurrentPlayer throws std::logic_error until the profile is loaded, so the methods using this are
// valid only after the controllers were handed over.
Core::Profile::Progress& PlayerProgress() { return Manager<GameMasterManager>::Instance()->CurrentPlayer().Progress; }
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
    // With the road map on, this goes there directly, without first looking for an unfinished
    // level as the two methods above do.
    if (ShowRoadMap()) Core::Profile::Progress::Navigator().ShowRoadMap(nullptr);
    else PlayerProgress().StartCurrentIfUnDoneOrStartNext();
}

void LevelHelper::ContinueLevel() { PlayerProgress().StartCurrentIfUnDoneOrStartNext(); }

void LevelHelper::Restart(const std::shared_ptr<Core::Profile::Stage>& stage) { PlayerProgress().Restart(stage); }

void LevelHelper::RestartLast() { PlayerProgress().RestartLastCompleted(); }

void LevelHelper::NextStageOrLevel(const std::shared_ptr<Core::Profile::Stage>& s, const Core::Profile::Level* l) {
    // Without both parts there is no position to advance from; the call is logged and the current
    // scene stays.
    if (!s || !l) {
        engine::Log::Error("stage or level data not exist ");
        return;
    }
    PlayerProgress().StartNextLevelOrStage(s, l);
}

void LevelHelper::PlayDaily() { PlayerProgress().PlayRandomDaily(); }

void LevelHelper::PlaySnake(bool rating) {
    // The rating is captured by value because the callback runs after this method has returned. It
    // runs once the new scene's objects are awake, which is when SnakeLevelMaster can be found,
    // and before their first frame.
    Manager<SceneManager>::Instance()->LoadScene("Snake", [rating] {
        try {
            SnakeLevelMaster* master = engine::FindObjectOfType<SnakeLevelMaster>();
            // Thrown into the catch just below: a missing master costs the rating mode but not the
            // scene load.
            if (!master) throw std::runtime_error("the scene has no SnakeLevelMaster");
            master->SetRating(rating);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Snake rating mode not set: ") + error.what());
        }
    });
}
