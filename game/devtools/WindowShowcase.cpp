/*
 * Opens one window, picked by the _window string, and feeds it sample data so that it can be seen
 * without playing up to it. Start is a single chain of cases. Those that need the profile or shop
 * ask for the game root first, for its effect and not its result. Some then alter the current
 * player before the window is shown, and they change that player itself, not a copy.
 */
#include "game/devtools/WindowShowcase.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/WindowHeavenCollection.h"
#include "game/meta/roadmap/WindowRateUsNoEnoughMoney.h"
#include "game/meta/roadmap/WindowRoadMap.h"
#include "game/minigames/WindowMinigames.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/profile/Player.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/Shop.h"
#include "game/profile/Stage.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/windows/WindowAds.h"
#include "game/ui/windows/WindowChestReward.h"
#include "game/ui/windows/WindowComingSoon.h"
#include "game/ui/windows/WindowInform.h"
#include "game/ui/windows/WindowRateUs.h"
#include "game/ui/windows/WindowReward.h"
#include "game/ui/windows/WindowShop.h"
#include "game/ui/windows/WindowShopOfferExp.h"
#include "game/ui/windows/WindowShopOfferFruitSkins.h"
#include "game/ui/windows/WindowShopOfferGold.h"
#include "game/ui/windows/WindowShopReward.h"
#include "game/ui/windows/WindowYesNo.h"

namespace {
// Shared by both reward windows below; each entry has a different purchase type, so one look
// covers four kinds.
const std::vector<PurchaseContainer> SampleRewards = {
    {"", 150, 0, PurchaseType::Gold},
    {"", 5, 0, PurchaseType::Gem},
    {"", 40, 0, PurchaseType::ExpHeaven},
    {"", 1, 0, PurchaseType::Chest},
};

/// One offer of every shipped pack, so that each offer window finds the first of its kind.
std::vector<std::shared_ptr<Core::Profile::Offer>> EveryPackOffered() {
    // Needs a ProviderManager with its shop data; the callers ask for the game root before they
    // call this.
    std::vector<std::shared_ptr<Core::Profile::Offer>> offers;
    // The requirement list is empty, so no offer carries a condition of its own.
    for (const auto& pack : Manager<ProviderManager>::Instance()->Data().ShopData().Packs())
        offers.push_back(std::make_shared<Core::Profile::Offer>(
            std::make_shared<ShopOffer>(pack, std::vector<RequirementContainer>{})));
    return offers;
}
}  // namespace

void WindowShowcase::Start() {
    // Fetched before any case is looked at, so the window manager must exist by the time this
    // component starts, whatever the name.
    WindowManager& windows = *Manager<WindowManager>::Instance();
    if (_window == "WindowReward") {
        windows.Show<WindowReward>()->Init(SampleRewards, nullptr);
    } else if (_window == "WindowShopReward") {
        windows.Show<WindowShopReward>()->Init(SampleRewards);
    } else if (_window == "WindowYesNo") {
        windows.Show<WindowYesNo>()->Initialize("are_you_sure", nullptr, nullptr);
    } else if (_window == "WindowInform") {
        windows.Show<WindowInform>()->Init("attention", "try_later", "ok");
    } else if (_window == "WindowShop") {
        Provided<IGameRoot>::Instance();  // the profile and the shop controller
        windows.Show<WindowShop>()->Init();
    } else if (_window == "WindowShopOfferExp") {
        // Has to precede EveryPackOffered, which reads the shop data while the argument for
        // Initialize is being built.
        Provided<IGameRoot>::Instance();
        windows.Show<WindowShopOfferExp>()->Initialize(EveryPackOffered());
    } else if (_window == "WindowShopOfferFruitSkins") {
        Provided<IGameRoot>::Instance();
        windows.Show<WindowShopOfferFruitSkins>()->Initialize(EveryPackOffered());
    } else if (_window == "WindowShopOfferGold") {
        Provided<IGameRoot>::Instance();
        windows.Show<WindowShopOfferGold>()->Initialize(EveryPackOffered());
    } else if (_window == "WindowChestReward") {
        Provided<IGameRoot>::Instance();
        // Two steps claimed and a third video watched: every cell state shows at once.
        if (Core::Profile::Player* player = ProfilerController::Current()) {
            player->RewardChest.SetAdsWatchedCount(3);
            player->RewardChest.SetAdsReceivedCount(2);
        }
        // Without a current player the counts are left alone, and the window opens all the same.
        windows.Show<WindowChestReward>()->Init();
    } else if (_window == "WindowMinigames") {
        // The loop below stops at the end of the stage list, so a profile with a single stage gets
        // just that one completed.
        Provided<IGameRoot>::Instance();
        // The first two stages done: the arena is open, the league and the hunt still locked.
        if (Core::Profile::Player* player = ProfilerController::Current())
            for (size_t i = 0; i < 2 && i < player->Progress.Stages.size(); ++i)
                player->Progress.Stages[i]->Complete(true);
        // No Init call follows, so the sample state has to be in the profile by now.
        windows.Show<WindowMinigames>();
    } else if (_window == "WindowSnakeRating") {
        Provided<IGameRoot>::Instance();
        windows.Show<WindowSnakeRating>();
    } else if (_window == "WindowHeavenCollection") {
        Provided<IGameRoot>::Instance();
        // The first butterfly owned with a level-up to reveal: its row opens on the view's middle.
        // (The others would share its template and log so.)
        if (Core::Profile::Player* player = ProfilerController::Current()) {
            const auto& all = Manager<ProviderManager>::Instance()->Data().HeavenData().Butterfly();
            // With no butterflies in the data nothing is added, and the window shows the
            // collection as it stands.
            if (!all.empty()) {
                auto owned = std::make_shared<Core::Profile::Butterfly>(all.front());
                // Set alongside LevelUpNotSeen, so that the level-up is all that is left to
                // reveal.
                owned->Seen = true;
                owned->Level = 1;
                owned->LevelUpNotSeen = true;
                player->Heaven.Butterfly.push_back(std::move(owned));
            }
        }
        windows.Show<WindowHeavenCollection>()->Init();
    } else if (_window == "WindowComingSoon") {
        // Neither this window nor WindowAds below is given sample data, and neither asks for the
        // game root.
        windows.Show<WindowComingSoon>();
    } else if (_window == "WindowAds") {
        windows.Show<WindowAds>();
    } else if (_window == "WindowRateUs") {
        WindowRateUs* rateUs = windows.Show<WindowRateUs>();
        std::vector<WindowRateUsStart*> stars;
        rateUs->GetGameObject().GetComponentsInChildren(stars);
        // _stars counts from 1, so 3 clicks stars[2]; 0, or a number above the stars found, clicks
        // none.
        if (_stars > 0 && _stars <= static_cast<int>(stars.size())) stars[static_cast<size_t>(_stars - 1)]->Click();
        // Comes after the star click, so with both settings in use the rating is already chosen
        // when the button is pressed.
        if (_thanks) rateUs->OnClickRateUs();
    } else if (_window == "WindowRoadMap") {
        Provided<IGameRoot>::Instance();
        Core::Profile::Player* player = ProfilerController::Current();
        // Unlike the other cases that use the player, this one stops without opening its window.
        if (!player) {
            engine::Log::Warning("WindowShowcase: the road map needs a player");
            return;
        }
        // Stage 0 won: the map completes it and opens stage 1.
        if (Core::Profile::Stage* first = player->Progress.GetStageByNumber(0)) first->Complete();
        windows.Show<WindowRoadMap>()->Initialize(nullptr, nullptr);
    } else if (_window == "WindowRateUsNoEnoughMoney") {
        Provided<IGameRoot>::Instance();
        windows.Show<WindowRateUsNoEnoughMoney>()->Initialize(300, nullptr, nullptr);
    } else {
        // Names are compared exactly, case included, so a near miss also ends here with no window.
        engine::Log::Warning("WindowShowcase: no sample for '" + _window + "'");
    }
}
