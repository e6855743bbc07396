/*
 * Makes the hell scene's components known to the engine by text name, together with the methods
 * that can be called by name. Each Register call ties one class to its name, and each Op chained
 * to it adds one method under the string given. Nothing is created here and no state is kept.
 */
#include "game/meta/hell/RegisterHellTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/hell/HellBuilding.h"
#include "game/meta/hell/HellBuildingArea.h"
#include "game/meta/hell/HellLevelMaster.h"
#include "game/meta/hell/PreviewBuilding.h"
#include "game/meta/hell/WindowHell.h"
#include "game/meta/hell/WindowHellBuilding.h"
#include "game/meta/hell/WindowHellBuildingOverview.h"
#include "game/meta/hell/WindowHellBuildingStarts.h"
#include "game/meta/hell/WindowHellCircleLevelUp.h"
#include "game/meta/hell/WindowHellHeavenLevelUp.h"
#include "game/meta/hell/WindowHellLevelUp.h"
#include "game/meta/hell/WindowHellShop.h"
#include "game/meta/hell/WindowHellShopItem.h"

// The strings stand apart from the C++ names: renaming a class or method leaves them as they are,
// and they must stay equal to the names used by whatever looks them up. A public method that is
// not listed, such as HellLevelMaster's ShowCircle, gets no name here.
void RegisterHellTypes() {
    using Types = engine::ComponentTypes;
    // The one name with a namespace, written with dots where C++ has `::`.
    Types::Register<Scenes::HellScene::HellBuilding>("Scenes.HellScene.HellBuilding");
    Types::Register<PreviewBuilding>("PreviewBuilding");
    Types::Register<HellBuildingArea>("HellBuildingArea");
    Types::Register<HellLevelMaster>("HellLevelMaster")
        .Op("InvokeLateSetGoldButterfly", &HellLevelMaster::InvokeLateSetGoldButterfly)
        .Op("CheckButterfly", &HellLevelMaster::CheckButterfly);
    Types::Register<WindowHell>("WindowHell")
        .Op("OnClickBuild", &WindowHell::OnClickBuild)
        .Op("OnClickNextCircle", &WindowHell::OnClickNextCircle)
        .Op("OnClickPrevCircle", &WindowHell::OnClickPrevCircle)
        .Op("OnClickNextCircleLockArrow", &WindowHell::OnClickNextCircleLockArrow)
        .Op("OnClickHome", &WindowHell::OnClickHome)
        .Op("OnClickPlay", &WindowHell::OnClickPlay);
    Types::Register<WindowHellBuildingOverview>("WindowHellBuildingOverview")
        .Op("OnClickBuild", &WindowHellBuildingOverview::OnClickBuild)
        .Op("OnClickBuilding", &WindowHellBuildingOverview::OnClickBuilding)
        .Op("OnClickBubble", &WindowHellBuildingOverview::OnClickBubble)
        .Op("OnClickOpen", &WindowHellBuildingOverview::OnClickOpen)
        .Op("OnClickSkipBuild", &WindowHellBuildingOverview::OnClickSkipBuild);
    // This type and the next have no Op: they are known by name but offer no method under one.
    Types::Register<WindowHellBuildingStarts>("WindowHellBuildingStarts");
    Types::Register<WindowHellShopStars>("WindowHellShopStars");
    Types::Register<WindowHellBuilding>("WindowHellBuilding")
        .Op("Close", &WindowHellBuilding::Close)
        .Op("OnClickSpeedUp", &WindowHellBuilding::OnClickSpeedUp);
    Types::Register<WindowHellShopItem>("WindowHellShopItem").Op("OnClick", &WindowHellShopItem::OnClick);
    Types::Register<WindowHellShop>("WindowHellShop").Op("Close", &WindowHellShop::Close);
    // DelayToClose is registered for this window only; the two level-up windows below share Close,
    // OnClickHell and LatePlay with it.
    Types::Register<WindowHellLevelUp>("WindowHellLevelUp")
        .Op("Close", &WindowHellLevelUp::Close)
        .Op("OnClickHell", &WindowHellLevelUp::OnClickHell)
        .Op("LatePlay", &WindowHellLevelUp::LatePlay)
        .Op("DelayToClose", &WindowHellLevelUp::DelayToClose);
    Types::Register<WindowHellHeavenLevelUp>("WindowHellHeavenLevelUp")
        .Op("Close", &WindowHellHeavenLevelUp::Close)
        .Op("OnClickHell", &WindowHellHeavenLevelUp::OnClickHell)
        .Op("OnClickHeaven", &WindowHellHeavenLevelUp::OnClickHeaven)
        .Op("LatePlay", &WindowHellHeavenLevelUp::LatePlay);
    Types::Register<WindowHellCircleLevelUp>("WindowHellCircleLevelUp")
        .Op("Close", &WindowHellCircleLevelUp::Close)
        .Op("OnClickHell", &WindowHellCircleLevelUp::OnClickHell)
        .Op("LatePlay", &WindowHellCircleLevelUp::LatePlay);
}
