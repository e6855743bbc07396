/*
 * Puts the same sprite on a lit and a dark image and shows exactly one of them at a time, by
 * switching their game objects.
 */
#include "game/level/display/GameSceneUiEquipmentLevelProgressItem.h"

#include "engine/core/GameObject.h"

void GameSceneUiEquipmentLevelProgressItem::Init(const std::string& picture, bool withFade) {
    if (engine::Image* on = _pictureOn.Get()) on->SetSprite(picture);
    if (engine::Image* off = _pictureOff.Get()) {
        off->SetSprite(picture);
        // Otherwise the dark image keeps the colour it already has.
        if (!withFade) off->SetColor({1, 1, 1, 1});
    }
}

void GameSceneUiEquipmentLevelProgressItem::SetState(bool on) {
    if (engine::Image* lit = _pictureOn.Get()) lit->GetGameObject().SetActive(on);
    if (engine::Image* dark = _pictureOff.Get()) dark->GetGameObject().SetActive(!on);
}
