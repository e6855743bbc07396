#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/core/Manager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/core/scenes/SceneLoadEvent.h"

namespace Core::Profile {
class Stage;
class Level;
}  // namespace Core::Profile
namespace Data {
class Level;
}
namespace engine {
class AsyncOperation;
}
class WindowLoading;

/// Moves the game between scenes, one load at a time. Both loads save the profile first, cover
/// the screen with the loading window, clear the window stack and announce the change through
/// OnLoadEvent. The game-scene load then keeps the profile unsaved until the next load, and a
/// level that cannot be loaded sends the player to "Home".
class SceneManager : public Manager<SceneManager>, public ISceneManager {
public:
    /// Raised at the end of every completed load with (previous scene, new scene).
    SceneLoadEvent OnLoadEvent;
    SceneLoadEvent& LoadEvent() override { return OnLoadEvent; }

    void LoadScene(const std::string& scene, std::function<void()> onDone = nullptr) override;
    void LoadGameScene(std::shared_ptr<Core::Profile::Stage> stage,
                       std::shared_ptr<Core::Profile::Level> level) override;
    void ToMainScene() { LoadScene("Initialize"); }

    std::string CurrentSceneName() const override { return CurrentScene().Name; }
    const engine::SceneInfo& CurrentScene() const { return engine::World::Current().ActiveScene(); }
    int CurrentSceneIndex() const override { return CurrentScene().BuildIndex; }
    /// The first game-scene load of the run has settled.
    bool FirstTimeGameSceneLoaded() const { return _firstTimeGameSceneLoaded; }
    bool IsLoading() const override { return loadC.IsRunning(); }

private:
    engine::Routine LoadSceneRoutine(std::string scene, std::function<void()> onDone, int load);
    engine::Routine LoadGameSceneRoutine(std::shared_ptr<Core::Profile::Stage> stage,
                                         std::shared_ptr<Core::Profile::Level> level, int load);
    // The steps of the level load.
    engine::Ref<WindowLoading> ShowLevelLoading(const Data::Level* data);
    static std::shared_ptr<engine::AsyncOperation> StartLevelLoad(const Data::Level& data);
    /// Gives the loaded level its stage and level and announces it; false when the scene has no master.
    bool HandOverLevel(const std::shared_ptr<Core::Profile::Stage>& stage,
                       const std::shared_ptr<Core::Profile::Level>& level, const std::string& previous,
                       const std::string& scene);
    /// The loading window stays up while the first level of a run settles.
    engine::Routine SettleAfterLevelLoad();
    /// Stops the running load; returns the number of the new one.
    int BeginLoad();
    /// A later load has replaced this one.
    bool IsSuperseded(int load) const { return load != _loadNumber; }
    /// Opens the save gate and saves; `closeAfter` closes it again for the time of a level.
    static void SaveProfile(bool closeAfter);
    /// Shows the loading window over a cleared window stack.
    void CoverScreen(engine::Ref<WindowLoading>& loading);
    static void CloseLoading(engine::Ref<WindowLoading>& loading);

    engine::RoutineHandle loadC;
    int _loadNumber = 0;
    bool _firstTimeGameSceneLoaded = false;
};
