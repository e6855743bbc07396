/*
 * Puts the component types of the worms, fruit, mites, fish, crossbow, hand and flame thrower into
 * engine::ComponentTypes under text names, and binds named operations to some of them. Each
 * Register call starts a chain, and the Op calls after it belong to that one type, so an operation
 * name may recur under several types. The names are literals, not derived from the C++
 * identifiers: the compiler checks the class and the member but not the text beside them. The
 * function runs straight through, without branches or results, so a new type needs its header
 * included and its own chain here.
 */
#include "game/actors/RegisterActorsTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/actors/Fruit.h"
#include "game/actors/FruitEyes.h"
#include "game/actors/FruitFace.h"
#include "game/actors/FruitSkin.h"
#include "game/actors/GameSceneMiteFruit.h"
#include "game/actors/GameSceneWormFruit.h"
#include "game/actors/GameSceneWormFruitWormInteraction.h"
#include "game/actors/Mite.h"
#include "game/actors/MiteParts.h"
#include "game/actors/MiteSound.h"
#include "game/actors/MiteVibration.h"
#include "game/actors/PipeMiteBehaviour.h"
#include "game/actors/equipment/GameSceneFlameThrower.h"
#include "game/actors/equipment/GameSceneFlameThrowerBurner.h"
#include "game/actors/equipment/GameSceneFlameThrowerFireZone.h"
#include "game/actors/equipment/GameSceneHand.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttach.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMulti.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMultiAttachContainer.h"
#include "game/actors/equipment/crossbow/ArrowEffectElectrical.h"
#include "game/actors/equipment/crossbow/ArrowRicochet.h"
#include "game/actors/equipment/crossbow/Chain.h"
#include "game/actors/equipment/crossbow/ChainLink.h"
#include "game/actors/equipment/crossbow/Crossbow.h"
#include "game/actors/equipment/crossbow/CrossbowArrowCollisionView.h"
#include "game/actors/equipment/crossbow/CrossbowPedestal.h"
#include "game/actors/equipment/crossbow/CrossbowPedestalMediator.h"
#include "game/actors/equipment/crossbow/CrossbowView.h"
#include "game/actors/equipment/crossbow/Crosshair.h"
#include "game/actors/equipment/crossbow/CrosshairPart.h"
#include "game/actors/equipment/crossbow/GearCrossbow.h"
#include "game/actors/equipment/crossbow/Guidelines.h"
#include "game/actors/equipment/crossbow/ReflectionSurface.h"
#include "game/actors/equipment/crossbow/Rotator.h"
#include "game/actors/fish/Fish.h"
#include "game/actors/fish/FishBurst.h"
#include "game/actors/fish/FishEye.h"
#include "game/actors/fish/FishPatrolPoints.h"
#include "game/actors/fish/FishTargetResolver.h"
#include "game/actors/fish/FishView.h"
#include "game/actors/fish/FishWaterPocket.h"
#include "game/actors/fish/GameSceneAquarium.h"
#include "game/actors/fish/PipeFishBehaviour.h"
#include "game/actors/fish/TransfusionWater.h"
#include "game/actors/fish/Water.h"
#include "game/actors/fish/WaterChecker.h"
#include "game/actors/worm/AttacherToWormInitializer.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormContour.h"
#include "game/actors/worm/GameSceneWormFace.h"
#include "game/actors/worm/GameSceneWormHead.h"
#include "game/actors/worm/GameSceneWormLineRender.h"
#include "game/actors/worm/GameSceneWormMeshRenderer.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/actors/worm/GameSceneWormSkinSetter.h"
#include "game/actors/worm/GameSceneWormTail.h"
#include "game/actors/worm/GameSceneWormWave.h"
#include "game/actors/worm/PipeWormBehaviour.h"
#include "game/actors/worm/Worm.h"
#include "game/actors/worm/WormAlert.h"
#include "game/actors/worm/WormAudio.h"
#include "game/actors/worm/WormCableAligmentToSegment.h"
#include "game/actors/worm/WormFace.h"
#include "game/actors/worm/WormSkin.h"
#include "game/mechanisms/Executable.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/Interaction.h"

// The class headers are included in full because taking `&Type::Method` needs the complete class;
// a forward declaration would not compile. The alias is local, so it shortens the calls without
// leaking a name as general as `Types` to other code.
void RegisterActorsTypes() {
    using Types = engine::ComponentTypes;

    // The operation strings repeat the method names letter for letter, "HightLight" and
    // "DeTouchStatic" included. Renaming the method alone leaves the old string in force, and
    // changing the string alone still compiles, so whatever uses the text has to be changed along
    // with it.
    Types::Register<GameSceneWorm>("GameSceneWorm")
        .Op("GetOut", &GameSceneWorm::GetOut)
        .Op("Recreate", &GameSceneWorm::Recreate)
        .Op("SetFreeze", &GameSceneWorm::SetFreeze)
        .Op("EnableGravity", &GameSceneWorm::EnableGravity)
        .Op("MakeStatic", &GameSceneWorm::MakeStatic)
        .Op("DeTouchStatic", &GameSceneWorm::DeTouchStatic)
        .Op("GetOutAllStatic", &GameSceneWorm::GetOutAllStatic)
        .Op("Hide", &GameSceneWorm::Hide)
        .Op("SetSkin", &GameSceneWorm::SetSkin)
        .Op("HightLight", &GameSceneWorm::HightLight);
    // A part has separate on and off operations, whereas GameSceneWorm has the single name
    // "HightLight". The two sets are not interchangeable: a name is bound only on the type whose
    // chain holds it.
    Types::Register<GameSceneWormPart>("GameSceneWormPart")
        .Op("HightLightOn", &GameSceneWormPart::HightLightOn)
        .Op("HightLightOff", &GameSceneWormPart::HightLightOff);
    // A chain with no Op gives the type its name and binds no method by name. The highlight
    // operations of GameSceneWormPart are not repeated on the head or the tail entry.
    Types::Register<GameSceneWormHead>("GameSceneWormHead");
    Types::Register<GameSceneWormTail>("GameSceneWormTail");
    Types::Register<GameSceneWormWave>("GameSceneWormWave");
    Types::Register<WormAlert>("WormAlert");
    // No operation is bound here; "SetSkin" is bound on GameSceneWorm and on Characters.Worm.Worm
    // instead.
    Types::Register<GameSceneWormSkinSetter>("GameSceneWormSkinSetter");
    Types::Register<GameSceneWormMeshRenderer>("GameSceneWormMeshRenderer");
    Types::Register<GameSceneWormLineRender>("GameSceneWormLineRender");
    Types::Register<GameSceneWormContour>("GameSceneWormContour");
    Types::Register<WormCableAligmentToSegment>("WormCableAligmentToSegment");
    Types::Register<GameSceneWormFace>("GameSceneWormFace");
    // The start and end of the dragging sound are bound as a pair, so what is begun by name can
    // also be ended by name. Keep both if either is renamed. The detach sound has one name and no
    // counterpart.
    Types::Register<WormAudio>("WormAudio")
        .Op("StartPlayDraggingWorm", &WormAudio::StartPlayDraggingWorm)
        .Op("EndPlayDraggingWorm", &WormAudio::EndPlayDraggingWorm)
        .Op("PlayDetachAudio", &WormAudio::PlayDetachAudio);
    // The registered name spells out the namespaces with dots in place of `::`, so
    // Characters::Worm::Worm becomes "Characters.Worm.Worm". The short name "Worm" is not
    // registered here.
    Types::Register<Characters::Worm::Worm>("Characters.Worm.Worm")
        .Op("SetSkin", &Characters::Worm::Worm::SetSkin)
        .Op("EnableSkin", &Characters::Worm::Worm::EnableSkin);
    // Unlike the entry above, this class is named without a namespace, so its string has no prefix
    // either.
    Types::Register<WormFace>("WormFace");
    Types::Register<WormSkin>("WormSkin");
    // The same dotted form: Fruit::Fruit becomes "Fruit.Fruit". Only EnableSkin is bound, while
    // the worm character above also has SetSkin.
    Types::Register<Fruit::Fruit>("Fruit.Fruit").Op("EnableSkin", &Fruit::Fruit::EnableSkin);
    Types::Register<FruitFace>("FruitFace");
    Types::Register<FruitEyes>("FruitEyes");
    Types::Register<FruitSkin>("FruitSkin");
    Types::Register<GameSceneWormFruit>("GameSceneWormFruit");
    Types::Register<GameSceneWormFruitWormInteraction>("GameSceneWormFruitWormInteraction");
    // "Destroy" and "DestroyMite" are two operations bound to two different methods, so one must
    // not be dropped as a duplicate of the other.
    Types::Register<Mite>("Mite")
        .Op("Destroy", &Mite::Destroy)
        .Op("DestroyMite", &Mite::DestroyMite)
        .Op("Show", &Mite::Show)
        .Op("Touch", &Mite::Touch);
    Types::Register<MiteParts>("MiteParts");
    Types::Register<MiteSound>("MiteSound");
    // "Clear" and "CleanSelected" are likewise bound to separate methods. "ValidateInEditor"
    // recurs on several types in this function, each time with that type's own method, so removing
    // it from one chain leaves the others as they are.
    Types::Register<GameSceneMiteFruit>("GameSceneMiteFruit")
        .Op("Edit", &GameSceneMiteFruit::Edit)
        .Op("Clear", &GameSceneMiteFruit::Clear)
        .Op("Select", &GameSceneMiteFruit::Select)
        .Op("CleanSelected", &GameSceneMiteFruit::CleanSelected)
        .Op("EnableCollider", &GameSceneMiteFruit::EnableCollider)
        .Op("ValidateInEditor", &GameSceneMiteFruit::ValidateInEditor);
    Types::Register<GameSceneHand>("GameSceneHand")
        .Op("DeAttach", &GameSceneHand::DeAttach)
        .Op("RotateAttach", &GameSceneHand::RotateAttach)
        .Op("ValidateInEditor", &GameSceneHand::ValidateInEditor);
    // The crossbow, its arrow and effects, its chain, aiming line and pedestal.
    Types::Register<Crossbow>("Crossbow")
        .Op("StartFire", &Crossbow::StartFire)
        .Op("ResetCrossbow", &Crossbow::ResetCrossbow);
    // Carries the same two operation names as Crossbow but under its own type name. A change to
    // the operations of one crossbow does not reach the other; both chains have to be edited.
    Types::Register<GearCrossbow>("GearCrossbow")
        .Op("StartFire", &GearCrossbow::StartFire)
        .Op("ResetCrossbow", &GearCrossbow::ResetCrossbow);
    Types::Register<CrossbowView>("CrossbowView");
    Types::Register<CrossbowArrowCollisionView>("CrossbowArrowCollisionView");
    Types::Register<Arrow>("Arrow");
    Types::Register<ArrowRicochet>("ArrowRicochet");
    Types::Register<ReflectionSurface>("ReflectionSurface");
    Types::Register<ArrowEffectAttach>("ArrowEffectAttach");
    Types::Register<ArrowEffectAttachMulti>("ArrowEffectAttachMulti");
    // The grip operation is bound on the container, not on ArrowEffectAttachMulti, whose entry
    // above has no operations.
    Types::Register<ArrowEffectAttachMultiAttachContainer>("ArrowEffectAttachMultiAttachContainer")
        .Op("OnGripAttached", &ArrowEffectAttachMultiAttachContainer::OnGripAttached);
    Types::Register<ArrowEffectElectrical>("ArrowEffectElectrical");
    // The common and the leading link are separate types with separate names, so each needs its
    // own entry beside that of the chain.
    Types::Register<CommonChainLink>("CommonChainLink");
    Types::Register<LeadingChainLink>("LeadingChainLink");
    Types::Register<Chain>("Chain");
    // "Activate" and "Deactivate" are bound again on Rotator further down; the type name is what
    // tells the two pairs apart.
    Types::Register<Crosshair>("Crosshair")
        .Op("Activate", &Crosshair::Activate)
        .Op("Deactivate", &Crosshair::Deactivate);
    Types::Register<CrosshairPart>("CrosshairPart");
    Types::Register<Guidelines>("Guidelines")
        .Op("ShowGuidelines", &Guidelines::ShowGuidelines)
        .Op("HideGuidelines", &Guidelines::HideGuidelines);
    Types::Register<CrossbowPedestal>("CrossbowPedestal")
        .Op("InitializeRotationTimer", &CrossbowPedestal::InitializeRotationTimer);
    Types::Register<CrossbowPedestalMediator>("CrossbowPedestalMediator");
    Types::Register<Rotator>("Rotator").Op("Activate", &Rotator::Activate).Op("Deactivate", &Rotator::Deactivate);
    // Stands apart from the other mite entries, which come before the hand and the crossbow.
    // Search the whole function before adding a mite type, so that a name is not registered twice.
    Types::Register<MiteVibration>("MiteVibration");
    // The eye can be addressed at two levels: "StopEyeFallow" here on the fish and "StopFallow" on
    // FishEye below. The strings differ, so neither can stand in for the other.
    Types::Register<Fish>("Fish")
        .Op("CatchPrey", &Fish::CatchPrey)
        .Op("Attack", &Fish::Attack)
        .Op("Stop", &Fish::Stop)
        .Op("Resume", &Fish::Resume)
        .Op("EnableAttack", &Fish::EnableAttack)
        .Op("BlendTo", &Fish::BlendTo)
        .Op("StopEyeFallow", &Fish::StopEyeFallow);
    Types::Register<WaterChecker>("WaterChecker");
    Types::Register<FishTargetResolver>("FishTargetResolver").Op("SetTarget", &FishTargetResolver::SetTarget);
    Types::Register<FishEye>("FishEye").Op("StopFallow", &FishEye::StopFallow);
    Types::Register<FishPatrolPoints>("FishPatrolPoints");
    Types::Register<FishBurst>("FishBurst");
    Types::Register<FishView>("FishView").Op("TickCatchingBreakTimer", &FishView::TickCatchingBreakTimer);
    // "StartFill" and "EndFill" form a pair, while "SetWaterHeight" is bound on its own.
    // "Transfer" belongs to TransfusionWater, not to this type.
    Types::Register<Water>("Water")
        .Op("SetWaterHeight", &Water::SetWaterHeight)
        .Op("StartFill", &Water::StartFill)
        .Op("EndFill", &Water::EndFill)
        .Op("ValidateInEditor", &Water::ValidateInEditor);
    Types::Register<TransfusionWater>("TransfusionWater").Op("Transfer", &TransfusionWater::Transfer);
    // Attaching and catching each have an opposite operation, and "Release" is a fifth, separate
    // method.
    Types::Register<FishWaterPocket>("FishWaterPocket")
        .Op("OnAttached", &FishWaterPocket::OnAttached)
        .Op("OnDeAttached", &FishWaterPocket::OnDeAttached)
        .Op("OnCatch", &FishWaterPocket::OnCatch)
        .Op("OnDeCatch", &FishWaterPocket::OnDeCatch)
        .Op("Release", &FishWaterPocket::Release)
        .Op("ValidateInEditor", &FishWaterPocket::ValidateInEditor);
    Types::Register<GameSceneAquarium>("GameSceneAquarium")
        .Op("ValidateInEditor", &GameSceneAquarium::ValidateInEditor);
    Types::Register<AttacherToWormInitializer>("AttacherToWormInitializer");
    // pipe passengers: what a pipe network carries
    Types::Register<PipeWormBehaviour>("PipeWormBehaviour");
    Types::Register<PipeFishBehaviour>("PipeFishBehaviour");
    Types::Register<PipeMiteBehaviour>("PipeMiteBehaviour");
    // A type nested in PipeMiteBehaviour. Registering the outer class does not name the inner one,
    // so it has its own entry, again with a dot in place of `::`.
    Types::Register<PipeMiteBehaviour::DestroyOnDisable>("PipeMiteBehaviour.DestroyOnDisable");
    // the flame thrower, its burner and fire zone
    Types::Register<GameSceneFlameThrower>("GameSceneFlameThrower")
        .Op("Burn", &GameSceneFlameThrower::Burn)
        .Op("BurnStop", &GameSceneFlameThrower::BurnStop);
    // The thrower calls these itself: Burn() runs Fire() and its stopping routine runs FireStop()
    // once a frame. "Burn" called by name on a thrower that is not held lasts only until its next
    // Update, which calls BurnStop().
    Types::Register<GameSceneFlameThrowerFireZone>("GameSceneFlameThrowerFireZone")
        .Op("Fire", &GameSceneFlameThrowerFireZone::Fire)
        .Op("FireStop", &GameSceneFlameThrowerFireZone::FireStop);
    // No operations: the thrower reaches the burner through direct C++ calls to SetTarget and
    // SetBurnZone.
    Types::Register<GameSceneFlameThrowerBurner>("GameSceneFlameThrowerBurner");
}
