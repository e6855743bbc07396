#include "game/minigames/RegisterMinigamesTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/minigames/WindowDailyMiteHuntAvailable.h"
#include "game/minigames/WindowDailyMiteHuntCompleted.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/minigames/WindowSnakeGameRatingAvailable.h"
#include "game/minigames/snake/RegisterSnakeTypes.h"
#include "game/ui/widgets/FillBarSections.h"

void RegisterMinigamesTypes() {
    using Types = engine::ComponentTypes;

    RegisterSnakeTypes();
    Types::Register<WindowDailyMiteHuntAvailable>("WindowDailyMiteHuntAvailable")
        .Op("Close", &WindowDailyMiteHuntAvailable::Close);
    Types::Register<WindowSnakeGameAvailable>("WindowSnakeGameAvailable").Op("Close", &WindowSnakeGameAvailable::Close);
    Types::Register<WindowSnakeGameRatingAvailable>("WindowSnakeGameRatingAvailable")
        .Op("Close", &WindowSnakeGameRatingAvailable::Close);
    Types::Register<WindowDailyMiteHuntCompleted>("WindowDailyMiteHuntCompleted")
        .Op("OnClickPlay", &WindowDailyMiteHuntCompleted::OnClickPlay)
        .Op("OnClickAds", &WindowDailyMiteHuntCompleted::OnClickAds)
        .Op("OnClickClose", &WindowDailyMiteHuntCompleted::OnClickClose);
}
