/*
 * Makes the mechanisms' components known to the engine by name, in one long run of calls. Each
 * Register call ties a C++ type to a text name, and the Op calls chained on it tie further names
 * to that type's methods, so that a caller holding only text can reach them. The function keeps no
 * state of its own; everything it adds goes to ComponentTypes and Operations. Executor departs
 * from the pattern, because its Execute comes in two forms and needs a small dispatcher to choose
 * between them.
 */
#include "game/mechanisms/RegisterMechanismsTypes.h"

#include <variant>

#include "engine/core/Operations.h"
#include "engine/serial/ComponentTypes.h"
#include "game/mechanisms/BodyRotators.h"
#include "game/mechanisms/Chest.h"
#include "game/mechanisms/Executable.h"
#include "game/mechanisms/ExecutableBool.h"
#include "game/mechanisms/Executor.h"
#include "game/mechanisms/FallowTarget.h"
#include "game/mechanisms/Fan.h"
#include "game/mechanisms/GameSceneButton.h"
#include "game/mechanisms/GameScenePlatformMoving.h"
#include "game/mechanisms/GameSceneShelfMove.h"
#include "game/mechanisms/GameSceneShelfRotate.h"
#include "game/mechanisms/GameSceneSpringAttacher.h"
#include "game/mechanisms/GameSceneSwitcher.h"
#include "game/mechanisms/GameSceneSwitcherPhysic.h"
#include "game/mechanisms/Gear.h"
#include "game/mechanisms/GearManager.h"
#include "game/mechanisms/LookAtMouse.h"
#include "game/mechanisms/LookAtTarget.h"
#include "game/mechanisms/ManualGear.h"
#include "game/mechanisms/MaterialRecolorer.h"
#include "game/mechanisms/MechanismsManager.h"
#include "game/mechanisms/MoveAtStart.h"
#include "game/mechanisms/MovePath.h"
#include "game/mechanisms/MoveTargetPosition.h"
#include "game/mechanisms/Mover.h"
#include "game/mechanisms/MoverActiveDeactivate.h"
#include "game/mechanisms/Pin.h"
#include "game/mechanisms/RackAndPinion.h"
#include "game/mechanisms/RackAndPinionResizer.h"
#include "game/mechanisms/ReflectColliderBox.h"
#include "game/mechanisms/RigidBodyHolds.h"
#include "game/mechanisms/RigidBodyLock.h"
#include "game/mechanisms/Rotate.h"
#include "game/mechanisms/RotatorV2.h"
#include "game/mechanisms/Stopper.h"
#include "game/mechanisms/SwitcherPhysic.h"
#include "game/mechanisms/SwitcherView.h"
#include "game/mechanisms/TechnicalCollider.h"
#include "game/mechanisms/TextureChanger.h"
#include "game/mechanisms/input/AttachChecker.h"
#include "game/mechanisms/input/AttachPlace.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttachPlaceV2HighLighter.h"
#include "game/mechanisms/input/Attacher.h"
#include "game/mechanisms/input/AttacherInitializer.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/AttacherV2HighLight.h"
#include "game/mechanisms/input/ClickHandler.h"
#include "game/mechanisms/input/ClickHandlerV2.h"
#include "game/mechanisms/input/ClickIgnoreCollider.h"
#include "game/mechanisms/input/DragEventHandler.h"
#include "game/mechanisms/input/DragHandler.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/DragLimiter.h"
#include "game/mechanisms/input/DragRotation.h"
#include "game/mechanisms/input/GameSceneCatcher.h"
#include "game/mechanisms/input/GameSceneCatcherHangMove.h"
#include "game/mechanisms/input/InputModuleV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/mechanisms/input/JoystickInput.h"
#include "game/mechanisms/input/KeyInputHandler.h"
#include "game/mechanisms/input/ObjectOutliner.h"
#include "game/mechanisms/input/ObjectsClicker.h"
#include "game/mechanisms/input/ObjectsDragger.h"
#include "game/mechanisms/pipes/Pipe.h"
#include "game/mechanisms/pipes/PipeLink.h"
#include "game/mechanisms/pipes/PipeSegment.h"
#include "game/mechanisms/pipes/PipeSystem.h"
#include "game/mechanisms/pipes/PipeSystemView.h"
#include "game/mechanisms/pipes/gofra/Corrugation.h"
#include "game/mechanisms/pipes/gofra/GofraAttacher.h"
#include "game/mechanisms/pipes/gofra/GofraBackTrigger.h"
#include "game/mechanisms/pipes/gofra/GofraDrag.h"
#include "game/mechanisms/pipes/gofra/GofraSegment.h"
#include "game/mechanisms/pipes/gofra/GofraSystem.h"
#include "game/mechanisms/ropes/AttacherToRopeInitializer.h"
#include "game/mechanisms/ropes/PathCreator.h"
#include "game/mechanisms/ropes/RopePart.h"
#include "game/mechanisms/ropes/RopePin.h"
#include "game/mechanisms/ropes/RopeStickSegment.h"
#include "game/mechanisms/ropes/RopeStickSystem.h"
#include "game/mechanisms/ropes/RopeSystem.h"

// The names are literals, so renaming a class or method in C++ leaves its registered name as it
// was, while editing a literal changes that name and still builds. The method pointers are checked
// by the compiler: remove a method named here and its line stops building. The long include list
// is needed because a method's address can be taken only where its class is fully defined.
void RegisterMechanismsTypes() {
    using Types = engine::ComponentTypes;

    // The first six types are registered by name alone, with no operation listed.
    Types::Register<InputModuleV2>("InputModuleV2");
    Types::Register<ObjectsClicker>("ObjectsClicker");
    Types::Register<ObjectsDragger>("ObjectsDragger");
    Types::Register<ClickIgnoreCollider>("ClickIgnoreCollider");
    Types::Register<DragHandlerV2>("DragHandlerV2");
    Types::Register<ClickHandlerV2>("ClickHandlerV2");
    // Op can be called on the result of the Op before it, which is how one type gets several
    // operations. The semicolon ends the chain, so a line added after it must start with its own
    // Register call.
    Types::Register<ClickHandler>("ClickHandler")
        .Op("HandleClick", &ClickHandler::HandleClick)
        .Op("AfterActionInvoke", &ClickHandler::AfterActionInvoke);
    // AfterActionInvoke is named again here, with a pointer taken through this class, so the entry
    // belongs to ClickHandlerTrueFall and not just to ClickHandler.
    Types::Register<ClickHandlerTrueFall>("ClickHandlerTrueFall")
        .Op("AfterActionInvoke", &ClickHandlerTrueFall::AfterActionInvoke);
    Types::Register<DragRotation>("DragRotation").Op("ValidateInEditor", &DragRotation::ValidateInEditor);
    Types::Register<DragLimiter>("DragLimiter");
    Types::Register<DragLimitedRopeLength>("DragLimitedRopeLength");
    // Among the drag limiters this is the one with an operation; the others are registered by name
    // alone.
    Types::Register<DragLimiterLength>("DragLimiterLength").Op("SetDistance", &DragLimiterLength::SetDistance);
    Types::Register<DragLimiterOtherObjectDistance>("DragLimiterOtherObjectDistance");
    Types::Register<DragLimiterTriangle>("DragLimiterTriangle");
    // ValidateInEditor appears as an operation on several types in this function. The repeated
    // text is no clash, because each entry is made on the type it is chained to.
    Types::Register<Interaction>("Interaction")
        .Op("SetEnable", &Interaction::SetEnable)
        .Op("ValidateInEditor", &Interaction::ValidateInEditor);
    // DeAttach and CheckAttachPlaces carry the same names here as on Attacher further down, but
    // SetState is listed only for Attacher. Keep that in mind when moving a binding from one type
    // to the other.
    Types::Register<AttacherV2>("AttacherV2")
        .Op("DeAttach", &AttacherV2::DeAttach)
        .Op("CheckAttachPlaces", &AttacherV2::CheckAttachPlaces);
    // DeAttachAll is the only operation listed here, while AttachPlace also lists SetEnable and
    // Freeze.
    Types::Register<AttachPlaceV2>("AttachPlaceV2").Op("DeAttachAll", &AttachPlaceV2::DeAttachAll);
    Types::Register<AttacherV2HighLight>("AttacherV2HighLight");
    Types::Register<AttachPlaceV2HighLighter>("AttachPlaceV2HighLighter");
    Types::Register<ObjectOutliner>("ObjectOutliner").Op("Show", &ObjectOutliner::Show);
    Types::Register<AttacherInitializer>("AttacherInitializer");
    Types::Register<AttacherToRopeInitializer>("AttacherToRopeInitializer");
    // The two variants that follow, DragHandlerPhys and DragHandlerWithPower, list no operations
    // of their own.
    Types::Register<DragHandler>("DragHandler")
        .Op("SetEnable", &DragHandler::SetEnable)
        .Op("SetDrag", &DragHandler::SetDrag);
    Types::Register<DragHandlerPhys>("DragHandlerPhys");
    Types::Register<DragHandlerWithPower>("DragHandlerWithPower");
    Types::Register<Attacher>("Attacher")
        .Op("DeAttach", &Attacher::DeAttach)
        .Op("CheckAttachPlaces", &Attacher::CheckAttachPlaces)
        .Op("SetState", &Attacher::SetState);
    Types::Register<AttachPlace>("AttachPlace")
        .Op("DeAttachAll", &AttachPlace::DeAttachAll)
        .Op("SetEnable", &AttachPlace::SetEnable)
        .Op("Freeze", &AttachPlace::Freeze);
    Types::Register<AttachChecker>("AttachChecker");
    // ropes and rope sticks, built along point paths
    Types::Register<PathCreator>("PathCreator").Op("CreatePath", &PathCreator::CreatePath);
    // RopeSystem and RopeStickSystem both offer FixDistance under the same text, each with a
    // pointer to its own class's method.
    Types::Register<RopeSystem>("RopeSystem").Op("FixDistance", &RopeSystem::FixDistance);
    Types::Register<RopePart>("RopePart");
    Types::Register<RopePin>("RopePin");
    Types::Register<RopeStickSystem>("RopeStickSystem").Op("FixDistance", &RopeStickSystem::FixDistance);
    Types::Register<RopeStickSegment>("RopeStickSegment");
    // pipe networks: pieces, their ends and the network that carries along them
    Types::Register<Pipe>("Pipe")
        .Op("SetEnableSource", &Pipe::SetEnableSource)
        .Op("Refresh", &Pipe::Refresh)
        .Op("OnMoveSound", &Pipe::OnMoveSound);
    // Repeats the three operations of Pipe and adds ValidateInEditor. An operation added to one of
    // the two types does not appear in the other's list by itself.
    Types::Register<PipeSegment>("PipeSegment")
        .Op("SetEnableSource", &PipeSegment::SetEnableSource)
        .Op("Refresh", &PipeSegment::Refresh)
        .Op("OnMoveSound", &PipeSegment::OnMoveSound)
        .Op("ValidateInEditor", &PipeSegment::ValidateInEditor);
    Types::Register<PipeLink>("PipeLink").Op("ValidateInEditor", &PipeLink::ValidateInEditor);
    // The methods are passed as bare pointers with no cast to pick a signature. Giving one of them
    // a second overload can leave its pointer ambiguous and break the build; Executor below shows
    // the way round that, a lambda that makes the choice itself.
    Types::Register<PipeSystem>("PipeSystem")
        .Op("Refresh", &PipeSystem::Refresh)
        .Op("AddPipe", &PipeSystem::AddPipe)
        .Op("RemovePipe", &PipeSystem::RemovePipe)
        .Op("SpeedUpAll", &PipeSystem::SpeedUpAll)
        .Op("OnEndWorm", &PipeSystem::OnEndWorm)
        .Op("Clear", &PipeSystem::Clear);
    // The class is nested in PipeSystem. Its text name joins the two parts with a dot where C++
    // writes a double colon, and since the literal is not derived from the C++ name, moving the
    // class out of PipeSystem would not change it.
    Types::Register<PipeSystem::PipeCustomBehaviour>("PipeSystem.PipeCustomBehaviour");
    Types::Register<PipeSystem::PipeIgnore>("PipeSystem.PipeIgnore");
    Types::Register<PipeSystemAttacher>("PipeSystemAttacher");
    Types::Register<PipeSystemPreventAttach>("PipeSystemPreventAttach");
    Types::Register<PipeSystemView>("PipeSystemView")
        .Op("PlayStart", &PipeSystemView::PlayStart)
        .Op("PlayLoop", &PipeSystemView::PlayLoop);
    // corrugated tubes: a jointed hose of a pipe network that snaps onto a free pipe end
    Types::Register<GofraSystem>("GofraSystem")
        .Op("ReCreate", &GofraSystem::ReCreate)
        .Op("ValidateInEditor", &GofraSystem::ValidateInEditor);
    Types::Register<GofraSegment>("GofraSegment");
    Types::Register<GofraDrag>("GofraDrag");
    Types::Register<GofraAttacher>("GofraAttacher").Op("GetCloses", &GofraAttacher::GetCloses);
    Types::Register<GofraBackTrigger>("GofraBackTrigger");
    Types::Register<Corrugation>("Corrugation");
    // EnableDrag is reached in two ways: by name through this entry, and directly from
    // RackAndPinionAttacherCatcherBehaviour::Start, which passes whether its rack is draggable. A
    // change to its parameter has to suit both.
    Types::Register<GameSceneCatcher>("GameSceneCatcher")
        .Op("EnableDrag", &GameSceneCatcher::EnableDrag)
        .Op("SetExtraMultiplyMovePower", &GameSceneCatcher::SetExtraMultiplyMovePower)
        .Op("ValidateInEditor", &GameSceneCatcher::ValidateInEditor);
    // Lists the same operations as GameSceneCatcher except EnableDrag.
    Types::Register<GameSceneHook>("GameSceneHook")
        .Op("SetExtraMultiplyMovePower", &GameSceneHook::SetExtraMultiplyMovePower)
        .Op("ValidateInEditor", &GameSceneHook::ValidateInEditor);
    Types::Register<GameSceneAttachSphere>("GameSceneAttachSphere");
    Types::Register<GameSceneCatcherHangMove>("GameSceneCatcherHangMove")
        .Op("SetState", &GameSceneCatcherHangMove::SetState)
        .Op("Refresh", &GameSceneCatcherHangMove::Refresh)
        .Op("SetEnable", &GameSceneCatcherHangMove::SetEnable)
        .Op("SetLoop", &GameSceneCatcherHangMove::SetLoop)
        .Op("SetEnableAnimation", &GameSceneCatcherHangMove::SetEnableAnimation);
    Types::Register<JoystickInput>("JoystickInput")
        .Op("Press", &JoystickInput::Press)
        .Op("UnPress", &JoystickInput::UnPress);
    Types::Register<KeyInputHandler>("KeyInputHandler");
    Types::Register<DragEventHandler>("DragEventHandler");
    Types::Register<GameButton>("GameButton");
    // Executable and ExecutableBool can both use the text Execute with a plain pointer, since each
    // pointer names a method of its own class.
    Types::Register<Executable>("Executable").Op("Execute", &Executable::Execute);
    Types::Register<ExecutableBool>("ExecutableBool").Op("Execute", &ExecutableBool::Execute);
    {
        // One "Execute" for both senders' operations: a bool list's binding passes its value
        // through, a plain list's binding fires the other two lists.
        engine::ComponentType& executor = Types::Register<Executor>("Executor").Op("Check", &Executor::Check);
        // The type and its instance test come from the ComponentType that the registration
        // returned, so this entry is tied to Executor although it does not go through Op. The
        // variable is a reference, so it reads the registered entry and not a copy.
        engine::Operations::Add(executor.Type, executor.IsInstance, "Execute",
                                [](engine::Component& c, const engine::OperationArgument& argument) {
                                    // The cast checks nothing at run time, so this callback may
                                    // run only on a component that really is an Executor. That is
                                    // why the instance test is handed over together with it.
                                    auto& sender = static_cast<Executor&>(c);
                                    // get_if returns null when the argument holds something other
                                    // than a bool, and does not throw. The test is on the pointer
                                    // and not on the value: an argument holding false gives a
                                    // non-null pointer and calls Execute(false), while an argument
                                    // without a bool calls Execute().
                                    if (const bool* value = std::get_if<bool>(&argument)) sender.Execute(*value);
                                    else sender.Execute();
                                });
    }
    Types::Register<GameSceneButton>("GameSceneButton").Op("Switch", &GameSceneButton::Switch);
    Types::Register<GameSceneSwitcher>("GameSceneSwitcher")
        .Op("Switch", &GameSceneSwitcher::Switch)
        .Op("SetEnable", &GameSceneSwitcher::SetEnable);
    Types::Register<GameSceneSwitcherPhysic>("GameSceneSwitcherPhysic")
        .Op("OnExecuteBool", &GameSceneSwitcherPhysic::OnExecuteBool)
        .Op("SetEnable", &GameSceneSwitcherPhysic::SetEnable);
    // SwitcherPhysic and SwitcherView share the operation names Activate and Deactivate, so only
    // the target type tells their bindings apart.
    Types::Register<SwitcherPhysic>("SwitcherPhysic")
        .Op("Activate", &SwitcherPhysic::Activate)
        .Op("Deactivate", &SwitcherPhysic::Deactivate);
    Types::Register<SwitcherView>("SwitcherView")
        .Op("Activate", &SwitcherView::Activate)
        .Op("Deactivate", &SwitcherView::Deactivate);
    // The text follows the method's own spelling, DeActivate with a capital A, which differs from
    // the Deactivate used by the switchers above and by Mover below.
    Types::Register<TextureChanger>("TextureChanger")
        .Op("Activate", &TextureChanger::Activate)
        .Op("DeActivate", &TextureChanger::DeActivate);
    Types::Register<Stopper>("Stopper")
        .Op("Release", &Stopper::Release)
        .Op("OnAttach", &Stopper::OnAttach)
        .Op("OnDeAttach", &Stopper::OnDeAttach);
    Types::Register<GameScenePlatformMoving>("GameScenePlatformMoving")
        .Op("Activate", &GameScenePlatformMoving::Activate);
    Types::Register<Chest>("Chest").Op("Open", &Chest::Open).Op("EditorOpen", &Chest::EditorOpen);
    Types::Register<GameSceneSpringAttacher>("GameSceneSpringAttacher");
    // Pin and PinHard need no operation for their normal work, as both build their joints in
    // Awake. CreateJoint is left out of the list; it takes two bodies by reference.
    Types::Register<Pin>("Pin");
    Types::Register<PinHard>("PinHard");
    Types::Register<TechnicalCollider>("TechnicalCollider");
    Types::Register<Fan>("Fan");
    Types::Register<ReflectColliderBox>("ReflectColliderBox").Op("SetEnable", &ReflectColliderBox::SetEnable);
    Types::Register<MaterialRecolorer>("MaterialRecolorer");
    Types::Register<MaterialSet>("MaterialSet");
    Types::Register<MovePath>("MovePath").Op("Complete", &MovePath::Complete);
    Types::Register<MoveTargetPosition>("MoveTargetPosition");
    // Deactivate only clears the active flag and leaves the timer, but the next Activate sets it
    // to zero. A mover stopped 1 second into a 2 second move therefore gets the full 2 seconds
    // again, from where it stands. Activate on a running mover leaves the timer alone.
    Types::Register<Mover>("Mover").Op("Activate", &Mover::Activate).Op("Deactivate", &Mover::Deactivate);
    // SetState does nothing when the state is already the one asked for, while SetReversState
    // flips it on every call. SetState also restarts the delay countdown, which SetReversState
    // leaves as it is. SetDelay overwrites both the stored delay and the running countdown.
    Types::Register<MoverActiveDeactivate>("MoverActiveDeactivate")
        .Op("SetState", &MoverActiveDeactivate::SetState)
        .Op("SetReversState", &MoverActiveDeactivate::SetReversState)
        .Op("SetLoop", &MoverActiveDeactivate::SetLoop)
        .Op("SetDelay", &MoverActiveDeactivate::SetDelay);
    Types::Register<MoveAtStart>("MoveAtStart").Op("LateMove", &MoveAtStart::LateMove);
    // From here through PulleySpeedLimiter the types are registered by name alone.
    Types::Register<FallowTarget>("FallowTarget");
    Types::Register<Rotate>("Rotate");
    Types::Register<RotatorV2>("RotatorV2");
    Types::Register<RotatePhysVelocity>("RotatePhysVelocity");
    Types::Register<RotatorPhys>("RotatorPhys");
    Types::Register<RotateTarget>("RotateTarget");
    Types::Register<PulleySpeedLimiter>("PulleySpeedLimiter");
    // The three types from here on share the operation name Enable; LookAtTarget adds SetRevert.
    Types::Register<LookAtMouse>("LookAtMouse").Op("Enable", &LookAtMouse::Enable);
    Types::Register<LookAtMousePhys>("LookAtMousePhys").Op("Enable", &LookAtMousePhys::Enable);
    Types::Register<LookAtTarget>("LookAtTarget")
        .Op("Enable", &LookAtTarget::Enable)
        .Op("SetRevert", &LookAtTarget::SetRevert);
    Types::Register<LookAtPosition>("LookAtPosition");
    Types::Register<RigidBodyLock>("RigidBodyLock");
    Types::Register<RigidBodyLockDirection>("RigidBodyLockDirection");
    // This type and the two after it list no operations: they do their work from Start, Update or
    // FixedUpdate. RigidBodyStartFreeze even ends by itself, destroying its component once its
    // time has run out.
    Types::Register<RigidBodyPreventSleeping>("RigidBodyPreventSleeping");
    Types::Register<RigidBodyStartFreeze>("RigidBodyStartFreeze");
    Types::Register<SpriteRenderTextureMover>("SpriteRenderTextureMover");
    Types::Register<Gear>("Gear");
    Types::Register<GearManager>("GearManager");
    Types::Register<ManualGear>("ManualGear")
        .Op("ActivateRotation", &ManualGear::ActivateRotation)
        .Op("DeactivateRotation", &ManualGear::DeactivateRotation);
    Types::Register<MechanismsManager>("MechanismsManager");
    // The drag methods and FreezePosition are public in C++ but not named here, so this line opens
    // no way to call them by text.
    Types::Register<RackAndPinion>("RackAndPinion");
    Types::Register<RackAndPinionAttacherCatcherBehaviour>("RackAndPinionAttacherCatcherBehaviour");
    Types::Register<RackAndPinionResizer>("RackAndPinionResizer");
    // Both shelf types offer SetKinematic under the same name, so a binding differs only in the
    // type it targets.
    Types::Register<GameSceneShelfMove>("GameSceneShelfMove").Op("SetKinematic", &GameSceneShelfMove::SetKinematic);
    Types::Register<GameSceneShelfRotate>("GameSceneShelfRotate")
        .Op("SetKinematic", &GameSceneShelfRotate::SetKinematic);
}
