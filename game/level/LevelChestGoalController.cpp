/*
 * Builds the chest goal from the chests found in the scene and completes it through chest-open
 * events. An accepted event counts the chest, pays its gold and gems into the current player's
 * wallet and then reports the goal.
 */
#include "game/level/LevelChestGoalController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/level/LevelEvents.h"
#include "game/mechanisms/Chest.h"
#include "game/profile/Player.h"

namespace {

bool Lists(const std::vector<engine::Ref<Chest>>& list, const Chest* chest) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<Chest>& entry) { return entry == chest; });
}

}  // namespace

void LevelChestGoalController::SubscribeTriggers() {
    _subscriber.Subscribe(EventHandler<LevelChestOpenEvent>::Bind<&LevelChestGoalController::OnChestOpen>(this));
}

void LevelChestGoalController::CreateGoal() {
    _chests.clear();
    for (Chest* chest : engine::FindObjectsOfType<Chest>()) _chests.emplace_back(chest);
    _goal = std::make_shared<ChestGoal>();
    // One opened chest is the goal, however many the scene holds.
    _goal->Chests = _chests.empty() ? 0 : 1;
    SetGoal(_goal);
}

void LevelChestGoalController::OnChestOpen(const LevelChestOpenEvent& e) {
    Chest* chest = e.Chest.Get();
    // The goal's target is at most one, so the first AddChest completes it and this test then
    // turns later chests away before any payment.
    if (!_goal || _goal->IsCompleted || !chest || Lists(_chestsOpened, chest)) return;
    // A chest that was not in the scene when the goal was created joins the list here.
    if (!Lists(_chests, chest)) _chests.emplace_back(chest);
    _chestsOpened.emplace_back(chest);
    _goal->AddChest(1);
    Core::Profile::Wallet& wallet = Provided<IGameRoot>::Instance()->CurrentPlayer().Wallet;
    wallet.Add(WalletCurrencyType::Gold, chest->Gold());
    // Draws at random only when the maximum exceeds the minimum: limits of 2 and 2, or 5 and 3,
    // pay the minimum.
    const int gems = chest->GemsMax() > chest->GemsMin() ? engine::Random::Range(chest->GemsMin(), chest->GemsMax())
                                                         : chest->GemsMin();
    wallet.Add(WalletCurrencyType::Gem, gems);
    // Comes after both payments, so the wallet is already credited when the goal is reported.
    ReportIfComplete(_goal);
}
