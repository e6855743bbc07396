#include "game/minigames/RegisterMinigamesTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/minigames/WindowDailyMiteHuntAvailable.h"
#include "game/minigames/WindowDailyMiteHuntCompleted.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/minigames/WindowSnakeGameRatingAvailable.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/ui/widgets/FillBarSections.h"

void RegisterMinigamesTypes() {
    using Types = engine::ComponentTypes;

    Types::Register<SnakeLevelMaster>("SnakeLevelMaster");
    Types::Register<WindowDailyMiteHuntAvailable>("WindowDailyMiteHuntAvailable");
    Types::Register<WindowSnakeGameAvailable>("WindowSnakeGameAvailable");
    Types::Register<WindowSnakeGameRatingAvailable>("WindowSnakeGameRatingAvailable");
    Types::Register<WindowDailyMiteHuntCompleted>("WindowDailyMiteHuntCompleted")
        .Op("OnClickPlay", &WindowDailyMiteHuntCompleted::OnClickPlay)
        .Op("OnClickAds", &WindowDailyMiteHuntCompleted::OnClickAds)
        .Op("OnClickClose", &WindowDailyMiteHuntCompleted::OnClickClose);
}
