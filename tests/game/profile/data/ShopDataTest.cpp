/*
 * Checks how ShopData finds packs, offers and ad requests in lists that hold duplicates and a null
 * pack. The fixture builds the packs first, then the offers that refer to them, then the data over
 * both. Lookups by id take the first match and can also demand a pack class, while store product
 * ids are matched against the platform set at the time of the call.
 */
#include "game/profile/data/ShopData.h"

#include <gtest/gtest.h>

#include "engine/platform/DeviceFacts.h"

namespace {

// Builds a pack of class T through its Setup record. Nothing here ties T to the type argument, so
// a caller has to pass a matching pair, such as ShopPackNoAds with ShopPackType::NoAds.
template <class T>
std::shared_ptr<T> MakePack(std::string id, ShopPackType type, std::string androidId = {}, std::string iphoneId = {}) {
    auto pack = std::make_shared<T>();
    ShopPack::Setup setup;
    setup.Id = std::move(id);
    setup.Type = type;
    setup.AndroidId = std::move(androidId);
    setup.IphoneId = std::move(iphoneId);
    pack->Configure(std::move(setup));
    return pack;
}

// Two packs share an id; a store product id appears once as an iPhone id and once as an
// Android id; one offer has no pack.
class ShopDataTest : public ::testing::Test {
protected:
    ShopDataTest() {
        // With store.shared as the iPhone id of this pack and the Android id of noAds, one product
        // id must lead to two different packs depending on the platform.
        gold = MakePack<ShopPackCurrency>("gold", ShopPackType::Currency, "store.gold", "store.shared");
        goldAgain = MakePack<ShopPackCurrency>("gold", ShopPackType::Currency, "store.gold_again");
        noAds = MakePack<ShopPackNoAds>("no_ads", ShopPackType::NoAds, "store.shared", "store.no_ads");
        gems = MakePack<ShopPackCurrency>("gems", ShopPackType::Currency, "store.gems");
        // The offer without a pack goes first in the list, so a search for the gems offer has to
        // get past a null pack.
        noPack = std::make_shared<ShopOffer>(nullptr, std::vector<RequirementContainer>{});
        gemsOffer = std::make_shared<ShopOffer>(gems, std::vector<RequirementContainer>{});
        data = std::make_shared<ShopData>(std::vector<std::shared_ptr<ShopPack>>{gold, goldAgain, noAds, gems},
                                          std::vector<std::shared_ptr<ShopOffer>>{noPack, gemsOffer},
                                          std::vector<ShopData::AdsBuyRequest>{{"a", 2, 0}, {"b", 3, 1}});
    }
    // The platform is set through static calls and would otherwise carry over into later tests.
    ~ShopDataTest() override { engine::DeviceFacts::Reset(); }

    std::shared_ptr<ShopPackCurrency> gold, goldAgain, gems;
    std::shared_ptr<ShopPackNoAds> noAds;
    std::shared_ptr<ShopOffer> noPack, gemsOffer;
    std::shared_ptr<ShopData> data;
};

TEST_F(ShopDataTest, PacksAreFoundByTheFirstMatchAndTheirKind) {
    EXPECT_EQ(data->GetPack("gold"), gold);
    EXPECT_EQ(data->GetPack("Gold"), nullptr);
    EXPECT_EQ(data->GetPack<ShopPackCurrency>("gems"), gems);
    EXPECT_EQ(data->GetPack<ShopPackNoAds>("gems"), nullptr);
    // Both packs with the id gold are listed: a search by type does not drop repeated ids.
    EXPECT_EQ(data->GetPackByType<ShopPackCurrency>(ShopPackType::Currency),
              (std::vector<std::shared_ptr<ShopPackCurrency>>{gold, goldAgain, gems}));
    EXPECT_TRUE(data->GetPackByType<ShopPackFruitSkin>(ShopPackType::FruitSkins).empty());
}

TEST_F(ShopDataTest, StoreProductIdsAreThoseOfThePlatform) {
    engine::DeviceFacts::SetPlatform("Android");
    EXPECT_EQ(data->GetPackByRealId<ShopPack>("store.gold"), gold);
    EXPECT_EQ(data->GetPackByRealId<ShopPack>("store.shared"), noAds);
    EXPECT_EQ(data->GetPackByRealId<ShopPack>("store.no_ads"), nullptr);          // an iPhone id only
    EXPECT_EQ(data->GetPackByRealId<ShopPackCurrency>("store.shared"), nullptr);  // not of that kind

    // The same data object now answers for the other platform, so the platform is read at each
    // lookup and not fixed when the data is built.
    engine::DeviceFacts::SetPlatform("IPhonePlayer");
    EXPECT_EQ(data->GetPackByRealId<ShopPack>("store.shared"), gold);
    EXPECT_EQ(data->GetPackByRealId<ShopPack>("store.no_ads"), noAds);
    // An Android id is not used as a fallback on iPhone, although the gold pack does have one.
    EXPECT_EQ(data->GetPackByRealId<ShopPack>("store.gold"), nullptr);
}

TEST_F(ShopDataTest, OffersAndNoAdsPointsNeedAFullMatch) {
    EXPECT_EQ(data->GetOfferByPack("gems"), gemsOffer);
    EXPECT_EQ(data->GetOfferByPack(""), nullptr);  // an offer without a pack never matches
    // The gold pack exists, but no offer refers to it.
    EXPECT_EQ(data->GetOfferByPack("gold"), nullptr);

    // Stops the test on a null result, which the next line would dereference.
    ASSERT_NE(data->GetAdsRequest(3, 1), nullptr);
    EXPECT_EQ(data->GetAdsRequest(3, 1)->Id, "b");
    // Here the first number belongs to request b and the second to request a. Sharing one number
    // with an entry is not enough for a match.
    EXPECT_EQ(data->GetAdsRequest(3, 0), nullptr);
    EXPECT_EQ(data->GetAdsRequest(2, 1), nullptr);
}

}  // namespace
