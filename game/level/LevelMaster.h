#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile

/// The master component of a puzzle level scene.
class LevelMaster : public engine::Behaviour {
public:
    std::shared_ptr<Core::Profile::Stage> Stage;
    std::shared_ptr<Core::Profile::Level> Level;

    /// Keeps the level to play; the game-scene load calls it before the level starts.
    void SetStageAndLevel(std::shared_ptr<Core::Profile::Stage> stage, std::shared_ptr<Core::Profile::Level> level) {
        Stage = std::move(stage);
        Level = std::move(level);
    }
};
