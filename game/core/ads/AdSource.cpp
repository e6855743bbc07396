/*
 * Turns an ad placement into the text used for it in ad requests, by looking its number up in a
 * table of names.
 */
#include "game/core/ads/AdSource.h"

#include <array>
#include <string_view>

std::string ToString(AdSource source) {
    // The position in the table is the enum value, so the order must follow AdSource and a new
    // member needs its name at the same index: StageCompletedExtraReward is 3 and stands fourth.
    static constexpr std::array<std::string_view, 16> names = {"None",
                                                               "LevelStart",
                                                               "Skip",
                                                               "StageCompletedExtraReward",
                                                               "RoadMapNoEnough",
                                                               "SpeedUpBuilding",
                                                               "ShopSkinSale",
                                                               "LevelDailyMiteHuntTimer",
                                                               "HeavenBuyBuilding",
                                                               "RewardChest",
                                                               "SnakeGameExtraReward",
                                                               "LevelSnakeGameTimer",
                                                               "GemAds",
                                                               "SkipBuilding",
                                                               "GetGoldTicket",
                                                               "AddNotEnoughGold"};
    // A negative value becomes a huge index here, so the one comparison below covers both ends: 16
    // gives "16" and -1 gives "-1".
    const auto index = static_cast<size_t>(source);
    return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(source));
}
