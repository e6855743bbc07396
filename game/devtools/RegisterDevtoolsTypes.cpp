#include "game/devtools/RegisterDevtoolsTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/devtools/DeveloperManager.h"
#include "game/devtools/WindowShowcase.h"

void RegisterDevtoolsTypes() {
    using Types = engine::ComponentTypes;

    Types::Register<DeveloperManager>("DeveloperManager");
    Types::Register<WindowShowcase>("WindowShowcase");
}
