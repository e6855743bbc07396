/*
 * Shows the given text and at once schedules its own object's destruction after Lifetime, so
 * callers need no cleanup.
 */
#include "game/level/display/GameSceneUiEquipmentMiteBonusNewRecord.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void GameSceneUiEquipmentMiteBonusNewRecord::Init(const std::string& text) {
    if (engine::Text* count = _count.Get()) count->SetText(text);
    engine::Destroy(&GetGameObject(), Lifetime);
}
