/*
 * Registers the arena's components with engine::ComponentTypes, pairing each C++ type with a
 * string name. A few types also expose methods by name through Op, bound as member pointers. The
 * two end-of-game windows are registered here too, beside the objects of the arena itself.
 */
#include "game/minigames/snake/RegisterSnakeTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/actors/worm/Worm.h"
#include "game/minigames/WindowSnakeLevelComplete.h"
#include "game/minigames/WindowSnakeRatingLevelComplete.h"
#include "game/minigames/snake/DeathZone.h"
#include "game/minigames/snake/DeathZoneCircle.h"
#include "game/minigames/snake/DeathZoneCircleView.h"
#include "game/minigames/snake/SnakeBlock.h"
#include "game/minigames/snake/SnakeBonus.h"
#include "game/minigames/snake/SnakeCamera.h"
#include "game/minigames/snake/SnakeCharacterAi.h"
#include "game/minigames/snake/SnakeCharacterPart.h"
#include "game/minigames/snake/SnakeCharacterPlayer.h"
#include "game/minigames/snake/SnakeCharacterSnake.h"
#include "game/minigames/snake/SnakeCharacterSnakeRender.h"
#include "game/minigames/snake/SnakeCoin.h"
#include "game/minigames/snake/SnakeComplication.h"
#include "game/minigames/snake/SnakeLevelMaster.h"
#include "game/minigames/snake/SnakePlayerBar.h"
#include "game/minigames/snake/SnakeUi.h"
#include "game/ui/widgets/AnimationPlayers.h"
#include "game/ui/widgets/CurrencyPanel.h"

// The compiler does not tie these strings to the class names: renaming a class leaves its string
// unchanged, and a misspelt one still builds. A new component needs both its header above and an
// entry here.
void RegisterSnakeTypes() {
    using Types = engine::ComponentTypes;
    // The member pointer is checked at build time, so removing ExitGame breaks this line, while
    // the string beside it is free text.
    Types::Register<SnakeLevelMaster>("SnakeLevelMaster").Op("ExitGame", &SnakeLevelMaster::ExitGame);
    Types::Register<SnakeCharacterSnake>("SnakeCharacterSnake");
    Types::Register<SnakeCharacterPart>("SnakeCharacterPart");
    Types::Register<SnakeCharacterAi>("SnakeCharacterAi");
    Types::Register<SnakeCharacterPlayer>("SnakeCharacterPlayer");
    Types::Register<SnakeComplication>("SnakeComplication");
    Types::Register<SnakeBonus>("SnakeBonus");
    Types::Register<SnakeCoin>("SnakeCoin");
    Types::Register<SnakeBlock>("SnakeBlock");
    // The base zone is a usable component in its own right, not just a parent: it is not abstract,
    // and its IsSafe is true everywhere.
    Types::Register<DeathZone>("DeathZone");
    Types::Register<DeathZoneCircle>("DeathZoneCircle");
    Types::Register<DeathZoneCircleView>("DeathZoneCircleView");
    Types::Register<SnakeCharacterSnakeRender>("SnakeCharacterSnakeRender");
    // No include above carries this type's name, so its declaration comes in through another
    // header; check this entry before dropping an include that looks unneeded.
    Types::Register<SnakeCharacterSnakeRenderMesh>("SnakeCharacterSnakeRenderMesh");
    Types::Register<SnakeCamera>("SnakeCamera");
    // The three operations are chained on this one registration, so they belong to SnakeUi alone.
    Types::Register<SnakeUi>("SnakeUi")
        .Op("OnClickSettings", &SnakeUi::OnClickSettings)
        .Op("OnClickHome", &SnakeUi::OnClickHome)
        .Op("StartGame", &SnakeUi::StartGame);
    Types::Register<SnakePlayerBar>("SnakePlayerBar");
    Types::Register<WindowSnakeLevelComplete>("WindowSnakeLevelComplete");
    Types::Register<WindowSnakeRatingLevelComplete>("WindowSnakeRatingLevelComplete");
}
