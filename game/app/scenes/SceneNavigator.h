#pragma once

#include "game/profile/IProgressNavigator.h"

/// The game's navigation: levels and scenes through the scene manager, the road map through
/// the window manager.
class SceneNavigator : public Core::Profile::IProgressNavigator {
public:
    static SceneNavigator& Instance();

    void LoadGameScene(std::shared_ptr<Core::Profile::Stage> stage,
                       std::shared_ptr<Core::Profile::Level> level) override;
    void LoadScene(const std::string& scene) override;
    void ShowRoadMap(std::shared_ptr<Core::Profile::Stage> stage) override;
};
