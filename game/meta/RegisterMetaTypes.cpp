#include "game/meta/RegisterMetaTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/heaven/RegisterHeavenTypes.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/hell/RegisterHellTypes.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/judgement/RegisterJudgementTypes.h"
#include "game/meta/roadmap/RegisterRoadmapTypes.h"

void RegisterMetaTypes() {
    using Types = engine::ComponentTypes;

    Types::Register<WindowHell>("WindowHell");
    Types::Register<WindowHeaven>("WindowHeaven");
    RegisterJudgementTypes();
    RegisterHeavenTypes();
    RegisterHellTypes();
    RegisterRoadmapTypes();
}
