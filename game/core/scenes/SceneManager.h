#pragma once

#include <string>

#include "game/core/Manager.h"

/// The scene-loading manager. For now it only names the running scene; the loading of the
/// game's scenes builds on it.
class SceneManager : public Manager<SceneManager> {
public:
    /// The active scene's name.
    std::string CurrentSceneName() const;
};
