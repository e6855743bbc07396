/*
 * Makes the mini-game components known to the engine's type registry under string names, and binds
 * the operations that can be called on them by name. Two templates cover windows that share the
 * same set of operations; the others are listed one by one. Names are plain strings, so the
 * compiler checks the method pointers but not the spelling of a name, and a renamed method keeps
 * its old operation name until the string is changed too.
 */
#include "game/minigames/RegisterMinigamesTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/minigames/ItemInSnakeRatinglist.h"
#include "game/minigames/MinigamePreview.h"
#include "game/minigames/PlayMinigamesController.h"
#include "game/minigames/SnakeGameAttempts.h"
#include "game/minigames/SnakeLeagueSystem.h"
#include "game/minigames/SnakeRating.h"
#include "game/minigames/SnakeRatingLevelMaster.h"
#include "game/minigames/WindowDailyMiteHuntAvailable.h"
#include "game/minigames/WindowDailyMiteHuntCompleted.h"
#include "game/minigames/WindowDailyMiteHuntStart.h"
#include "game/minigames/WindowLeagueEndSeason.h"
#include "game/minigames/WindowMinigames.h"
#include "game/minigames/WindowSnakeGameAvailable.h"
#include "game/minigames/WindowSnakeGameRatingAvailable.h"
#include "game/minigames/WindowSnakeLevelComplete.h"
#include "game/minigames/WindowSnakeLevelStart.h"
#include "game/minigames/WindowSnakeRating.h"
#include "game/minigames/WindowSnakeRatingLevelComplete.h"
#include "game/minigames/snake/RegisterSnakeTypes.h"

namespace {
// For windows with exactly these two operations; a type lacking Close or OnClickPlay fails to
// compile.
template <class T>
void RegisterAvailable(const char* name) {
    engine::ComponentTypes::Register<T>(name).Op("Close", &T::Close).Op("OnClickPlay", &T::OnClickPlay);
}
// Same idea for start windows, which add OnClickAds for the advertisement button.
template <class T>
void RegisterStart(const char* name) {
    engine::ComponentTypes::Register<T>(name)
        .Op("OnClickPlay", &T::OnClickPlay)
        .Op("OnClickAds", &T::OnClickAds)
        .Op("Close", &T::Close);
}
}  // namespace

void RegisterMinigamesTypes() {
    using Types = engine::ComponentTypes;

    // The snake game's own types have a separate registration, run from here so that one call
    // covers both groups.
    RegisterSnakeTypes();
    RegisterAvailable<WindowDailyMiteHuntAvailable>("WindowDailyMiteHuntAvailable");
    RegisterAvailable<WindowSnakeGameAvailable>("WindowSnakeGameAvailable");
    RegisterAvailable<WindowSnakeGameRatingAvailable>("WindowSnakeGameRatingAvailable");
    RegisterStart<WindowSnakeLevelStart>("WindowSnakeLevelStart");
    RegisterStart<WindowDailyMiteHuntStart>("WindowDailyMiteHuntStart");
    // Cannot use RegisterStart(): its closing operation is named OnClickClose, not Close.
    Types::Register<WindowDailyMiteHuntCompleted>("WindowDailyMiteHuntCompleted")
        .Op("OnClickPlay", &WindowDailyMiteHuntCompleted::OnClickPlay)
        .Op("OnClickAds", &WindowDailyMiteHuntCompleted::OnClickAds)
        .Op("OnClickClose", &WindowDailyMiteHuntCompleted::OnClickClose);
    // The three entry operations have the same names as those of PlayMinigamesController below,
    // but are bound to this window's own methods, so a change to one class does not reach the
    // other.
    Types::Register<WindowMinigames>("WindowMinigames")
        .Op("OnClickSnakeMinigame", &WindowMinigames::OnClickSnakeMinigame)
        .Op("OnClickSnakeRatingMinigame", &WindowMinigames::OnClickSnakeRatingMinigame)
        .Op("OnClickDailyMinigame", &WindowMinigames::OnClickDailyMinigame)
        .Op("LeftButtonClick", &WindowMinigames::LeftButtonClick)
        .Op("RightButtonClick", &WindowMinigames::RightButtonClick)
        .Op("OnClickClose", &WindowMinigames::OnClickClose);
    // Only the concrete tiles are registered. MinigamePreview and MinigamePreviewTimer leave
    // Threshold() pure virtual and cannot be created. The tiles bind no operations, since they are
    // driven by their lifecycle methods and the seconds event.
    Types::Register<MinigamePreviewSnake>("MinigamePreviewSnake");
    Types::Register<MinigamePreviewMites>("MinigamePreviewMites");
    Types::Register<MinigamePreviewSnakeRating>("MinigamePreviewSnakeRating");
    Types::Register<PlayMinigamesController>("PlayMinigamesController")
        .Op("OnClickSnakeMinigame", &PlayMinigamesController::OnClickSnakeMinigame)
        .Op("OnClickSnakeRatingMinigame", &PlayMinigamesController::OnClickSnakeRatingMinigame)
        .Op("OnClickDailyMinigame", &PlayMinigamesController::OnClickDailyMinigame);
    // Two separate advertisement operations here, so each button needs its own name.
    Types::Register<WindowSnakeLevelComplete>("WindowSnakeLevelComplete")
        .Op("OnClickPlay", &WindowSnakeLevelComplete::OnClickPlay)
        .Op("OnClickAddAttemptsAds", &WindowSnakeLevelComplete::OnClickAddAttemptsAds)
        .Op("OnClickMultipliyAds", &WindowSnakeLevelComplete::OnClickMultipliyAds)
        .Op("OnClickClose", &WindowSnakeLevelComplete::OnClickClose);
    Types::Register<WindowSnakeRatingLevelComplete>("WindowSnakeRatingLevelComplete")
        .Op("OnClickContinue", &WindowSnakeRatingLevelComplete::OnClickContinue)
        .Op("OnClickClose", &WindowSnakeRatingLevelComplete::OnClickClose);
    // No operations for this and the next three types: nothing on them is called by name through
    // this table. The attempts view, for one, updates itself from the seconds event, and a rating
    // row is filled through SetData().
    Types::Register<SnakeGameAttempts>("SnakeGameAttempts");
    Types::Register<ItemInSnakeRatinglist>("ItemInSnakeRatinglist");
    Types::Register<SnakeRating>("SnakeRating");
    Types::Register<SnakeLeagueSystem>("SnakeLeagueSystem");
    // Play and AdsPlay lack the OnClick prefix used elsewhere; the bound names follow the methods
    // as they are.
    Types::Register<WindowSnakeRating>("WindowSnakeRating")
        .Op("Play", &WindowSnakeRating::Play)
        .Op("AdsPlay", &WindowSnakeRating::AdsPlay)
        .Op("OnClickClose", &WindowSnakeRating::OnClickClose);
    Types::Register<WindowLeagueEndSeason>("WindowLeagueEndSeason")
        .Op("OnClickClose", &WindowLeagueEndSeason::OnClickClose);
    Types::Register<SnakeRatingLevelMaster>("SnakeRatingLevelMaster");
}
