/*
 * Pairs a worm goal with the list of scene worms it was sized from; detachment events move the
 * goal, while the list stays as collected.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/Goal.h"
#include "game/level/LevelGoalController.h"

class GameSceneWorm;
struct LevelWormDetachedEvent;

/// Counts the scene's freed worms; each freed worm joins the stage's worms awaiting judgement.
class LevelWormGoalController : public LevelGoalController {
public:
    // False until CreateGoal has made the goal.
    bool IsComplete() const override { return _goal && _goal->IsCompleted; }
    const std::shared_ptr<WormGoal>& GetGoal() const { return _goal; }
    const std::vector<engine::Ref<GameSceneWorm>>& Worms() const { return _worms; }

    template <class V>
    void Fields(V&) {}

protected:
    void SubscribeTriggers() override;
    void CreateGoal() override;

private:
    void OnWormDetached(const LevelWormDetachedEvent& e);

    std::shared_ptr<WormGoal> _goal;
    // Its size at creation is the goal's target; a worm that has since gone still holds its entry.
    std::vector<engine::Ref<GameSceneWorm>> _worms;
};
