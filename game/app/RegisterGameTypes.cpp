#include "game/app/RegisterGameTypes.h"

#include <variant>

#include "engine/core/Operations.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/serial/RecordTypes.h"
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
#include "game/actors/equipment/GameSceneHand.h"
#include "game/actors/equipment/crossbow/Arrow.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttach.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMulti.h"
#include "game/actors/equipment/crossbow/ArrowEffectAttachMultiAttachContainer.h"
#include "game/actors/equipment/crossbow/ArrowEffectElectrical.h"
#include "game/actors/equipment/crossbow/ArrowRicochet.h"
#include "game/actors/equipment/crossbow/Chain.h"
#include "game/actors/equipment/crossbow/ChainLink.h"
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
#include "game/actors/worm/Worm.h"
#include "game/actors/worm/WormAlert.h"
#include "game/actors/worm/WormAudio.h"
#include "game/actors/worm/WormCableAligmentToSegment.h"
#include "game/actors/worm/WormFace.h"
#include "game/actors/worm/WormSkin.h"
#include "game/app/AgreementSceneInitialize.h"
#include "game/app/GameMasterManager.h"
#include "game/app/Initialize.h"
#include "game/app/SlipnessInitializer.h"
#include "game/app/scenes/SceneManager.h"
#include "game/app/scenes/SceneNavigator.h"
#include "game/core/Provided.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AudioPlayOnCollision.h"
#include "game/core/audio/PlayLocalizeVoice.h"
#include "game/core/audio/WeightAudio.h"
#include "game/core/cameras/CameraKeepSize.h"
#include "game/core/cameras/CameraSystem.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextUiLocalizer.h"
#include "game/core/localization/TextUiLocalizerRow.h"
#include "game/core/time/TimeManager.h"
#include "game/core/utils/Pool.h"
#include "game/core/vibration/Vibration.h"
#include "game/core/vibration/WormVibration.h"
#include "game/core/windows/WindowAlert.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowCheckConnection.h"
#include "game/core/windows/WindowFade.h"
#include "game/core/windows/WindowLoading.h"
#include "game/core/windows/WindowManager.h"
#include "game/core/windows/WindowPreloader.h"
#include "game/devtools/DeveloperManager.h"
#include "game/devtools/WindowShowcase.h"
#include "game/level/GameSceneBackground.h"
#include "game/level/GameSceneLight.h"
#include "game/level/GameSceneObjectQueueSelector.h"
#include "game/level/LevelBonusMiteController.h"
#include "game/level/LevelCameraWinMovementController.h"
#include "game/level/LevelChecker.h"
#include "game/level/LevelChestGoalController.h"
#include "game/level/LevelController.h"
#include "game/level/LevelEquipmentSelectorController.h"
#include "game/level/LevelEventsController.h"
#include "game/level/LevelMaster.h"
#include "game/level/LevelMiteBonusGoalController.h"
#include "game/level/LevelMiteController.h"
#include "game/level/LevelMiteGoalController.h"
#include "game/level/LevelRainbowWinController.h"
#include "game/level/LevelRoot.h"
#include "game/level/LevelTimerGoalController.h"
#include "game/level/LevelWormController.h"
#include "game/level/LevelWormGoalController.h"
#include "game/level/RainbowController.h"
#include "game/level/ScreenSizeFollower.h"
#include "game/level/WindowLevelCompleted.h"
#include "game/level/display/GameSceneUi.h"
#include "game/level/display/GameSceneUiEquipment.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgress.h"
#include "game/level/display/GameSceneUiEquipmentLevelProgressItem.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonus.h"
#include "game/level/display/GameSceneUiEquipmentMiteBonusNewRecord.h"
#include "game/level/display/GameSceneUiEquipmentMiteCounter.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelector.h"
#include "game/level/display/GameSceneUiEquipmentToolsSelectorButton.h"
#include "game/level/display/GameSceneUiNoAds.h"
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
#include "game/mechanisms/pipes/PipeFishBehaviour.h"
#include "game/mechanisms/pipes/PipeLink.h"
#include "game/mechanisms/pipes/PipeMiteBehaviour.h"
#include "game/mechanisms/pipes/PipeSegment.h"
#include "game/mechanisms/pipes/PipeSystem.h"
#include "game/mechanisms/pipes/PipeSystemView.h"
#include "game/mechanisms/pipes/PipeWormBehaviour.h"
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
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/judgement/WindowJudgment.h"
#include "game/meta/roadmap/WindowRoadMap.h"
#include "game/minigames/WindowDailyMiteHuntAvailable.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/minigames/WindowSnakeGameRatingAvailable.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/ShopController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/services/AnalyticsAppManager.h"
#include "game/services/AnalyticsEventService.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsServiceAdapterUnique.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdvertismentServiceAdapter.h"
#include "game/services/ads/BannerHider.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/ads/MediationAds.h"
#include "game/services/publisher/OpenEventScript.h"
#include "game/services/publisher/StoreReviewManager.h"
#include "game/ui/tutorial/WindowTutorialStepAssistants.h"
#include "game/ui/widgets/AnimationPlayers.h"
#include "game/ui/widgets/AnimationText.h"
#include "game/ui/widgets/ClickAudioPlayUi.h"
#include "game/ui/widgets/ClickComingSoon.h"
#include "game/ui/widgets/ClickHandlerUi.h"
#include "game/ui/widgets/ClickTweenerPlayUi.h"
#include "game/ui/widgets/CurrencyBar.h"
#include "game/ui/widgets/CurrencyPanel.h"
#include "game/ui/widgets/CurrencyPanelFlyText.h"
#include "game/ui/widgets/CustomInvertMaskUi.h"
#include "game/ui/widgets/CustomToggleUi.h"
#include "game/ui/widgets/CustomVerticalLayoutGroupReverseUi.h"
#include "game/ui/widgets/FillBarSections.h"
#include "game/ui/widgets/FillRectTransformUi.h"
#include "game/ui/widgets/LocalizeVoiceSyncToAnimationText.h"
#include "game/ui/widgets/NotificationBoolean.h"
#include "game/ui/widgets/NotificationBooleanList.h"
#include "game/ui/widgets/NotificationController.h"
#include "game/ui/widgets/NotificationDot.h"
#include "game/ui/widgets/NotificationNumber.h"
#include "game/ui/widgets/Object3DCanvas.h"
#include "game/ui/widgets/PulsingEffectObject.h"
#include "game/ui/widgets/SetTargetRectPositionUi.h"
#include "game/ui/widgets/SetTargetRectSizeUi.h"
#include "game/ui/widgets/TapTweenEffect.h"
#include "game/ui/widgets/TweenerDataPositionChange.h"
#include "game/ui/widgets/TweenerDataScaleChange.h"
#include "game/ui/widgets/TweenerUi.h"
#include "game/ui/windows/PurchaseRewardPreviewItem.h"
#include "game/ui/windows/RewardPreviewItem.h"
#include "game/ui/windows/WindowAds.h"
#include "game/ui/windows/WindowBannerResizer.h"
#include "game/ui/windows/WindowChestOpen.h"
#include "game/ui/windows/WindowChestReward.h"
#include "game/ui/windows/WindowChestRewardItem.h"
#include "game/ui/windows/WindowChestRewardNotification.h"
#include "game/ui/windows/WindowChestRewardNotificationItem.h"
#include "game/ui/windows/WindowChestRewardOpen.h"
#include "game/ui/windows/WindowComingSoon.h"
#include "game/ui/windows/WindowInform.h"
#include "game/ui/windows/WindowNoAds.h"
#include "game/ui/windows/WindowNoAdsSpecialOffer.h"
#include "game/ui/windows/WindowNotEnoughsGold.h"
#include "game/ui/windows/WindowRateUs.h"
#include "game/ui/windows/WindowRateUsStart.h"
#include "game/ui/windows/WindowReward.h"
#include "game/ui/windows/WindowSettings.h"
#include "game/ui/windows/WindowShop.h"
#include "game/ui/windows/WindowShopItemChest.h"
#include "game/ui/windows/WindowShopItemExp.h"
#include "game/ui/windows/WindowShopItemFruitSkin.h"
#include "game/ui/windows/WindowShopItemGems.h"
#include "game/ui/windows/WindowShopItemGold.h"
#include "game/ui/windows/WindowShopItemNoAds.h"
#include "game/ui/windows/WindowShopOfferExp.h"
#include "game/ui/windows/WindowShopOfferFruitSkins.h"
#include "game/ui/windows/WindowShopOfferGold.h"
#include "game/ui/windows/WindowShopReward.h"
#include "game/ui/windows/WindowShopRewardItem.h"
#include "game/ui/windows/WindowYesNo.h"
// flame thrower and daily mite hunt
#include "game/level/LevelDailyMiteHuntContainer.h"
#include "game/level/LevelDailyMiteHuntContainerController.h"
#include "game/level/LevelDailyMiteHuntController.h"
#include "game/level/LevelDailyMiteHuntGoalController.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHunt.h"
#include "game/level/display/GameSceneUiEquipmentDailyMiteHuntContainer.h"
#include "game/mechanisms/GameSceneFlameThrower.h"
#include "game/mechanisms/GameSceneFlameThrowerBurner.h"
#include "game/mechanisms/GameSceneFlameThrowerFireZone.h"
#include "game/minigames/WindowDailyMiteHuntCompleted.h"

namespace {

// A manager through a base interface: found or created like Manager<T>, or only a live one.
template <class I, class T>
I* ManagerAs(bool create) {
    return create || Manager<T>::IsExist() ? Manager<T>::Instance() : nullptr;
}

void WireBase() {
    Provided<IGameRoot>::Wire(&ManagerAs<IGameRoot, GameMasterManager>);
    Provided<ISceneManager>::Wire(&ManagerAs<ISceneManager, SceneManager>);
    Provided<Core::Profile::IProgressNavigator>::Wire(
        [](bool) -> Core::Profile::IProgressNavigator* { return &SceneNavigator::Instance(); });
    Provided<IAudioSettings>::Wire(&ManagerAs<IAudioSettings, ProviderManager>);
    Provided<ILanguageAssets>::Wire(&ManagerAs<ILanguageAssets, ProviderManager>);
    Provided<IAnalyticsEvents>::Wire([](bool) -> IAnalyticsEvents* { return &AnalyticsEvents::Instance(); });
}

// The badges of the "notifications" document by their saved "$type" names, which must never
// change, or older documents stop reading.
void RegisterNotificationRecords() {
    using engine::RecordTypes;
    RecordTypes::Register<NotificationBoolean, Notification>("Notifications.NotificationBoolean, Pelgrin");
    RecordTypes::Register<NotificationBooleanDaily, Notification>("Notifications.NotificationBooleanDaily, Pelgrin");
    RecordTypes::Register<NotificationBooleanHell, Notification>("Notifications.NotificationBooleanHell, Pelgrin");
    RecordTypes::Register<NotificationBooleanShop, Notification>("Notifications.NotificationBooleanShop, Pelgrin");
    RecordTypes::Register<NotificationNumber, Notification>("Notifications.NotificationNumber, Pelgrin");
    RecordTypes::Register<NotificationBooleanList, Notification>("NotificationBooleanList, Pelgrin");
    RecordTypes::Register<NotificationBooleanListHeaven, Notification>("NotificationBooleanListHeaven, Pelgrin");
    RecordTypes::Register<NotificationBooleanListHell, Notification>("NotificationBooleanListHell, Pelgrin");
}

}  // namespace

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    using Types = engine::ComponentTypes;

    // app: start-up, the root manager, scene loading
    Types::Register<GameMasterManager>("GameMasterManager");
    Types::Register<Initialize>("Initialize");
    Types::Register<AgreementSceneInitialize>("AgreementSceneInitialize");
    Types::Register<SlipnessInitializer>("SlipnessInitializer");
    Types::Register<SceneManager>("SceneManager");

    // core: the base's managers and components
    Types::Register<EventManager>("EventManager");
    Types::Register<TimeManager>("TimeManager");
    Types::Register<AudioManager>("AudioManager");
    Types::Register<AudioPlayOnCollision>("AudioPlayOnCollision");
    Types::Register<PlayLocalizeVoice>("PlayLocalizeVoice");
    Types::Register<WeightAudio>("WeightAudio");
    Types::Register<LocalizationManager>("LocalizationManager");
    Types::Register<TextUiLocalizer>("TextUiLocalizer");
    Types::Register<TextUiLocalizerRow>("TextUiLocalizerRow");
    Types::Register<CameraSystem>("CameraSystem");
    Types::Register<HomeCameraSystem>("HomeCameraSystem");
    Types::Register<CameraKeepSize>("CameraKeepSize");
    Types::Register<Vibration>("Vibration");
    Types::Register<ButterflyVibration>("ButterflyVibration");
    Types::Register<WormVibration>("WormVibration");
    Types::Register<Pool>("Pool");
    Types::Register<WindowManager>("WindowManager");
    Types::Register<WindowBase>("WindowBase").Op("Close", &WindowBase::Close);
    Types::Register<WindowAlert>("WindowAlert");
    Types::Register<WindowCheckConnection>("WindowCheckConnection");
    Types::Register<WindowFade>("WindowFade");
    Types::Register<WindowLoading>("WindowLoading");
    Types::Register<WindowPreloader>("WindowPreloader").Op("OnClickClose", &WindowPreloader::OnClickClose);

    // profile
    Types::Register<ProviderManager>("ProviderManager");
    Types::Register<ProfilerController>("ProfilerController");
    Types::Register<ShopController>("ShopController");
    Types::Register<NotificationController>("NotificationController");

    // level: the master, its controllers, the in-level display, the scene's set-up
    Types::Register<LevelMaster>("LevelMaster")
        .Op("NextLevel", &LevelMaster::NextLevel)
        .Op("Home", &LevelMaster::Home)
        .Op("Restart", &LevelMaster::Restart)
        .Op("ToJudgment", &LevelMaster::ToJudgment)
        .Op("ClickSkip", &LevelMaster::ClickSkip)
        .Op("Hide", &LevelMaster::Hide);
    Types::Register<LevelController>("LevelController");
    Types::Register<GameSceneUi>("GameSceneUi")
        .Op("OnClickRestart", &GameSceneUi::OnClickRestart)
        .Op("OnClickSettings", &GameSceneUi::OnClickSettings)
        .Op("OnClickSkip", &GameSceneUi::OnClickSkip)
        .Op("OnClickHome", &GameSceneUi::OnClickHome)
        .Op("Show", &GameSceneUi::Show)
        .Op("Hide", &GameSceneUi::Hide)
        .Op("SetFade", &GameSceneUi::SetFade)
        .Op("ShowSkipButton", &GameSceneUi::ShowSkipButton)
        .Op("HideSkipButton", &GameSceneUi::HideSkipButton);
    Types::Register<GameSceneUiEquipment>("GameSceneUiEquipment");
    Types::Register<GameSceneUiNoAds>("GameSceneUiNoAds").Op("OnClickNoAds", &GameSceneUiNoAds::OnClickNoAds);
    Types::Register<GameSceneUiEquipmentLevelProgress>("GameSceneUiEquipmentLevelProgress");
    Types::Register<GameSceneUiEquipmentLevelProgressItem>("GameSceneUiEquipmentLevelProgressItem");
    Types::Register<GameSceneUiEquipmentMiteCounter>("GameSceneUiEquipmentMiteCounter")
        .Op("Refresh", &GameSceneUiEquipmentMiteCounter::Refresh);
    Types::Register<GameSceneUiEquipmentToolsSelector>("GameSceneUiEquipmentToolsSelector")
        .Op("Show", &GameSceneUiEquipmentToolsSelector::Show)
        .Op("Hide", &GameSceneUiEquipmentToolsSelector::Hide);
    Types::Register<GameSceneUiEquipmentToolsSelectorButton>("GameSceneUiEquipmentToolsSelectorButton")
        .Op("OnClick", &GameSceneUiEquipmentToolsSelectorButton::OnClick)
        .Op("Refresh", &GameSceneUiEquipmentToolsSelectorButton::Refresh);
    Types::Register<GameSceneUiEquipmentMiteBonus>("GameSceneUiEquipmentMiteBonus")
        .Op("DisableRecords", &GameSceneUiEquipmentMiteBonus::DisableRecords);
    Types::Register<GameSceneUiEquipmentMiteBonusNewRecord>("GameSceneUiEquipmentMiteBonusNewRecord");
    Types::Register<GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType>(
        "GameSceneUiEquipmentDailyMiteHuntScoreEquipmentType");
    Types::Register<WindowLevelCompleted>("WindowLevelCompleted")
        .Op("OnClickGet", &WindowLevelCompleted::OnClickGet)
        .Op("OnClickAds", &WindowLevelCompleted::OnClickAds);
    Types::Register<GameSceneBackground>("GameSceneBackground")
        .Op("Setup", &GameSceneBackground::Setup)
        .Op("ValidateInEditor", &GameSceneBackground::ValidateInEditor);
    Types::Register<GameSceneBackgroundPattern>("GameSceneBackgroundPattern");
    Types::Register<GameSceneBackgroundBox>("GameSceneBackgroundBox")
        .Op("ForceValidate", &GameSceneBackgroundBox::ForceValidate);
    Types::Register<GameSceneLight>("GameSceneLight");
    Types::Register<GameSceneObjectQueueSelector>("GameSceneObjectQueueSelector");
    Types::Register<ScreenSizeFollower>("ScreenSizeFollower");
    Types::Register<LevelRoot>("LevelRoot");
    Types::Register<LevelChecker>("LevelChecker");
    Types::Register<LevelWormController>("LevelWormController");
    Types::Register<LevelWormGoalController>("LevelWormGoalController");
    Types::Register<LevelTimerGoalController>("LevelTimerGoalController");
    Types::Register<LevelMiteController>("LevelMiteController").Op("GetHarvest", &LevelMiteController::GetHarvest);
    Types::Register<LevelMiteGoalController>("LevelMiteGoalController");
    Types::Register<LevelMiteBonusGoalController>("LevelMiteBonusGoalController");
    Types::Register<LevelEquipmentSelectorController>("LevelEquipmentSelectorController");
    Types::Register<LevelBonusMiteController>("LevelBonusMiteController");

    // actors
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
    Types::Register<GameSceneWormPart>("GameSceneWormPart")
        .Op("HightLightOn", &GameSceneWormPart::HightLightOn)
        .Op("HightLightOff", &GameSceneWormPart::HightLightOff);
    Types::Register<GameSceneWormHead>("GameSceneWormHead");
    Types::Register<GameSceneWormTail>("GameSceneWormTail");
    Types::Register<GameSceneWormWave>("GameSceneWormWave");
    Types::Register<WormAlert>("WormAlert");
    Types::Register<GameSceneWormSkinSetter>("GameSceneWormSkinSetter");
    Types::Register<GameSceneWormMeshRenderer>("GameSceneWormMeshRenderer");
    Types::Register<GameSceneWormLineRender>("GameSceneWormLineRender");
    Types::Register<GameSceneWormContour>("GameSceneWormContour");
    Types::Register<WormCableAligmentToSegment>("WormCableAligmentToSegment");
    Types::Register<GameSceneWormFace>("GameSceneWormFace");
    Types::Register<WormAudio>("WormAudio")
        .Op("StartPlayDraggingWorm", &WormAudio::StartPlayDraggingWorm)
        .Op("EndPlayDraggingWorm", &WormAudio::EndPlayDraggingWorm)
        .Op("PlayDetachAudio", &WormAudio::PlayDetachAudio);
    Types::Register<Characters::Worm::Worm>("Characters.Worm.Worm")
        .Op("SetSkin", &Characters::Worm::Worm::SetSkin)
        .Op("EnableSkin", &Characters::Worm::Worm::EnableSkin);
    Types::Register<WormFace>("WormFace");
    Types::Register<WormSkin>("WormSkin");
    Types::Register<Fruit::Fruit>("Fruit.Fruit").Op("EnableSkin", &Fruit::Fruit::EnableSkin);
    Types::Register<FruitFace>("FruitFace");
    Types::Register<FruitEyes>("FruitEyes");
    Types::Register<FruitSkin>("FruitSkin");
    Types::Register<GameSceneWormFruit>("GameSceneWormFruit");
    Types::Register<GameSceneWormFruitWormInteraction>("GameSceneWormFruitWormInteraction");
    Types::Register<Mite>("Mite")
        .Op("Destroy", &Mite::Destroy)
        .Op("DestroyMite", &Mite::DestroyMite)
        .Op("Show", &Mite::Show)
        .Op("Touch", &Mite::Touch);
    Types::Register<MiteParts>("MiteParts");
    Types::Register<MiteSound>("MiteSound");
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
    Types::Register<ArrowEffectAttachMultiAttachContainer>("ArrowEffectAttachMultiAttachContainer")
        .Op("OnGripAttached", &ArrowEffectAttachMultiAttachContainer::OnGripAttached);
    Types::Register<ArrowEffectElectrical>("ArrowEffectElectrical");
    Types::Register<CommonChainLink>("CommonChainLink");
    Types::Register<LeadingChainLink>("LeadingChainLink");
    Types::Register<Chain>("Chain");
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
    Types::Register<MiteVibration>("MiteVibration");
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
    Types::Register<Water>("Water")
        .Op("SetWaterHeight", &Water::SetWaterHeight)
        .Op("StartFill", &Water::StartFill)
        .Op("EndFill", &Water::EndFill)
        .Op("ValidateInEditor", &Water::ValidateInEditor);
    Types::Register<TransfusionWater>("TransfusionWater").Op("Transfer", &TransfusionWater::Transfer);
    Types::Register<FishWaterPocket>("FishWaterPocket")
        .Op("OnAttached", &FishWaterPocket::OnAttached)
        .Op("OnDeAttached", &FishWaterPocket::OnDeAttached)
        .Op("OnCatch", &FishWaterPocket::OnCatch)
        .Op("OnDeCatch", &FishWaterPocket::OnDeCatch)
        .Op("Release", &FishWaterPocket::Release)
        .Op("ValidateInEditor", &FishWaterPocket::ValidateInEditor);
    Types::Register<GameSceneAquarium>("GameSceneAquarium")
        .Op("ValidateInEditor", &GameSceneAquarium::ValidateInEditor);

    // mechanisms: the scene's input drivers, drag and click handlers, sensors, the attach system
    Types::Register<InputModuleV2>("InputModuleV2");
    Types::Register<ObjectsClicker>("ObjectsClicker");
    Types::Register<ObjectsDragger>("ObjectsDragger");
    Types::Register<ClickIgnoreCollider>("ClickIgnoreCollider");
    Types::Register<DragHandlerV2>("DragHandlerV2");
    Types::Register<ClickHandlerV2>("ClickHandlerV2");
    Types::Register<ClickHandler>("ClickHandler")
        .Op("HandleClick", &ClickHandler::HandleClick)
        .Op("AfterActionInvoke", &ClickHandler::AfterActionInvoke);
    Types::Register<ClickHandlerTrueFall>("ClickHandlerTrueFall")
        .Op("AfterActionInvoke", &ClickHandlerTrueFall::AfterActionInvoke);
    Types::Register<DragRotation>("DragRotation").Op("ValidateInEditor", &DragRotation::ValidateInEditor);
    Types::Register<DragLimiter>("DragLimiter");
    Types::Register<DragLimitedRopeLength>("DragLimitedRopeLength");
    Types::Register<DragLimiterLength>("DragLimiterLength").Op("SetDistance", &DragLimiterLength::SetDistance);
    Types::Register<DragLimiterOtherObjectDistance>("DragLimiterOtherObjectDistance");
    Types::Register<DragLimiterTriangle>("DragLimiterTriangle");
    Types::Register<Interaction>("Interaction")
        .Op("SetEnable", &Interaction::SetEnable)
        .Op("ValidateInEditor", &Interaction::ValidateInEditor);
    Types::Register<AttacherV2>("AttacherV2")
        .Op("DeAttach", &AttacherV2::DeAttach)
        .Op("CheckAttachPlaces", &AttacherV2::CheckAttachPlaces);
    Types::Register<AttachPlaceV2>("AttachPlaceV2").Op("DeAttachAll", &AttachPlaceV2::DeAttachAll);
    Types::Register<AttacherV2HighLight>("AttacherV2HighLight");
    Types::Register<AttachPlaceV2HighLighter>("AttachPlaceV2HighLighter");
    Types::Register<ObjectOutliner>("ObjectOutliner").Op("Show", &ObjectOutliner::Show);
    Types::Register<AttacherInitializer>("AttacherInitializer");
    Types::Register<AttacherToWormInitializer>("AttacherToWormInitializer");
    Types::Register<AttacherToRopeInitializer>("AttacherToRopeInitializer");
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
    Types::Register<PipeSegment>("PipeSegment")
        .Op("SetEnableSource", &PipeSegment::SetEnableSource)
        .Op("Refresh", &PipeSegment::Refresh)
        .Op("OnMoveSound", &PipeSegment::OnMoveSound)
        .Op("ValidateInEditor", &PipeSegment::ValidateInEditor);
    Types::Register<PipeLink>("PipeLink").Op("ValidateInEditor", &PipeLink::ValidateInEditor);
    Types::Register<PipeSystem>("PipeSystem")
        .Op("Refresh", &PipeSystem::Refresh)
        .Op("AddPipe", &PipeSystem::AddPipe)
        .Op("RemovePipe", &PipeSystem::RemovePipe)
        .Op("SpeedUpAll", &PipeSystem::SpeedUpAll)
        .Op("OnEndWorm", &PipeSystem::OnEndWorm)
        .Op("Clear", &PipeSystem::Clear);
    Types::Register<PipeSystem::PipeCustomBehaviour>("PipeSystem.PipeCustomBehaviour");
    Types::Register<PipeSystem::PipeIgnore>("PipeSystem.PipeIgnore");
    Types::Register<PipeSystemAttacher>("PipeSystemAttacher");
    Types::Register<PipeSystemPreventAttach>("PipeSystemPreventAttach");
    Types::Register<PipeWormBehaviour>("PipeWormBehaviour");
    Types::Register<PipeFishBehaviour>("PipeFishBehaviour");
    Types::Register<PipeMiteBehaviour>("PipeMiteBehaviour");
    Types::Register<PipeMiteBehaviour::DestroyOnDisable>("PipeMiteBehaviour.DestroyOnDisable");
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
    Types::Register<GameSceneCatcher>("GameSceneCatcher")
        .Op("EnableDrag", &GameSceneCatcher::EnableDrag)
        .Op("SetExtraMultiplyMovePower", &GameSceneCatcher::SetExtraMultiplyMovePower)
        .Op("ValidateInEditor", &GameSceneCatcher::ValidateInEditor);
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
    Types::Register<Executable>("Executable").Op("Execute", &Executable::Execute);
    Types::Register<ExecutableBool>("ExecutableBool").Op("Execute", &ExecutableBool::Execute);
    {
        // One "Execute" for both senders' operations: a bool list's binding passes its value
        // through, a plain list's binding fires the other two lists.
        engine::ComponentType& executor = Types::Register<Executor>("Executor").Op("Check", &Executor::Check);
        engine::Operations::Add(executor.Type, executor.IsInstance, "Execute",
                                [](engine::Component& c, const engine::OperationArgument& argument) {
                                    auto& sender = static_cast<Executor&>(c);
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
    Types::Register<SwitcherPhysic>("SwitcherPhysic")
        .Op("Activate", &SwitcherPhysic::Activate)
        .Op("Deactivate", &SwitcherPhysic::Deactivate);
    Types::Register<SwitcherView>("SwitcherView")
        .Op("Activate", &SwitcherView::Activate)
        .Op("Deactivate", &SwitcherView::Deactivate);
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
    Types::Register<Pin>("Pin");
    Types::Register<PinHard>("PinHard");
    Types::Register<TechnicalCollider>("TechnicalCollider");
    Types::Register<Fan>("Fan");
    Types::Register<ReflectColliderBox>("ReflectColliderBox").Op("SetEnable", &ReflectColliderBox::SetEnable);
    Types::Register<MaterialRecolorer>("MaterialRecolorer");
    Types::Register<MaterialSet>("MaterialSet");
    Types::Register<MovePath>("MovePath").Op("Complete", &MovePath::Complete);
    Types::Register<MoveTargetPosition>("MoveTargetPosition");
    Types::Register<Mover>("Mover").Op("Activate", &Mover::Activate).Op("Deactivate", &Mover::Deactivate);
    Types::Register<MoverActiveDeactivate>("MoverActiveDeactivate")
        .Op("SetState", &MoverActiveDeactivate::SetState)
        .Op("SetReversState", &MoverActiveDeactivate::SetReversState)
        .Op("SetLoop", &MoverActiveDeactivate::SetLoop)
        .Op("SetDelay", &MoverActiveDeactivate::SetDelay);
    Types::Register<MoveAtStart>("MoveAtStart").Op("LateMove", &MoveAtStart::LateMove);
    Types::Register<FallowTarget>("FallowTarget");
    Types::Register<Rotate>("Rotate");
    Types::Register<RotatorV2>("RotatorV2");
    Types::Register<RotatePhysVelocity>("RotatePhysVelocity");
    Types::Register<RotatorPhys>("RotatorPhys");
    Types::Register<RotateTarget>("RotateTarget");
    Types::Register<PulleySpeedLimiter>("PulleySpeedLimiter");
    Types::Register<LookAtMouse>("LookAtMouse").Op("Enable", &LookAtMouse::Enable);
    Types::Register<LookAtMousePhys>("LookAtMousePhys").Op("Enable", &LookAtMousePhys::Enable);
    Types::Register<LookAtTarget>("LookAtTarget")
        .Op("Enable", &LookAtTarget::Enable)
        .Op("SetRevert", &LookAtTarget::SetRevert);
    Types::Register<LookAtPosition>("LookAtPosition");
    Types::Register<RigidBodyLock>("RigidBodyLock");
    Types::Register<RigidBodyLockDirection>("RigidBodyLockDirection");
    Types::Register<RigidBodyPreventSleeping>("RigidBodyPreventSleeping");
    Types::Register<RigidBodyStartFreeze>("RigidBodyStartFreeze");
    Types::Register<SpriteRenderTextureMover>("SpriteRenderTextureMover");
    Types::Register<Gear>("Gear");
    Types::Register<GearManager>("GearManager");
    Types::Register<ManualGear>("ManualGear")
        .Op("ActivateRotation", &ManualGear::ActivateRotation)
        .Op("DeactivateRotation", &ManualGear::DeactivateRotation);
    Types::Register<MechanismsManager>("MechanismsManager");
    Types::Register<RackAndPinion>("RackAndPinion");
    Types::Register<RackAndPinionAttacherCatcherBehaviour>("RackAndPinionAttacherCatcherBehaviour");
    Types::Register<RackAndPinionResizer>("RackAndPinionResizer");
    Types::Register<GameSceneShelfMove>("GameSceneShelfMove").Op("SetKinematic", &GameSceneShelfMove::SetKinematic);
    Types::Register<GameSceneShelfRotate>("GameSceneShelfRotate")
        .Op("SetKinematic", &GameSceneShelfRotate::SetKinematic);
    Types::Register<LevelChestGoalController>("LevelChestGoalController");
    Types::Register<LevelCameraWinMovementController>("LevelCameraWinMovementController");
    Types::Register<LevelRainbowWinController>("LevelRainbowWinController");
    Types::Register<LevelEventsController>("LevelEventsController");
    Types::Register<RainbowController>("RainbowController").Op("Execute", &RainbowController::Execute);

    // meta, minigames
    Types::Register<WindowRoadMap>("WindowRoadMap");
    Types::Register<WindowHell>("WindowHell");
    Types::Register<WindowHeaven>("WindowHeaven");
    Types::Register<WindowJudgment>("WindowJudgment");
    Types::Register<SnakeLevelMaster>("SnakeLevelMaster");
    Types::Register<WindowDailyMiteHuntAvailable>("WindowDailyMiteHuntAvailable");
    Types::Register<WindowSnakeGameAvailable>("WindowSnakeGameAvailable");
    Types::Register<WindowSnakeGameRatingAvailable>("WindowSnakeGameRatingAvailable");

    // windows and widgets
    Types::Register<PulsingEffectObject>("PulsingEffectObject").Op("Click", &PulsingEffectObject::Click);
    Types::Register<TapTweenEffect>("TapTweenEffect");
    Types::Register<TweenerUi>("TweenerUi").Op("Activate", &TweenerUi::Activate);
    Types::Register<ClickTweenerPlayUi>("ClickTweenerPlayUi")
        .Op("Click", &ClickTweenerPlayUi::Click)
        .Op("ForceClick", &ClickTweenerPlayUi::ForceClick)
        .Op("SetDisable", &ClickTweenerPlayUi::SetDisable);
    engine::RecordTypes::Register<TweenerDataScaleChange, TweenerData>("TweenerDataScaleChange");
    engine::RecordTypes::Register<TweenerDataPositionChange, TweenerData>("TweenerDataPositionChange");
    Types::Register<FillBarSections>("FillBarSections");
    Types::Register<FillRectTransformUi>("FillRectTransformUi").Op("SetValue", &FillRectTransformUi::SetValue);
    Types::Register<CustomToggleUi>("CustomToggleUi");
    Types::Register<CustomInvertMaskUi>("CustomInvertMaskUi");
    Types::Register<CustomVerticalLayoutGroupReverseUi>("CustomVerticalLayoutGroupReverseUi")
        .Op("ForceSetLayout", &CustomVerticalLayoutGroupReverseUi::ForceSetLayout);
    Types::Register<SetTargetRectPositionUi>("SetTargetRectPositionUi");
    Types::Register<SetTargetRectSizeUi>("SetTargetRectSizeUi");
    Types::Register<AnimationText>("AnimationText")
        .Op("AnimateText", static_cast<void (AnimationText::*)()>(&AnimationText::AnimateText));
    Types::Register<LocalizeVoiceSyncToAnimationText>("LocalizeVoiceSyncToAnimationText")
        .Op("SyncTextToVoice", &LocalizeVoiceSyncToAnimationText::SyncTextToVoice);
    Types::Register<ClickAudioPlayUi>("ClickAudioPlayUi");
    Types::Register<ClickComingSoon>("ClickComingSoon");
    Types::Register<ClickHandlerUi>("ClickHandlerUi");
    Types::Register<AnimationPlay>("AnimationPlay");
    Types::Register<AnimationPlaySequence>("AnimationPlaySequence");
    Types::Register<AnimationRandomPlay>("AnimationRandomPlay");
    Types::Register<AnimationRandomPlayWithSound>("AnimationRandomPlayWithSound");
    Types::Register<AnimationRandomSpeed>("AnimationRandomSpeed");
    Types::Register<ParticleSystemRepeater>("ParticleSystemRepeater").Op("Repeat", &ParticleSystemRepeater::Repeat);
    Types::Register<Object3DCanvas>("Object3DCanvas")
        .Op("Init", &Object3DCanvas::Init)
        .Op("RefreshCanvas", &Object3DCanvas::RefreshCanvas);
    Types::Register<Object3DCanvasItem>("Object3DCanvasItem");
    Types::Register<Object3DCanvasItemFit>("Object3DCanvasItemFit");
    Types::Register<CurrencyPanel>("CurrencyPanel");
    Types::Register<CurrencyBar>("CurrencyBar");
    Types::Register<CurrencyPanelFlyText>("CurrencyPanelFlyText");
    Types::Register<WindowTutorialStepHellAssistant>("WindowTutorialStepHellAssistant")
        .Op("CompleteWelcome", &WindowTutorialStepHellAssistant::CompleteWelcome);
    Types::Register<WindowTutorialStepHeavenAssistant>("WindowTutorialStepHeavenAssistant")
        .Op("CompleteWelcome", &WindowTutorialStepHeavenAssistant::CompleteWelcome);
    Types::Register<WindowTutorialStepJudgementAssistant>("WindowTutorialStepJudgementAssistant")
        .Op("WelcomeComplete", &WindowTutorialStepJudgementAssistant::WelcomeComplete);
    Types::Register<WindowTutorialStepWantedAssistant>("WindowTutorialStepWantedAssistant");
    Types::Register<NotificationDot>("NotificationDot");
    Types::Register<NotificationDotExtended>("NotificationDotExtended");
    Types::Register<NotificationDotExtendedNumber>("NotificationDotExtendedNumber");
    Types::Register<NotificationDotHell>("NotificationDotHell");
    Types::Register<NotificationDotExtendedBooleanList>("NotificationDotExtendedBooleanList");
    Types::Register<NotificationDotExtendedBooleanListItem>("NotificationDotExtendedBooleanListItem")
        .Op("SetId", &NotificationDotExtendedBooleanListItem::SetId);
    Types::Register<WindowAds>("WindowAds");
    Types::Register<WindowRateUs>("WindowRateUs")
        .Op("Close", &WindowRateUs::Close)
        .Op("OnClickRateUs", &WindowRateUs::OnClickRateUs)
        .Op("OnClickContactUs", &WindowRateUs::OnClickContactUs);
    Types::Register<WindowRateUsStart>("WindowRateUsStart")
        .Op("Activate", &WindowRateUsStart::Activate)
        .Op("Deactivate", &WindowRateUsStart::Deactivate);
    Types::Register<WindowReward>("WindowReward").Op("OnClickClose", &WindowReward::OnClickClose);
    Types::Register<RewardPreviewItem>("RewardPreviewItem");
    Types::Register<PurchaseRewardPreviewItem>("PurchaseRewardPreviewItem")
        .Op("ShowShine", &PurchaseRewardPreviewItem::ShowShine)
        .Op("UnComplete", &PurchaseRewardPreviewItem::UnComplete);
    Types::Register<WindowShopReward>("WindowShopReward");
    Types::Register<WindowShopRewardItem>("WindowShopRewardItem");
    Types::Register<WindowYesNo>("WindowYesNo")
        .Op("ClickYes", &WindowYesNo::ClickYes)
        .Op("ClickNo", &WindowYesNo::ClickNo);
    Types::Register<WindowInform>("WindowInform");
    Types::Register<WindowComingSoon>("WindowComingSoon");
    Types::Register<WindowBannerResizer>("WindowBannerResizer");
    Types::Register<WindowSettings>("WindowSettings")
        .Op("OnClickHome", &WindowSettings::OnClickHome)
        .Op("OnClickRestart", &WindowSettings::OnClickRestart)
        .Op("OnClickLanguage", &WindowSettings::OnClickLanguage)
        .Op("OnClickMusic", &WindowSettings::OnClickMusic)
        .Op("OnClickSound", &WindowSettings::OnClickSound)
        .Op("OnClickVibro", &WindowSettings::OnClickVibro)
        .Op("OnClickUa", &WindowSettings::OnClickUa)
        .Op("OnClickPp", &WindowSettings::OnClickPp)
        .Op("OnClickNoAds", &WindowSettings::OnClickNoAds)
        .Op("Close", &WindowSettings::Close);
    Types::Register<WindowShopOfferGold>("WindowShopOfferGold")
        .Op("OnClickBuy", static_cast<void (WindowShopOfferGold::*)()>(&WindowShopOfferGold::OnClickBuy))
        .Op("Close", &WindowShopOfferGold::Close);
    Types::Register<WindowShopOfferExp>("WindowShopOfferExp")
        .Op("OnClickBuy", static_cast<void (WindowShopOfferExp::*)()>(&WindowShopOfferExp::OnClickBuy))
        .Op("Close", &WindowShopOfferExp::Close);
    Types::Register<WindowShopOfferFruitSkins>("WindowShopOfferFruitSkins")
        .Op("Close", &WindowShopOfferFruitSkins::Close);
    Types::Register<WindowNoAds>("WindowNoAds")
        .Op("OnClickBuy", &WindowNoAds::OnClickBuy)
        .Op("Close", &WindowNoAds::Close);
    Types::Register<WindowNoAdsSpecialOffer>("WindowNoAdsSpecialOffer")
        .Op("OnClick", &WindowNoAdsSpecialOffer::OnClick)
        .Op("Close", &WindowNoAdsSpecialOffer::Close);
    Types::Register<WindowNotEnoughsGold>("WindowNotEnoughsGold")
        .Op("OnClickShowVideo", &WindowNotEnoughsGold::OnClickShowVideo)
        .Op("OnClickShop", &WindowNotEnoughsGold::OnClickShop)
        .Op("Close", &WindowNotEnoughsGold::Close);
    Types::Register<WindowShop>("WindowShop")
        .Op("OnTab", &WindowShop::OnTab)
        .Op("OnClickClose", &WindowShop::OnClickClose)
        .Op("OpenGold", &WindowShop::OpenGold)
        .Op("OpenChests", &WindowShop::OpenChests);
    Types::Register<WindowShopItemGold>("WindowShopItemGold").Op("OnClick", &WindowShopItemGold::OnClick);
    Types::Register<WindowShopItemGems>("WindowShopItemGems")
        .Op("OnClick", &WindowShopItemGems::OnClick)
        .Op("Ads", &WindowShopItemGems::Ads);
    Types::Register<WindowShopItemExp>("WindowShopItemExp").Op("OnClick", &WindowShopItemExp::OnClick);
    Types::Register<WindowShopItemFruitSkin>("WindowShopItemFruitSkin")
        .Op("OnClick", &WindowShopItemFruitSkin::OnClick)
        .Op("OnClickAds", &WindowShopItemFruitSkin::OnClickAds)
        .Op("OnClickEquip", &WindowShopItemFruitSkin::OnClickEquip);
    Types::Register<WindowShopItemNoAds>("WindowShopItemNoAds").Op("OnClick", &WindowShopItemNoAds::OnClick);
    Types::Register<WindowShopItemChest>("WindowShopItemChest").Op("OnClick", &WindowShopItemChest::OnClick);
    Types::Register<WindowChestReward>("WindowChestReward")
        .Op("OnClickGet", &WindowChestReward::OnClickGet)
        .Op("OnClickGetAds", &WindowChestReward::OnClickGetAds)
        .Op("Close", &WindowChestReward::Close);
    Types::Register<WindowChestRewardItem>("WindowChestRewardItem")
        .Op("OnClickGet", &WindowChestRewardItem::OnClickGet)
        .Op("OnClickGetAds", &WindowChestRewardItem::OnClickGetAds);
    Types::Register<WindowChestRewardNotification>("WindowChestRewardNotification")
        .Op("OnClick", &WindowChestRewardNotification::OnClick);
    Types::Register<WindowChestRewardNotificationItem>("WindowChestRewardNotificationItem");
    Types::Register<WindowChestOpen>("WindowChestOpen").Op("Open", &WindowChestOpen::Open);
    Types::Register<WindowChestRewardOpen>("WindowChestRewardOpen").Op("Close", &WindowChestRewardOpen::Close);

    // services
    Types::Register<AnalyticsAppManager>("AnalyticsAppManager");
    Types::Register<AnalyticsEventService>("AnalyticsEventService");
    Types::Register<AnalyticsServiceAdapterUnique>("AnalyticsServiceAdapterUnique");
    Types::Register<AdsManager>("AdsManager");
    Types::Register<AdvertismentServiceAdapter>("AdvertismentServiceAdapter");
    Types::Register<MediationAds>("MediationAds");
    Types::Register<BannerHider>("BannerHider");
    Types::Register<DisconnectionAdRequester>("DisconnectionAdRequester");
    Types::Register<InternetChecker>("InternetChecker");
    Types::Register<OpenEventScript>("OpenEventScript");
    Types::Register<StoreReviewManager>("StoreReviewManager");

    // flame thrower and daily mite hunt
    Types::Register<GameSceneFlameThrower>("GameSceneFlameThrower")
        .Op("Burn", &GameSceneFlameThrower::Burn)
        .Op("BurnStop", &GameSceneFlameThrower::BurnStop);
    Types::Register<GameSceneFlameThrowerFireZone>("GameSceneFlameThrowerFireZone")
        .Op("Fire", &GameSceneFlameThrowerFireZone::Fire)
        .Op("FireStop", &GameSceneFlameThrowerFireZone::FireStop);
    Types::Register<GameSceneFlameThrowerBurner>("GameSceneFlameThrowerBurner");
    Types::Register<LevelDailyMiteHuntController>("LevelDailyMiteHuntController");
    Types::Register<LevelDailyMiteHuntContainerController>("LevelDailyMiteHuntContainerController");
    Types::Register<LevelDailyMiteHuntContainer>("LevelDailyMiteHuntContainer");
    Types::Register<LevelDailyMiteHuntGoalController>("LevelDailyMiteHuntGoalController");
    Types::Register<GameSceneUiEquipmentDailyMiteHunt>("GameSceneUiEquipmentDailyMiteHunt");
    Types::Register<GameSceneUiEquipmentDailyMiteHuntContainer>("GameSceneUiEquipmentDailyMiteHuntContainer")
        .Op("OnGetMite", &GameSceneUiEquipmentDailyMiteHuntContainer::OnGetMite);
    Types::Register<WindowDailyMiteHuntCompleted>("WindowDailyMiteHuntCompleted")
        .Op("OnClickPlay", &WindowDailyMiteHuntCompleted::OnClickPlay)
        .Op("OnClickAds", &WindowDailyMiteHuntCompleted::OnClickAds)
        .Op("OnClickClose", &WindowDailyMiteHuntCompleted::OnClickClose);

    // devtools
    Types::Register<DeveloperManager>("DeveloperManager");
    Types::Register<WindowShowcase>("WindowShowcase");

    RegisterNotificationRecords();
    WireBase();
}
