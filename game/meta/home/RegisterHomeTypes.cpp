/*
 * Ties the home component classes to text names, and some of their methods to operation names, so
 * that they can be found by string at run time.
 */
#include "game/meta/home/RegisterHomeTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/home/HomeAdsOffer.h"
#include "game/meta/home/HomeChest.h"
#include "game/meta/home/HomeFruit.h"
#include "game/meta/home/HomeLevelMaster.h"
#include "game/meta/home/HomeScreen.h"
#include "game/meta/home/HomeSnake.h"
#include "game/meta/home/HomeWorm.h"
#include "game/meta/home/WindowHome.h"

// The compiler checks the classes and method pointers but not the text beside them. A misspelt
// name still builds, and renaming a class or method in C++ leaves its string as it was.
void RegisterHomeTypes() {
    using Types = engine::ComponentTypes;
    Types::Register<HomeLevelMaster>("HomeLevelMaster");
    // The Op calls chain onto this one registration, so a new button handler belongs before the
    // closing semicolon.
    Types::Register<WindowHome>("WindowHome")
        .Op("OnClickPlay", &WindowHome::OnClickPlay)
        .Op("OnClickMap", &WindowHome::OnClickMap)
        .Op("OnClickHeaven", &WindowHome::OnClickHeaven)
        .Op("OnClickHell", &WindowHome::OnClickHell)
        .Op("OnClickMinigames", &WindowHome::OnClickMinigames)
        .Op("OnClickGames", &WindowHome::OnClickGames)
        .Op("OnClickShop", &WindowHome::OnClickShop)
        .Op("OnClickChest", &WindowHome::OnClickChest)
        .Op("OnClickDaily", &WindowHome::OnClickDaily)
        .Op("OnClickSettings", &WindowHome::OnClickSettings)
        .Op("OnClickSnakeLevel", &WindowHome::OnClickSnakeLevel);
    Types::Register<HomeScreen>("HomeScreen");
    Types::Register<HomeFruit>("HomeFruit");
    Types::Register<HomeWorm>("HomeWorm");
    Types::Register<HomeChest>("HomeChest")
        .Op("OnClickBack", &HomeChest::OnClickBack)
        .Op("OnClickGet", &HomeChest::OnClickGet)
        .Op("OnClickAds", &HomeChest::OnClickAds);
    Types::Register<HomeSnake>("HomeSnake");
    Types::Register<HomeAdsOffer>("HomeAdsOffer").Op("Buy", &HomeAdsOffer::Buy);
}
