/*
 * Checks the start-up choice of price and experience tables for heaven and hell data with one set
 * of cases. Make wraps either data class in plain functions, so a single loop can drive both. For
 * each case the stored index is written or removed, Init runs, and then the active numbers and the
 * stored values are compared.
 */
#include "game/profile/data/VariantTables.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "game/profile/data/HeavenData.h"
#include "game/profile/data/HellData.h"
#include "tests/support/GameEnvironment.h"

namespace {

/// Heaven and hell data with two price and two experience tables, seen through what the
/// start-up choice touches.
struct TablesUnderTest {
    const char* Name;
    PrefsType Prices, Exp;
    // The functions hide the data class, which lets HeavenData and HellData sit in one list.
    std::function<void()> Init;
    std::function<int()> PriceNumber, ExpNumber;
};

// Data has to offer a Tables type with Exp and Prices lists, Init and the two number getters. Any
// class with these can be added to the loop below.
template <class Data>
TablesUnderTest Make(const char* name, PrefsType prices, PrefsType exp) {
    typename Data::Tables tables;
    // Two tables of each kind make 0 and 1 the valid indexes and 2 the first one past the end.
    tables.Exp = {std::make_shared<ExpTable>(std::vector<int>{0, 5}),
                  std::make_shared<ExpTable>(std::vector<int>{0, 1})};
    tables.Prices = {std::make_shared<BuildingPrices>(), std::make_shared<BuildingPrices>()};
    auto data = std::make_shared<Data>(std::move(tables));
    // Each function holds its own shared pointer to the data, so the data outlives this call for
    // as long as one of them is kept.
    return {name,
            prices,
            exp,
            [data] { data->Init(); },
            [data] { return data->GetPriceNumber(); },
            [data] { return data->GetExpNumber(); }};
}

TEST(VariantTablesTest, TheStoredIndexChoosesTheActiveHeavenAndHellTables) {
    engine::GameEnvironment environment;
    // The active index and the value left in the store are checked apart because they can differ:
    // 2 is replaced by 0 in the store, while -3 also selects table 0 but stays stored.
    struct Case {
        const char* name;
        std::optional<int> stored;
        int active;
        std::optional<int> storedAfter;
    } cases[] = {
        {"nothing stored: table 0, and 0 stored", std::nullopt, 0, 0},
        {"a stored index in range", 1, 1, 1},
        {"the table count: table 0, and 0 stored", 2, 0, 0},
        {"negative: table 0, the value stays", -3, 0, -3},
    };
    for (const TablesUnderTest& tables : {Make<HeavenData>("heaven", PrefsType::HeavenPrices, PrefsType::HeavenExp),
                                          Make<HellData>("hell", PrefsType::HellPrices, PrefsType::HellExp)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tables.Name) + ", " + c.name);
            for (PrefsType key : {tables.Prices, tables.Exp}) {
                // Init may itself have stored a value in an earlier case, so the case without a
                // stored index removes the key instead of relying on the order of cases.
                if (c.stored) PrefsHelper::Save(key, *c.stored);
                else PrefsHelper::Remove(key);
            }
            // The same data object goes through Init once per case, so Init has to read the stored
            // index again and replace its earlier choice.
            tables.Init();
            EXPECT_EQ(tables.PriceNumber(), c.active);
            EXPECT_EQ(tables.ExpNumber(), c.active);
            for (PrefsType key : {tables.Prices, tables.Exp}) {
                EXPECT_EQ(PrefsHelper::IsExist(key), c.storedAfter.has_value());
                if (c.storedAfter) {
                    EXPECT_EQ(PrefsHelper::Load<int>(key), *c.storedAfter);
                }
            }
        }
    }
}

}  // namespace
