#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/LevelController.h"

namespace Core::Profile {
class Worm;
}
namespace Data {
class Wanted;
}
class GameSceneWorm;

/// Gives every worm of the level scene a new profile worm before play: righteous or not, a
/// colour, and sometimes a wanted poster and a skin, by the stage's freed worms.
class LevelWormController : public LevelController {
public:
    const std::vector<engine::Ref<GameSceneWorm>>& Worms() const { return _worms; }

    /// Every active worm of the scene.
    void CollectWorms();
    void SetupWorms(const std::shared_ptr<Core::Profile::Stage>& stage,
                    const std::shared_ptr<Core::Profile::Level>& level);
    /// The posters named by the stage's freed worms, in their order; null without a stage.
    std::unique_ptr<std::vector<const Data::Wanted*>> GetExistWanted() const;
    /// The stage's freed worms with a poster; null without a stage.
    std::unique_ptr<std::vector<std::shared_ptr<Core::Profile::Worm>>> GetExistWormsWithWanted() const;
    /// Any poster; null when there is none.
    const Data::Wanted* GetRandomWanted() const;
    /// A skin not in `except`; empty when all are.
    std::string GetRandomSkin(const std::vector<std::string>& except) const;

    template <class V>
    void Fields(V&) {}

protected:
    void OnInitializeLevel(LevelMaster* master) override;

private:
    const Core::Profile::Stage* Stage() const;
    static int Draw();

    std::vector<engine::Ref<GameSceneWorm>> _worms;
    /// The stage of the last set-up; the lookups read it, else the master's.
    std::shared_ptr<Core::Profile::Stage> _stage;
};
