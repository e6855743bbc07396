/*
 * Enters the roadmap's components in engine::ComponentTypes under text names, together with the
 * click handlers that can be called by name.
 */
#include "game/meta/roadmap/RegisterRoadmapTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/roadmap/Roadmap.h"
#include "game/meta/roadmap/RoadmapMechanic.h"
#include "game/meta/roadmap/RoadmapSection.h"
#include "game/meta/roadmap/RoadmapStage.h"
#include "game/meta/roadmap/WindowRateUsNoEnoughMoney.h"
#include "game/meta/roadmap/WindowRoadMap.h"

void RegisterRoadmapTypes() {
    using Types = engine::ComponentTypes;
    Types::Register<Roadmap>("Roadmap").Op("OnClickRestart", &Roadmap::OnClickRestart);
    // Has no operations: only the component itself is entered.
    Types::Register<RoadmapSection>("RoadmapSection");
    Types::Register<RoadmapMechanic>("RoadmapMechanic").Op("OnClickOpen", &RoadmapMechanic::OnClickOpen);
    Types::Register<RoadmapStage>("RoadmapStage").Op("OnClick", &RoadmapStage::OnClick);
    // OnClickRestart is also an operation of Roadmap; each one is chained to its own component's
    // entry, so the shared name keeps two separate targets.
    Types::Register<WindowRoadMap>("WindowRoadMap")
        .Op("OnClickNext", &WindowRoadMap::OnClickNext)
        .Op("OnClickHome", &WindowRoadMap::OnClickHome)
        .Op("OnClickRestart", &WindowRoadMap::OnClickRestart);
    // Close is bound directly here, so this button runs no click handler of its own first.
    Types::Register<WindowRateUsNoEnoughMoney>("WindowRateUsNoEnoughMoney")
        .Op("OnClickAd", &WindowRateUsNoEnoughMoney::OnClickAd)
        .Op("OnClickReplay", &WindowRateUsNoEnoughMoney::OnClickReplay)
        .Op("Close", &WindowRateUsNoEnoughMoney::Close);
}
