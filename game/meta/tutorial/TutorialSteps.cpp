/*
 * Decides when the tutorial steps may start, hands the hell and heaven assistants their building,
 * and holds a stage's first wanted worm back. Hell and heaven share one start check, which answers
 * true even when it skips: a skipped step is known by having been completed on the way. The wanted
 * step listens for added worms besides the window events, so it has a subscription of its own to
 * undo.
 */
#include "game/meta/tutorial/TutorialSteps.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/core/events/EventManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"

namespace {

::Data::Data& Tables() { return Manager<ProviderManager>::Instance()->Data(); }

// The heaven and hell steps' start check: skip without the building or once one is owned, and
// pay for the building the assistant will have the player build.
template <class Building>
bool CheckBuildingStart(TutorialStep& step, const std::shared_ptr<Building>& building, const char* id, bool ownsOne,
                        const char* ownedLine, bool canPay, int price) {
    if (!building) {
        engine::Log::Error(std::string("Building not exist ! Skip tutor ") + id);
        step.SetComplete();
        return true;
    }
    if (ownsOne) {
        engine::Log::Info(ownedLine);
        step.SetComplete();
        return true;
    }
    // The whole price is added, not the shortfall: a wallet of 40 gold that cannot pay a price of
    // 100 ends at 140.
    if (!canPay)
        if (Core::Profile::Player* player = ProfilerController::Current())
            player->Wallet.Add(WalletCurrencyType::Gold, price);
    return true;
}

}  // namespace

// Hell

bool TutorialStepHell::CheckStart() {
    const auto building = Tables().HellData().GetBuilding(_buildingId);
    const Core::Profile::Player* player = ProfilerController::Current();
    const bool owns = player && !player->Hell.Buildings.empty();
    // A missing building or player counts as able to pay, which keeps both pointers from being
    // dereferenced when null and adds no gold.
    const bool canPay = !building || !player || player->Hell.CanBuilding(*building);
    return CheckBuildingStart(*this, building, _buildingId, owns, "Tutorial hell  Building is already completed",
                              canPay, building ? Tables().HellData().GetBuildPrice(building.get()) : 0);
}

void TutorialStepHell::OnReady() {
    // ShowAssistant has already run the assistant's Initialize by the time the building is set, so
    // Initialize cannot count on having it.
    if (auto* assistant = ShowAssistant()) assistant->SetBuilding(Tables().HellData().GetBuilding(_buildingId));
}

void TutorialStepHell::CompleteBuildingTimer() {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    if (const auto owned = player->Hell.GetBuildingById(_buildingId)) owned->CompleteTimer();
}

void TutorialStepHell::HarvestBuilding() {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    if (const auto owned = player->Hell.GetBuildingById(_buildingId)) player->Hell.HarvestBuilding(owned);
}

// Judgement

bool TutorialStepJudgement::CheckStart() {
    Core::Profile::Player* player = ProfilerController::Current();
    if (!player || !player->Progress.CurrentS || !player->Progress.CurrentL) return false;
    const std::shared_ptr<Core::Profile::Stage> stage = player->Progress.CurrentS;
    // The assistant gives one verdict for hell and one for heaven, so it needs two worms. A stage
    // with one worm ends with three; a stage with two is left alone.
    if (stage->Worms.size() <= 1) {
        stage->AddWorm(WormColorType::Green, 1);
        stage->AddWorm(WormColorType::Purple, 1);
    }
    return true;
}

// Heaven

bool TutorialStepHeaven::CheckStart() {
    const auto building = Tables().HeavenData().GetBuilding(_buildingId);
    const Core::Profile::Player* player = ProfilerController::Current();
    const bool owns = player && !player->Heaven.Buildings.empty();
    const bool canPay = !building || !player || player->Heaven.CanBuilding(*building);
    return CheckBuildingStart(*this, building, _buildingId, owns, "Tutorial heaven Building is already completed",
                              canPay, building ? Tables().HeavenData().GetBuildPrice(building.get()) : 0);
}

void TutorialStepHeaven::OnReady() {
    if (auto* assistant = ShowAssistant()) assistant->SetBuilding(Tables().HeavenData().GetBuilding(_buildingId));
}

// Wanted

TutorialStepWanted::~TutorialStepWanted() { Unsubscribe(); }

void TutorialStepWanted::CheckReady() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (IsComplete() || !player || !player->Tutorial.IsStepComplete(TutorialStepsType::Judgement)) return;
    if (SceneWindow()) SetReady();
}

void TutorialStepWanted::Subscribe() {
    SubscribeWindows();
    EventManager* events = Manager<EventManager>::Instance();
    // The flag keeps a repeated Subscribe from adding the worm handler twice. With no event
    // manager it stays false, so a later call can still subscribe.
    if (_wormsSubscribed || !events) return;
    events->Subscribe(EventHandler<AddWormsEvent>::Bind<&TutorialStepWanted::OnAddWorms>(this));
    _wormsSubscribed = true;
}

void TutorialStepWanted::Unsubscribe() {
    UnsubscribeWindows();
    if (!_wormsSubscribed) return;
    _wormsSubscribed = false;
    // The handler is bound again from the same method and object to match the one subscribed. The
    // destructor comes through here too, so the manager keeps no handler to a dead step.
    if (Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<AddWormsEvent>::Bind<&TutorialStepWanted::OnAddWorms>(this));
}

void TutorialStepWanted::OnAddWorms(const AddWormsEvent& e) { AddWorm(e.Stage, e.Worm); }

void TutorialStepWanted::AddWorm(const std::shared_ptr<Core::Profile::Stage>& stage,
                                 const std::shared_ptr<Core::Profile::Worm>&) {
    if (!stage) return;
    auto& worms = stage->Worms;
    const WantedData& wanted = Tables().WantedData();
    // The whole list is searched, not just the worm that was added, since an addition can follow a
    // wanted worm already in place.
    const auto first = std::find_if(worms.begin(), worms.end(), [&wanted](const auto& worm) {
        return worm && wanted.Find(worm->WantedId) != nullptr;
    });
    // More than three worms are required so that at least three remain after the erase and
    // position 3 is valid. For example, with W wanted, [a, W, b, c] becomes [a, b, c] and then [a,
    // b, c, W].
    if (first == worms.end() || first - worms.begin() > 2 || worms.size() <= 3) return;
    // Copied before the erase, which drops the list's own pointer and invalidates the iterator.
    const std::shared_ptr<Core::Profile::Worm> moved = *first;
    worms.erase(first);
    worms.insert(worms.begin() + 3, moved);
}
