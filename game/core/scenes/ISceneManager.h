#pragma once

#include <string>

#include "game/core/scenes/SceneLoadEvent.h"

/// The scene manager as the base sees it: the load announcement and the current scene.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    /// Raised at the end of every completed load with (previous scene, new scene).
    virtual SceneLoadEvent& LoadEvent() = 0;
    virtual std::string CurrentSceneName() const = 0;
};
