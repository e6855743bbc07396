/*
 * Gives each panel its link back to the display that made it, and turns a panel kind into the name
 * that GameSceneUi puts into the template path.
 */
#include "game/level/display/GameSceneUiEquipment.h"

#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipmentType.h"

void GameSceneUiEquipment::Init(GameSceneUi* ui) { _ui = ui; }

GameSceneUi* GameSceneUiEquipment::Ui() const { return _ui.Get(); }

std::string ToString(GameSceneUiEquipmentType type) {
    switch (type) {
        case GameSceneUiEquipmentType::ToolsSelector: return "ToolsSelector";
        case GameSceneUiEquipmentType::MiteCounter: return "MiteCounter";
        case GameSceneUiEquipmentType::DailyMiteHunt: return "DailyMiteHunt";
        case GameSceneUiEquipmentType::LevelProgress: return "LevelProgress";
        case GameSceneUiEquipmentType::MiteBonus: return "MiteBonus";
    }
    // A value outside the list becomes its number, for example "9".
    return std::to_string(static_cast<int>(type));
}
