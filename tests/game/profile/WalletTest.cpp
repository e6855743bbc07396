/*
 * Checks how the wallet changes balances, answers price questions and loads from a record. The
 * fixture launches a game and subscribes a recorder, so each change can be followed from the call
 * to the new balance, the announced event and the "Save profile" log line. The record tests at the
 * end need no game and build wallets directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/ProfileEvents.h"
#include "tests/game/profile/ProfileTestSupport.h"

namespace {

// Stores copies of the events in arrival order, which lets the list test check that prices are
// handled entry by entry.
struct CurrencyRecorder {
    std::vector<CurrencyChangeEvent> Events;
    void On(const CurrencyChangeEvent& record) { Events.push_back(record); }
};

class WalletTest : public ::testing::Test {
protected:
    WalletTest() {
        game.Launch();
        // The handler holds the address of the fixture's recorder, which lives as long as the test
        // body runs.
        Manager<EventManager>::Instance()->Subscribe(
            EventHandler<CurrencyChangeEvent>::Bind<&CurrencyRecorder::On>(&recorder));
    }
    Core::Profile::Wallet& Wallet() { return game.Player().Wallet; }
    // Replaces the whole map directly instead of going through Add or Remove, the calls whose
    // events and saves are being counted.
    void SetBalances(long long gold, long long gems) {
        Wallet().Currency = {{WalletCurrencyType::Gold, gold}, {WalletCurrencyType::Gem, gems}};
    }

    ProfileTest::Launcher game;
    CurrencyRecorder recorder;
};

TEST_F(WalletTest, ChangesClampAtZeroAnnounceTheRequestAndSave) {
    struct Case {
        const char* name;
        bool add;
        WalletCurrencyType type;
        long long amount;
        long long become;
        bool announced;
    } cases[] = {
        {"add", true, WalletCurrencyType::Gold, 15, 25, true},
        {"add nothing", true, WalletCurrencyType::Gold, 0, 10, false},
        {"add negative", true, WalletCurrencyType::Gold, -5, 10, false},
        {"remove some", false, WalletCurrencyType::Gem, 20, 10, true},
        {"remove too much", false, WalletCurrencyType::Gem, 100, 0, true},
        {"remove negative", false, WalletCurrencyType::Gold, -5, 15, true},
    };
    // Add ignores zero and negative amounts without an event or a save. Remove accepts a negative
    // amount and so raises the balance: 10 - (-5) = 15.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalances(10, 30);
        // The recorder is shared by all cases, so old events must go before the count is checked.
        // The log capture is created anew in each round for the same reason.
        recorder.Events.clear();
        const long long was = Wallet().Get(c.type);
        engine::LogCapture log;
        c.add ? Wallet().Add(c.type, c.amount) : Wallet().Remove(c.type, c.amount);
        EXPECT_EQ(Wallet().Get(c.type), c.become);
        EXPECT_EQ(log.Count("Save profile"), c.announced ? 1 : 0);
        // This has to be an ASSERT, because the code below reads the first event.
        ASSERT_EQ(recorder.Events.size(), c.announced ? 1u : 0u);
        if (!c.announced) continue;
        const CurrencyChangeEvent& event = recorder.Events[0];
        EXPECT_EQ(event.Type, c.type);
        EXPECT_EQ(event.CurrencyWas, was);
        // The event carries the requested amount, not the real difference: removing 100 gems from
        // 30 announces was 30, change 100, become 0.
        EXPECT_EQ(event.CurrencyChange, c.amount);
        EXPECT_EQ(event.CurrencyBecome, c.become);
    }
}

TEST_F(WalletTest, PriceChecks) {
    SetBalances(10, 4);
    const CurrencyContainer free{WalletCurrencyType::Gem, 0};
    const CurrencyContainer gems{WalletCurrencyType::Gem, 5};
    const std::vector<CurrencyContainer> none;
    const std::vector<CurrencyContainer> both{{WalletCurrencyType::Gold, 10}, {WalletCurrencyType::Gem, 5}};
    const std::vector<CurrencyContainer> gold{{WalletCurrencyType::Gold, 10}, {WalletCurrencyType::Gem, 4}};
    // No price and a price of zero both count as affordable. The casts are needed because a bare
    // nullptr would fit both pointer overloads.
    EXPECT_TRUE(Wallet().Has(static_cast<const CurrencyContainer*>(nullptr)));
    EXPECT_TRUE(Wallet().Has(&free));
    EXPECT_FALSE(Wallet().Has(&gems));
    EXPECT_TRUE(Wallet().Has(static_cast<const std::vector<CurrencyContainer>*>(nullptr)));
    EXPECT_TRUE(Wallet().Has(&none));
    // Every entry must be covered: the 10 gold are there, but 5 gems are asked and only 4 are
    // held.
    EXPECT_FALSE(Wallet().Has(&both));
    EXPECT_TRUE(Wallet().Has(&gold));
    SetBalances(0, 0);
    EXPECT_TRUE(Wallet().Has(&free));
}

TEST_F(WalletTest, ListsChangeEntryByEntry) {
    SetBalances(50, 50);
    const std::vector<CurrencyContainer> prices{{WalletCurrencyType::Gold, 10}, {WalletCurrencyType::Gem, 5}};
    engine::LogCapture log;
    // Each entry is a change of its own, so two prices give two events and two saves, in list
    // order.
    Wallet().Remove(&prices);
    ASSERT_EQ(recorder.Events.size(), 2u);
    EXPECT_EQ(recorder.Events[0].Type, WalletCurrencyType::Gold);
    EXPECT_EQ(recorder.Events[1].Type, WalletCurrencyType::Gem);
    EXPECT_EQ(log.Count("Save profile"), 2);
    Wallet().Add(&prices);
    EXPECT_EQ(Wallet().Get(WalletCurrencyType::Gold), 50);
    EXPECT_EQ(Wallet().Get(WalletCurrencyType::Gem), 50);
}

TEST(WalletRecordTest, NewAndSavedWallets) {
    const Core::Profile::Wallet fresh;
    EXPECT_EQ(fresh.Get(WalletCurrencyType::Gold), 0);
    EXPECT_EQ(fresh.Get(WalletCurrencyType::Gem), 25);
    // The 25 starting gems belong only to a default-built wallet. A null record gives 0 gems, and
    // a record listing only gold gets a gem entry of 0, which makes two entries.
    const Core::Profile::Wallet missing(nullptr);
    EXPECT_EQ(missing.Get(WalletCurrencyType::Gem), 0);
    Dto::Profile::Wallet onlyGold{{{WalletCurrencyType::Gold, 9}}};
    const Core::Profile::Wallet partial(&onlyGold);
    EXPECT_EQ(partial.Get(WalletCurrencyType::Gold), 9);
    EXPECT_EQ(partial.Get(WalletCurrencyType::Gem), 0);
    EXPECT_EQ(partial.Currency.size(), 2u);
}

}  // namespace
