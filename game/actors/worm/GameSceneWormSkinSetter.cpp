/*
 * Applies the skin after a 0.4 second wait, reading the worm reference again in case it is gone.
 */
#include "game/actors/worm/GameSceneWormSkinSetter.h"

#include "game/actors/worm/GameSceneWorm.h"

void GameSceneWormSkinSetter::Awake() {
    if (!_worm.Get()) _worm = GetGameObject().GetComponent<GameSceneWorm>();
}

engine::Routine GameSceneWormSkinSetter::SetLater() {
    co_await engine::WaitForSeconds(0.4f);
    if (GameSceneWorm* worm = _worm.Get()) worm->SetSkin(_skinId);
}
