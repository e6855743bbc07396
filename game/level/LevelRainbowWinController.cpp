/*
 * Builds the rainbow on awake and keeps it inactive, so completing the level only has to switch it
 * on.
 */
#include "game/level/LevelRainbowWinController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/math/Quaternion.h"

void LevelRainbowWinController::OnAwake() {
    // An unset or missing prefab leaves `_rainBow` empty, and completion then does nothing.
    if (!_rainBowPrefab.IsSet() || !engine::Assets::Exists(_rainBowPrefab.Path)) return;
    _rainBow.Reset(engine::Instantiate(_rainBowPrefab.Path, _place, engine::Quaternion::Identity()));
    if (engine::GameObject* rainbow = _rainBow.Get()) rainbow->SetActive(false);
}

void LevelRainbowWinController::OnLevelComplete(const LevelCompleteEvent&) {
    if (engine::GameObject* rainbow = _rainBow.Get()) rainbow->SetActive(true);
}
