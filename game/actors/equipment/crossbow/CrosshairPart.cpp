/*
 * Measures a dot's world width from its sprite and scale, and colours its graphic and outline
 * together.
 */
#include "game/actors/equipment/crossbow/CrosshairPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

void CrosshairPart::Awake() {
    const engine::SpriteRenderer* graphic = _graphic.Get();
    // Without a sprite the width stays at the value set through Fields.
    if (!graphic || !graphic->GetSprite()) return;
    // A sprite 0.5 wide at world scale 0.4 gives 0.2.
    _realSize = graphic->GetSprite()->Size().x * graphic->GetTransform().LossyScale().x;
}

void CrosshairPart::ChangeColor(const engine::Color& c) {
    if (engine::SpriteRenderer* graphic = _graphic.Get()) graphic->color = c;
    if (engine::SpriteRenderer* outline = _outline.Get()) outline->color.a = c.a;
}
