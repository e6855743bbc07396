#include "game/devtools/GameSceneSettingsDebugger.h"

#include <string>
#include <vector>

#include "game/profile/data/FruitsType.h"

void GameSceneSettingsDebugger::Awake() {
    engine::Dropdown* list = _fruitsList.Get();
    if (!list) return;
    std::vector<std::string> fruits;
    for (int i = 0; i < FruitsTypeCount; ++i) fruits.emplace_back(ToString(static_cast<FruitsType>(i)));
    list->AddOptions(fruits);
}
