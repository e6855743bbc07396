#include "game/meta/RegisterMetaTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/meta/roadmap/WindowRoadMap.h"

void RegisterMetaTypes() {
    using Types = engine::ComponentTypes;

    Types::Register<WindowRoadMap>("WindowRoadMap");
    Types::Register<WindowHell>("WindowHell");
    Types::Register<WindowHeaven>("WindowHeaven");
    Types::Register<WindowJudgment>("WindowJudgment");
}
