#pragma once

#include <string>

/// The kinds of panel the in-level display holds, at most one of each. The name of a kind is
/// part of its panel template's name.
enum class GameSceneUiEquipmentType : int {
    ToolsSelector = 0,
    MiteCounter = 1,
    DailyMiteHunt = 2,
    LevelProgress = 3,
    MiteBonus = 4,
};

std::string ToString(GameSceneUiEquipmentType type);
