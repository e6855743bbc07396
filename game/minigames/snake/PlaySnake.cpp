/*
 * Loads the arena scene and passes the mode to its SnakeLevelMaster from the load callback,
 * because the master is looked up in the loaded scene. If none is found, the exception is caught
 * inside the callback and logged, leaving the mode unset.
 */
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Provided.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/profile/LevelHelper.h"

void LevelHelper::PlaySnake(bool rating) {
    Provided<ISceneManager>::Instance()->LoadScene("Snake", [rating] {
        try {
            SnakeLevelMaster* master = engine::FindObjectOfType<SnakeLevelMaster>();
            if (!master) throw std::runtime_error("the scene has no SnakeLevelMaster");
            master->SetRating(rating);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("Snake rating mode not set: ") + error.what());
        }
    });
}
