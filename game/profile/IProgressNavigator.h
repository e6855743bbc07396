#pragma once

#include <memory>
#include <string>

namespace Core::Profile {

class Stage;
class Level;

/// Where the progress's continuation decisions send the player: a level of a stage, a named
/// scene or the road-map window. The game goes through the scene manager; tests record.
class IProgressNavigator {
public:
    virtual ~IProgressNavigator() = default;
    virtual void LoadGameScene(std::shared_ptr<Stage> stage, std::shared_ptr<Level> level) = 0;
    virtual void LoadScene(const std::string& scene) = 0;
    /// Shows the road-map window with that stage as current (may be null).
    virtual void ShowRoadMap(std::shared_ptr<Stage> stage) = 0;
};

}  // namespace Core::Profile
