/*
 * Ties component classes of the heaven scene, and one hell window, to text names in
 * engine::ComponentTypes, and ties some of their methods to text names as well. A Register call
 * opens the entry for one class, and the Op calls chained onto it add callable names to that same
 * entry. No statement uses the result of another, and no component is created here; only types and
 * member pointers are handed over.
 */
#include "game/meta/heaven/RegisterHeavenTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/heaven/HeavenBuilding.h"
#include "game/meta/heaven/HeavenBuildingArea.h"
#include "game/meta/heaven/HeavenButterflySpriteImage.h"
#include "game/meta/heaven/HeavenButterflySpriteRender.h"
#include "game/meta/heaven/HeavenLevelMaster.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/meta/heaven/WindowHeavenBuilding.h"
#include "game/meta/heaven/WindowHeavenBuildingOverview.h"
#include "game/meta/heaven/WindowHeavenCircleLevelUp.h"
#include "game/meta/heaven/WindowHeavenCollection.h"
#include "game/meta/heaven/WindowHeavenCollectionItem.h"
#include "game/meta/heaven/WindowHeavenCollectionNew.h"
#include "game/meta/heaven/WindowHeavenCollectionShow.h"
#include "game/meta/heaven/WindowHeavenLevelUp.h"
#include "game/meta/heaven/WindowHeavenShop.h"
#include "game/meta/heaven/WindowHeavenShopItem.h"
#include "game/meta/heaven/WindowHellCollectionNew.h"

// An Op belongs to the Register call it is chained to, so a semicolon put in the middle of a chain
// would cut the methods after it off from their type. A new window needs its include above as
// well, because the template and the member pointers need the full class.
void RegisterHeavenTypes() {
    using Types = engine::ComponentTypes;
    // The strings are independent of the C++ identifiers: renaming Catch in the class changes the
    // pointer but not the text, so whatever looks the operation up by text keeps working only
    // while the string stays as it is.
    Types::Register<HeavenButterflySpriteRender>("HeavenButterflySpriteRender")
        .Op("Catch", &HeavenButterflySpriteRender::Catch)
        .Op("Release", &HeavenButterflySpriteRender::Release)
        .Op("FlyStart", &HeavenButterflySpriteRender::FlyStart);
    Types::Register<HeavenButterflySpriteImage>("HeavenButterflySpriteImage");
    // The registered name spells the namespaces with dots where C++ has "::". It is plain text, so
    // moving the class to another namespace would not alter it.
    Types::Register<Scenes::HeavenScene::HeavenBuilding>("Scenes.HeavenScene.HeavenBuilding");
    Types::Register<HeavenBuildingArea>("HeavenBuildingArea");
    Types::Register<HeavenLevelMaster>("HeavenLevelMaster");
    // Only the click methods get a name. Init, which needs a HeavenLevelMaster, is left to C++
    // callers.
    Types::Register<WindowHeaven>("WindowHeaven")
        .Op("OnClickPlay", &WindowHeaven::OnClickPlay)
        .Op("OnClickHome", &WindowHeaven::OnClickHome)
        .Op("OnClickCollection", &WindowHeaven::OnClickCollection)
        .Op("OnClickBuild", &WindowHeaven::OnClickBuild)
        .Op("OnClickNextCircle", &WindowHeaven::OnClickNextCircle)
        .Op("OnClickNextCircleLockArrow", &WindowHeaven::OnClickNextCircleLockArrow)
        .Op("OnClickPrevCircle", &WindowHeaven::OnClickPrevCircle);
    Types::Register<WindowHeavenBuildingOverview>("WindowHeavenBuildingOverview")
        .Op("OnClickBubble", &WindowHeavenBuildingOverview::OnClickBubble);
    Types::Register<WindowHeavenShop>("WindowHeavenShop").Op("Close", &WindowHeavenShop::Close);
    Types::Register<WindowHeavenShopItem>("WindowHeavenShopItem")
        .Op("OnClickBuy", &WindowHeavenShopItem::OnClickBuy)
        .Op("OnClickAds", &WindowHeavenShopItem::OnClickAds)
        .Op("OnClickEquip", &WindowHeavenShopItem::OnClickEquip);
    Types::Register<WindowHeavenBuilding>("WindowHeavenBuilding")
        .Op("Close", &WindowHeavenBuilding::Close)
        .Op("OnClickSpeedUp", &WindowHeavenBuilding::OnClickSpeedUp);
    Types::Register<WindowHeavenCollectionItem>("WindowHeavenCollectionItem")
        .Op("OnClick", &WindowHeavenCollectionItem::OnClick);
    Types::Register<WindowHeavenCollection>("WindowHeavenCollection").Op("Close", &WindowHeavenCollection::Close);
    Types::Register<WindowHeavenCollectionNew>("WindowHeavenCollectionNew")
        .Op("OnClickNext", &WindowHeavenCollectionNew::OnClickNext)
        .Op("OnClickSkip", &WindowHeavenCollectionNew::OnClickSkip)
        .Op("LateInvoke", &WindowHeavenCollectionNew::LateInvoke);
    Types::Register<WindowHeavenCollectionShow>("WindowHeavenCollectionShow")
        .Op("Close", &WindowHeavenCollectionShow::Close);
    // LateInvoke is also an op of WindowHeavenCollectionNew; the two do not mix, since each is
    // added to its own type's entry.
    Types::Register<WindowHellCollectionNew>("WindowHellCollectionNew")
        .Op("OnClickOk", &WindowHellCollectionNew::OnClickOk)
        .Op("LateInvoke", &WindowHellCollectionNew::LateInvoke);
    Types::Register<WindowHeavenLevelUp>("WindowHeavenLevelUp")
        .Op("Close", &WindowHeavenLevelUp::Close)
        .Op("OnClickHeaven", &WindowHeavenLevelUp::OnClickHeaven)
        .Op("LatePlay", &WindowHeavenLevelUp::LatePlay)
        .Op("DelayToClose", &WindowHeavenLevelUp::DelayToClose);
    Types::Register<WindowHeavenCircleLevelUp>("WindowHeavenCircleLevelUp")
        .Op("Close", &WindowHeavenCircleLevelUp::Close)
        .Op("OnClickHeaven", &WindowHeavenCircleLevelUp::OnClickHeaven)
        .Op("LatePlay", &WindowHeavenCircleLevelUp::LatePlay);
}
