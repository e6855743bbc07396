#pragma once

#include <string>

/// The placement that asked for an ad; its member name is the placement text of a request.
enum class AdSource : int {
    None = 0,
    LevelStart = 1,
    Skip = 2,
    StageCompletedExtraReward = 3,
    RoadMapNoEnough = 4,
    SpeedUpBuilding = 5,
    ShopSkinSale = 6,
    LevelDailyMiteHuntTimer = 7,
    HeavenBuyBuilding = 8,
    RewardChest = 9,
    SnakeGameExtraReward = 10,
    LevelSnakeGameTimer = 11,
    GemAds = 12,
    SkipBuilding = 13,
    GetGoldTicket = 14,
    AddNotEnoughGold = 15,
};

/// The member name, or the decimal number for a value without a member.
std::string ToString(AdSource source);
