/*
 * Registers the static data provider and the two profile controllers as component types, each
 * under a string equal to its class name.
 */
#include "game/profile/RegisterProfileTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"

void RegisterProfileTypes() {
    using Types = engine::ComponentTypes;

    Types::Register<ProviderManager>("ProviderManager");
    Types::Register<ProfilerController>("ProfilerController");
    Types::Register<ShopController>("ShopController");
}
