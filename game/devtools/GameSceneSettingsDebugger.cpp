/*
 * Fills the drop-down once, on Awake, from FruitsTypeNames in that table's order; an unset
 * drop-down is skipped.
 */
#include "game/devtools/GameSceneSettingsDebugger.h"

#include <string>
#include <vector>

#include "game/devtools/EnumNames.h"

void GameSceneSettingsDebugger::Awake() {
    engine::Dropdown* list = _fruitsList.Get();
    if (!list) return;
    std::vector<std::string> fruits;
    for (std::string_view name : FruitsTypeNames) fruits.emplace_back(name);
    list->AddOptions(fruits);
}
