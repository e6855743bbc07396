#include "game/minigames/snake/SnakeComplication.h"

#include <algorithm>

#include "engine/platform/PreferenceStore.h"
#include "game/minigames/snake/SnakeCharacterAi.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeLevelMaster.h"

void SnakeComplication::Start() {
    if (_complicationNumber == FromPreference) _complicationNumber = engine::PreferenceStore::GetInt("Snake_League", 0);
    SnakeLevelMaster* master = _levelMaster.Get();
    const SnakeComplicationData* data = _complicationData.get();
    // An empty table changes nothing; a row number outside it takes the nearest row.
    if (!master || !data || data->Data.empty()) return;
    const int row = std::clamp(_complicationNumber, 0, static_cast<int>(data->Data.size()) - 1);
    const SnakeComplicationData::ComplicationData& settings = data->Data[static_cast<size_t>(row)];
    // The master's bot set-up (which may double the look-ahead) comes first.
    master->SetUpMode();
    for (const auto& bot : master->SnakeBots) {
        SnakeCharacterSnake* snake = bot.Get();
        if (!snake) continue;
        if (SnakeCharacterAi* ai = snake->GetComponent<SnakeCharacterAi>()) ai->SeeDistance = settings.SeeDistance;
        snake->AddPartIfHide(settings.CooldownForAddFakeTail);
    }
}
