/*
 * Passes navigation requests on to the scene and window managers and keeps no state of its own.
 * Each call asks for its manager anew, so a manager that does not exist yet is created by the
 * first request.
 */
#include "game/app/scenes/SceneNavigator.h"

#include "game/app/scenes/SceneManager.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/roadmap/WindowRoadMap.h"

SceneNavigator& SceneNavigator::Instance() {
    static SceneNavigator navigator;
    return navigator;
}

void SceneNavigator::LoadGameScene(std::shared_ptr<Core::Profile::Stage> stage,
                                   std::shared_ptr<Core::Profile::Level> level) {
    Manager<SceneManager>::Instance()->LoadGameScene(std::move(stage), std::move(level));
}

void SceneNavigator::LoadScene(const std::string& scene) { Manager<SceneManager>::Instance()->LoadScene(scene); }

// The window is shown first, because the stage is handed to the instance that Show returns.
void SceneNavigator::ShowRoadMap(std::shared_ptr<Core::Profile::Stage> stage) {
    Manager<WindowManager>::Instance()->Show<WindowRoadMap>()->Initialize(std::move(stage), nullptr);
}
