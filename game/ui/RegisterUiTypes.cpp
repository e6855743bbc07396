/*
 * Fills two type registries with the game's interface classes, keyed by text. ComponentTypes takes
 * the windows, widgets and tutorial assistants, each with the methods that are bound by name;
 * RecordTypes takes data classes together with the base they are read as. A class without a line
 * here compiles as usual but gets no entry from this code. Taking the address of a method needs
 * the complete class, so a new registration also needs its header in the include list.
 */
#include "game/ui/RegisterUiTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "engine/serial/RecordTypes.h"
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
#include "game/ui/widgets/Notification.h"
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
#include "game/ui/widgets/TweenerData.h"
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

namespace {

// The badges of the "notifications" document by their saved "$type" names, which must never
// change, or older documents stop reading.
void RegisterNotificationRecords() {
    using engine::RecordTypes;
    // The second template argument is the base, so each of these classes can stand where a
    // document holds a Notification. The text is independent of the C++ name: the "Notifications."
    // prefix exists in the stored name only, while the classes used here are global.
    RecordTypes::Register<NotificationBoolean, Notification>("Notifications.NotificationBoolean, Pelgrin");
    RecordTypes::Register<NotificationBooleanDaily, Notification>("Notifications.NotificationBooleanDaily, Pelgrin");
    RecordTypes::Register<NotificationBooleanHell, Notification>("Notifications.NotificationBooleanHell, Pelgrin");
    RecordTypes::Register<NotificationBooleanShop, Notification>("Notifications.NotificationBooleanShop, Pelgrin");
    RecordTypes::Register<NotificationNumber, Notification>("Notifications.NotificationNumber, Pelgrin");
    // The three list badges are stored without the "Notifications." prefix. Adding it to match the
    // lines above would produce a different key, and saved lists would no longer find their type.
    RecordTypes::Register<NotificationBooleanList, Notification>("NotificationBooleanList, Pelgrin");
    RecordTypes::Register<NotificationBooleanListHeaven, Notification>("NotificationBooleanListHeaven, Pelgrin");
    RecordTypes::Register<NotificationBooleanListHell, Notification>("NotificationBooleanListHell, Pelgrin");
}

}  // namespace

// One explicit call does all the work, so the types become known at a definite moment and not
// during static initialisation. Each Register opens an entry and each chained Op adds a method to
// that same entry, which is why one operation name, such as "Close", can occur on many types.
// There is no guard against a second call, so the caller has to keep to one.
void RegisterUiTypes() {
    using Types = engine::ComponentTypes;

    // This is the global widget class, distinct from the Notifications::NotificationController
    // that the publisher SDK starts its reminders with. It is registered without operations, so
    // none of its methods is bound by name here.
    Types::Register<NotificationController>("NotificationController");
    // Text and pointer are separate: after a rename of the C++ method only the pointer has to
    // follow, while a change of the text changes the name that users of the registry must ask for.
    // The method must also stay accessible from this free function, or the build breaks here.
    Types::Register<PulsingEffectObject>("PulsingEffectObject").Op("Click", &PulsingEffectObject::Click);
    Types::Register<TapTweenEffect>("TapTweenEffect");
    Types::Register<TweenerUi>("TweenerUi").Op("Activate", &TweenerUi::Activate);
    // Click and ForceClick are bound as two operations, so the choice between them is made by name
    // and not by an argument.
    Types::Register<ClickTweenerPlayUi>("ClickTweenerPlayUi")
        .Op("Click", &ClickTweenerPlayUi::Click)
        .Op("ForceClick", &ClickTweenerPlayUi::ForceClick)
        .Op("SetDisable", &ClickTweenerPlayUi::SetDisable);
    // The two tween descriptions are records, not components, so they go to the other registry
    // under their base TweenerData. The alias Types covers ComponentTypes only, hence the full
    // name. Their keys are the bare class names, unlike the badge records, whose keys carry a
    // suffix after a comma.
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
    // The cast selects the form of AnimateText without arguments. For an overloaded name, the bare
    // address stands for several functions at once and Op could not deduce which one is meant; the
    // cast must stay even if it looks redundant.
    Types::Register<AnimationText>("AnimationText")
        .Op("AnimateText", static_cast<void (AnimationText::*)()>(&AnimationText::AnimateText));
    Types::Register<LocalizeVoiceSyncToAnimationText>("LocalizeVoiceSyncToAnimationText")
        .Op("SyncTextToVoice", &LocalizeVoiceSyncToAnimationText::SyncTextToVoice);
    Types::Register<ClickAudioPlayUi>("ClickAudioPlayUi");
    Types::Register<ClickComingSoon>("ClickComingSoon");
    Types::Register<ClickHandlerUi>("ClickHandlerUi");
    // The player classes below have no include under their own names, so look for them by header
    // group, starting from AnimationPlayers.h, and not by class name.
    Types::Register<AnimationPlay>("AnimationPlay");
    Types::Register<AnimationPlaySequence>("AnimationPlaySequence");
    Types::Register<AnimationRandomPlay>("AnimationRandomPlay");
    Types::Register<AnimationRandomPlayWithSound>("AnimationRandomPlayWithSound");
    Types::Register<AnimationRandomSpeed>("AnimationRandomSpeed");
    Types::Register<ParticleSystemRepeater>("ParticleSystemRepeater").Op("Repeat", &ParticleSystemRepeater::Repeat);
    Types::Register<Object3DCanvas>("Object3DCanvas")
        .Op("Init", &Object3DCanvas::Init)
        .Op("RefreshCanvas", &Object3DCanvas::RefreshCanvas);
    // The canvas items need entries of their own: registering Object3DCanvas does not bring them
    // in, and its Init and RefreshCanvas are not bound for them.
    Types::Register<Object3DCanvasItem>("Object3DCanvasItem");
    Types::Register<Object3DCanvasItemFit>("Object3DCanvasItemFit");
    Types::Register<CurrencyPanel>("CurrencyPanel");
    Types::Register<CurrencyBar>("CurrencyBar");
    Types::Register<CurrencyPanelFlyText>("CurrencyPanelFlyText");
    Types::Register<WindowTutorialStepHellAssistant>("WindowTutorialStepHellAssistant")
        .Op("CompleteWelcome", &WindowTutorialStepHellAssistant::CompleteWelcome);
    // The bubble number is part of the operation's name and not an argument, so each bubble has
    // its own method and its own line. A sixth bubble would need both a new method and a new Op.
    Types::Register<WindowTutorialStepHeavenAssistant>("WindowTutorialStepHeavenAssistant")
        .Op("CompleteWelcome", &WindowTutorialStepHeavenAssistant::CompleteWelcome)
        .Op("OnClickBubble1", &WindowTutorialStepHeavenAssistant::OnClickBubble1)
        .Op("OnClickBubble2", &WindowTutorialStepHeavenAssistant::OnClickBubble2)
        .Op("OnClickBubble3", &WindowTutorialStepHeavenAssistant::OnClickBubble3)
        .Op("OnClickBubble4", &WindowTutorialStepHeavenAssistant::OnClickBubble4)
        .Op("OnClickBubble5", &WindowTutorialStepHeavenAssistant::OnClickBubble5);
    // The names differ from those of the other assistants: here it is "WelcomeComplete", where the
    // hell and heaven assistants have "CompleteWelcome". "OnClickContunue" is likewise the exact
    // key, so a user of the registry must give it letter for letter.
    Types::Register<WindowTutorialStepJudgementAssistant>("WindowTutorialStepJudgementAssistant")
        .Op("WelcomeComplete", &WindowTutorialStepJudgementAssistant::WelcomeComplete)
        .Op("OnClickContunue", &WindowTutorialStepJudgementAssistant::OnClickContunue)
        .Op("OnClickBubble2", &WindowTutorialStepJudgementAssistant::OnClickBubble2)
        .Op("OnClickBubble3", &WindowTutorialStepJudgementAssistant::OnClickBubble3);
    // Only the first bubble is bound for this assistant.
    Types::Register<WindowTutorialStepWantedAssistant>("WindowTutorialStepWantedAssistant")
        .Op("OnClickBubble1", &WindowTutorialStepWantedAssistant::OnClickBubble1);
    // The dot classes are registered one by one, whatever they inherit from each other, because an
    // entry is made for exactly the type named in the template argument.
    Types::Register<NotificationDot>("NotificationDot");
    Types::Register<NotificationDotExtended>("NotificationDotExtended");
    Types::Register<NotificationDotExtendedNumber>("NotificationDotExtendedNumber");
    Types::Register<NotificationDotHell>("NotificationDotHell");
    Types::Register<NotificationDotExtendedBooleanList>("NotificationDotExtendedBooleanList");
    // Of the dot classes, this list item alone has an operation, so its id can be set by name.
    Types::Register<NotificationDotExtendedBooleanListItem>("NotificationDotExtendedBooleanListItem")
        .Op("SetId", &NotificationDotExtendedBooleanListItem::SetId);
    Types::Register<WindowAds>("WindowAds");
    Types::Register<WindowRateUs>("WindowRateUs")
        .Op("Close", &WindowRateUs::Close)
        .Op("OnClickRateUs", &WindowRateUs::OnClickRateUs)
        .Op("OnClickContactUs", &WindowRateUs::OnClickContactUs);
    // This window is bound with an Activate and Deactivate pair, where WindowRateUs above has
    // "Close"; the two are not interchangeable by name.
    Types::Register<WindowRateUsStart>("WindowRateUsStart")
        .Op("Activate", &WindowRateUsStart::Activate)
        .Op("Deactivate", &WindowRateUsStart::Deactivate);
    // The closing operation is "OnClickClose" here, not "Close" as on many other windows. Asking
    // this type for "Close" finds nothing that was bound here.
    Types::Register<WindowReward>("WindowReward").Op("OnClickClose", &WindowReward::OnClickClose);
    Types::Register<RewardPreviewItem>("RewardPreviewItem");
    // Both operations belong to the purchase item alone; the plain RewardPreviewItem above is
    // registered without them.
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
    // The longest list of operations: nine clicks and Close. Each text repeats its method's name
    // exactly, so a new button needs a method in the class and a line here with the same name. The
    // order of the lines does not affect which method a name is bound to.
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
    // As with AnimateText, the cast picks the OnClickBuy that takes no arguments and returns
    // nothing. The experience offer below does the same with its own class in the cast; a copied
    // line must change the class in both places.
    Types::Register<WindowShopOfferGold>("WindowShopOfferGold")
        .Op("OnClickBuy", static_cast<void (WindowShopOfferGold::*)()>(&WindowShopOfferGold::OnClickBuy))
        .Op("Close", &WindowShopOfferGold::Close);
    Types::Register<WindowShopOfferExp>("WindowShopOfferExp")
        .Op("OnClickBuy", static_cast<void (WindowShopOfferExp::*)()>(&WindowShopOfferExp::OnClickBuy))
        .Op("Close", &WindowShopOfferExp::Close);
    // Unlike the gold and experience offers, this one binds no "OnClickBuy", so only closing is
    // reachable by name.
    Types::Register<WindowShopOfferFruitSkins>("WindowShopOfferFruitSkins")
        .Op("Close", &WindowShopOfferFruitSkins::Close);
    Types::Register<WindowNoAds>("WindowNoAds")
        .Op("OnClickBuy", &WindowNoAds::OnClickBuy)
        .Op("Close", &WindowNoAds::Close);
    // The special offer uses "OnClick" where WindowNoAds uses "OnClickBuy", so scene data for one
    // window does not fit the other unchanged.
    Types::Register<WindowNoAdsSpecialOffer>("WindowNoAdsSpecialOffer")
        .Op("OnClick", &WindowNoAdsSpecialOffer::OnClick)
        .Op("Close", &WindowNoAdsSpecialOffer::Close);
    Types::Register<WindowNotEnoughsGold>("WindowNotEnoughsGold")
        .Op("OnClickShowVideo", &WindowNotEnoughsGold::OnClickShowVideo)
        .Op("OnClickShop", &WindowNotEnoughsGold::OnClickShop)
        .Op("Close", &WindowNotEnoughsGold::Close);
    // Besides tabs and closing, the shop has two direct openings, "OpenGold" and "OpenChests". As
    // on WindowReward, the closing operation is called "OnClickClose".
    Types::Register<WindowShop>("WindowShop")
        .Op("OnTab", &WindowShop::OnTab)
        .Op("OnClickClose", &WindowShop::OnClickClose)
        .Op("OpenGold", &WindowShop::OpenGold)
        .Op("OpenChests", &WindowShop::OpenChests);
    Types::Register<WindowShopItemGold>("WindowShopItemGold").Op("OnClick", &WindowShopItemGold::OnClick);
    // The shop items share the name "OnClick", but the second operation varies: "Ads" here and
    // "OnClickAds" on the fruit skin. Each is looked up on its own type, so the difference has to
    // be kept.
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
    // The window and the item registered after it both bind "OnClickGet" and "OnClickGetAds". They
    // are separate methods of separate classes, and only the window has "Close".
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
    // Two types with similar names and opposite operations: WindowChestOpen binds only "Open",
    // WindowChestRewardOpen only "Close".
    Types::Register<WindowChestOpen>("WindowChestOpen").Op("Open", &WindowChestOpen::Open);
    Types::Register<WindowChestRewardOpen>("WindowChestRewardOpen").Op("Close", &WindowChestRewardOpen::Close);
    // The badge records are part of the same call, so both registries are filled once it returns.
    // A "notifications" document has to be read after that point, as its "$type" names have no
    // entry from here before it.
    RegisterNotificationRecords();
}
