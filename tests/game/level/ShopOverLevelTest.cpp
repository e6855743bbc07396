#include <fstream>
#include <gtest/gtest.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/services/ServicesSettings.h"
#include "game/core/utils/Utils.h"
#include "game/core/windows/WindowManager.h"
#include "game/profile/records/Player.h"
#include "game/ui/windows/WindowShop.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"

namespace {

using ShopOverLevelTest = engine::LevelHarness;

// A player in a level opens the shop and taps the large gold pack, a real-money pack
// the store stand-in sells at once: the wallet and the saved profile hold its gold, although
// a running level keeps the profile unsaved otherwise.
TEST_F(ShopOverLevelTest, TheLargeGoldPackIsBoughtByTapsThroughTheStore) {
    std::ofstream(engine::DataFolder::Path() / "services.json") << R"({"store": {"delay": 0, "outcome": "success",
        "products": [{"id": "android.pack_gold_large", "price": 1.99, "currency": "USD"}]}})";
    engine::ServicesSettings::Reload();
    AtLevelLoad = [] {
        if (WindowShop* shop = Manager<WindowManager>::Instance()->TryShow<WindowShop>()) shop->Init();
    };
    const Outcome outcome = Play("Level_1_2", FixturesDir() / "shop_buy_gold_large.jsonl", 60 * 4);
    EXPECT_FALSE(outcome.Completed);
    EXPECT_EQ(Player().Wallet.Get(WalletCurrencyType::Gold), 2500);
    EXPECT_TRUE(Player().Shop.HasBrought("pack_gold_large"));
    const auto saved = engine::ReadFile(engine::DataFolder::Path() / "profile.wc");
    ASSERT_TRUE(saved);
    auto profile = Utils::FromJson<Dto::Profile::Player>(*saved);
    ASSERT_TRUE(profile.Wallet);
    EXPECT_EQ(profile.Wallet->Currency[WalletCurrencyType::Gold], 2500);
}

}  // namespace
