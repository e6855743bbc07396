#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/scenes/SceneLoadEvent.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile

/// The scene manager as the subsystems see it: the loads, the load announcement and the
/// current scene.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    /// Raised at the end of every completed load with (previous scene, new scene).
    virtual SceneLoadEvent& LoadEvent() = 0;
    virtual std::string CurrentSceneName() const = 0;
    virtual int CurrentSceneIndex() const = 0;
    /// A load is running.
    virtual bool IsLoading() const = 0;

    /// Stops the running load and loads the named scene; onDone (may be empty) runs once it is
    /// loaded, before the announcement.
    virtual void LoadScene(const std::string& scene, std::function<void()> onDone = nullptr) = 0;
    /// Stops the running load and loads the level's scene for that stage.
    virtual void LoadGameScene(std::shared_ptr<Core::Profile::Stage> stage,
                               std::shared_ptr<Core::Profile::Level> level) = 0;
};
