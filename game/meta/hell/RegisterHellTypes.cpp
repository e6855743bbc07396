#include "game/meta/hell/RegisterHellTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/hell/WindowHellCircleLevelUp.h"
#include "game/meta/hell/WindowHellHeavenLevelUp.h"
#include "game/meta/hell/WindowHellLevelUp.h"

void RegisterHellTypes() {
    using Types = engine::ComponentTypes;
    Types::Register<WindowHellLevelUp>("WindowHellLevelUp")
        .Op("Close", &WindowHellLevelUp::Close)
        .Op("OnClickHell", &WindowHellLevelUp::OnClickHell)
        .Op("LatePlay", &WindowHellLevelUp::LatePlay)
        .Op("DelayToClose", &WindowHellLevelUp::DelayToClose);
    Types::Register<WindowHellHeavenLevelUp>("WindowHellHeavenLevelUp")
        .Op("Close", &WindowHellHeavenLevelUp::Close)
        .Op("OnClickHell", &WindowHellHeavenLevelUp::OnClickHell)
        .Op("OnClickHeaven", &WindowHellHeavenLevelUp::OnClickHeaven)
        .Op("LatePlay", &WindowHellHeavenLevelUp::LatePlay);
    Types::Register<WindowHellCircleLevelUp>("WindowHellCircleLevelUp")
        .Op("Close", &WindowHellCircleLevelUp::Close)
        .Op("OnClickHell", &WindowHellCircleLevelUp::OnClickHell)
        .Op("LatePlay", &WindowHellCircleLevelUp::LatePlay);
}
