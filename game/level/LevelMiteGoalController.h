/*
 * The two protected overrides wire the controller to the level's events, and the private handlers
 * then advance the goal that GetGoal shares with callers.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/level/Goal.h"
#include "game/level/LevelGoalController.h"

class LevelMiteController;
struct LevelMiteSpawnedEvent;
struct LevelMiteDetachedEvent;
struct LevelPreStartEvent;

/// Counts the mites detached against the mite controller's total; the target follows extra
/// spawns.
class LevelMiteGoalController : public LevelGoalController {
public:
    // Also false while no goal has been created.
    bool IsComplete() const override { return _goal && _goal->IsCompleted; }
    const std::shared_ptr<MiteGoal>& GetGoal() const { return _goal; }

    template <class V>
    void Fields(V&) {}

protected:
    void SubscribeTriggers() override;
    void CreateGoal() override;

private:
    void OnPreStart(const LevelPreStartEvent& e);
    void OnSpawned(const LevelMiteSpawnedEvent& e);
    void OnDetached(const LevelMiteDetachedEvent& e);

    std::shared_ptr<MiteGoal> _goal;
    // Filled by CreateGoal; OnSpawned looks it up again through the master when it reads empty.
    engine::Ref<LevelMiteController> _miteController;
};
