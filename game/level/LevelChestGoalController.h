#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/Goal.h"
#include "game/level/LevelGoalController.h"

class Chest;
struct LevelChestOpenEvent;

/// The chest goal: complete with the first chest opened, which pays its gold and gems; later
/// chests pay nothing.
class LevelChestGoalController : public LevelGoalController {
public:
    bool IsComplete() const override { return _goal && _goal->IsCompleted; }
    const std::shared_ptr<ChestGoal>& GetGoal() const { return _goal; }
    const std::vector<engine::Ref<Chest>>& Chests() const { return _chests; }
    const std::vector<engine::Ref<Chest>>& ChestsOpened() const { return _chestsOpened; }

    template <class V>
    void Fields(V&) {}

protected:
    void SubscribeTriggers() override;
    void CreateGoal() override;

private:
    void OnChestOpen(const LevelChestOpenEvent& e);

    std::vector<engine::Ref<Chest>> _chests;
    std::vector<engine::Ref<Chest>> _chestsOpened;
    std::shared_ptr<ChestGoal> _goal;
};
