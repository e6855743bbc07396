#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/profile/IProgressNavigator.h"
#include "game/profile/Level.h"
#include "game/profile/Stage.h"

namespace engine {

/// Writes down where the progress's continuations send the player: "level <stage>/<scene>",
/// "scene <name>", "roadmap <stage or none>".
class RecordingNavigator : public Core::Profile::IProgressNavigator {
public:
    std::vector<std::string> Calls;

    void LoadGameScene(std::shared_ptr<Core::Profile::Stage> stage,
                       std::shared_ptr<Core::Profile::Level> level) override {
        Calls.push_back("level " + stage->Static->Name() + "/" + level->Static->SceneName());
    }
    void LoadScene(const std::string& scene) override { Calls.push_back("scene " + scene); }
    void ShowRoadMap(std::shared_ptr<Core::Profile::Stage> stage) override {
        Calls.push_back("roadmap " + (stage ? stage->Static->Name() : std::string("none")));
    }
};

}  // namespace engine
