/*
 * Runs the six registrars of the meta-game once per call, in a fixed order: judgement, heaven,
 * hell, home, roadmap, then tutorial.
 */
#include "game/meta/RegisterMetaTypes.h"

#include "game/meta/heaven/RegisterHeavenTypes.h"
#include "game/meta/hell/RegisterHellTypes.h"
#include "game/meta/home/RegisterHomeTypes.h"
#include "game/meta/judgement/RegisterJudgementTypes.h"
#include "game/meta/roadmap/RegisterRoadmapTypes.h"
#include "game/meta/tutorial/RegisterTutorialTypes.h"

void RegisterMetaTypes() {
    RegisterJudgementTypes();
    RegisterHeavenTypes();
    RegisterHellTypes();
    RegisterHomeTypes();
    RegisterRoadmapTypes();
    RegisterTutorialTypes();
}
