/*
 * Makes the game's component types known by name and tells the lower floors where to find their
 * implementations. RegisterGameTypes runs the subsystems' registrations first, then adds the types
 * of this floor, and finally calls WireBase. WireBase fills each Provided slot with a function
 * that finds the object on request, so code below can use an interface without including the class
 * behind it.
 */
#include "game/app/RegisterGameTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/actors/RegisterActorsTypes.h"
#include "game/app/AgreementSceneInitialize.h"
#include "game/app/GameMasterManager.h"
#include "game/app/Initialize.h"
#include "game/app/SlipnessInitializer.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneNavigator.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/IGameRoot.h"
#include "game/core/Provided.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/ads/IAdvertisementService.h"
#include "game/core/audio/IAudioSettings.h"
#include "game/core/localization/ILanguageAssets.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/devtools/RegisterDevtoolsTypes.h"
#include "game/level/RegisterLevelTypes.h"
#include "game/mechanisms/RegisterMechanismsTypes.h"
#include "game/meta/RegisterMetaTypes.h"
#include "game/meta/tutorial/TutorialStepFactory.h"
#include "game/minigames/RegisterMinigamesTypes.h"
#include "game/profile/IProgressNavigator.h"
#include "game/profile/ITutorialStepFactory.h"
#include "game/profile/RegisterProfileTypes.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RegisterServicesTypes.h"
#include "game/services/Services.h"
#include "game/ui/RegisterUiTypes.h"

namespace {

// A manager through a base interface: found or created like Manager<T>, or only a live one.
template <class I, class T>
I* ManagerAs(bool create) {
    return create || Manager<T>::IsExist() ? Manager<T>::Instance() : nullptr;
}

// The slots receive functions, not objects, so the lookup is left to the time of use.
void WireBase() {
    Provided<IGameRoot>::Wire(&ManagerAs<IGameRoot, GameMasterManager>);
    Provided<ISceneManager>::Wire(&ManagerAs<ISceneManager, SceneManager>);
    // The root's ad service; asking for a live one never makes the root.
    Provided<IAdvertisementService>::Wire([](bool create) -> IAdvertisementService* {
        // Both template arguments are the root itself, since the ad service is reached through its
        // Services and not through a base interface. A null root gives a null service.
        GameMasterManager* root = ManagerAs<GameMasterManager, GameMasterManager>(create);
        return root ? root->Services().AdvertisementService() : nullptr;
    });
    // The create flag is ignored here and in the other slots that return the address of an
    // Instance() reference: a caller that asks only for a live object gets one too.
    Provided<Core::Profile::IProgressNavigator>::Wire(
        [](bool) -> Core::Profile::IProgressNavigator* { return &SceneNavigator::Instance(); });
    Provided<Core::Profile::ITutorialStepFactory>::Wire(
        [](bool) -> Core::Profile::ITutorialStepFactory* { return &TutorialStepFactory::Instance(); });
    // ProviderManager stands behind two slots, so audio settings and language assets come from the
    // same object.
    Provided<IAudioSettings>::Wire(&ManagerAs<IAudioSettings, ProviderManager>);
    Provided<ILanguageAssets>::Wire(&ManagerAs<ILanguageAssets, ProviderManager>);
    Provided<IAnalyticsEvents>::Wire([](bool) -> IAnalyticsEvents* { return &AnalyticsEvents::Instance(); });
}

}  // namespace

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a nested call returns at once. It also means that a
    // registration that throws is not repeated by a later call.
    registered = true;

    // Each subsystem registers its own types, in the order of the floors.
    RegisterCoreTypes();
    RegisterProfileTypes();
    RegisterServicesTypes();
    RegisterUiTypes();
    RegisterMechanismsTypes();
    RegisterActorsTypes();
    RegisterMinigamesTypes();
    RegisterLevelTypes();
    RegisterMetaTypes();
    RegisterDevtoolsTypes();

    // the roof: start-up, the root manager, scene loading
    using Types = engine::ComponentTypes;
    // The string is the name under which the type is looked up; renaming the class leaves it
    // valid, while changing the string breaks data that uses the old name.
    Types::Register<GameMasterManager>("GameMasterManager");
    Types::Register<Initialize>("Initialize");
    Types::Register<AgreementSceneInitialize>("AgreementSceneInitialize");
    Types::Register<SlipnessInitializer>("SlipnessInitializer");
    Types::Register<SceneManager>("SceneManager");

    WireBase();
}
