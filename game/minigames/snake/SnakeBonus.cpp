/*
 * Cycles a fruit between hidden and shown by comparing _activateTime with game time in Update. It
 * starts hidden with a random delay, Activate shows it with a random sprite and a small pop, and
 * Take hides it and sets the next time. Only the renderer and collider are switched; the object
 * itself stays, which lets Update bring it back.
 */
#include "game/minigames/snake/SnakeBonus.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

void SnakeBonus::Awake() {
    Deactivate();
    // With a timer of 5 the first showing falls 2 to 8 seconds from now, so the fruits do not all
    // appear at once.
    _activateTime = engine::Time::GameTime() + engine::Random::Range(0.0f, _activateTimer + 1) + FirstShowDelay;
}

void SnakeBonus::Update() {
    if (!IsEnable && _activateTime < engine::Time::GameTime()) Activate();
}

void SnakeBonus::Activate() {
    if (engine::SpriteRenderer* render = _render.Get()) {
        if (!_variants.empty()) {
            const auto& sprite =
                _variants[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_variants.size())))];
            render->SetSprite(sprite);
            // SpriteHeight units high and as wide as the picture's aspect gives, whatever its size.
            const engine::Vector2 size = sprite ? sprite->Size() : engine::Vector2(1, 1);
            // A sprite 4 units high gets scale 2 / 4 = 0.5; one with no height keeps 1, avoiding a
            // division by zero.
            const float scale = size.y > 0 ? SpriteHeight / size.y : 1;
            render->GetTransform().SetLocalScale({scale, scale, 1});
        }
        render->SetEnabled(true);
    }
    IsEnable = true;
    if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(true);
    engine::Transform& t = GetTransform();
    // Read before shrinking, as both tweens aim from it: scale 1 drops to 0.3, grows to 1.3, waits
    // 0.3 s and settles back at 1.
    const float x = t.LocalScale().x;
    t.SetLocalScale(t.LocalScale() * 0.3f);
    // The fruit may be destroyed mid-tween, for instance by the shrinking circle, so the callback
    // checks a Ref instead of using this.
    engine::Ref<SnakeBonus> self(this);
    engine::Tweens::Scale(t, x + 0.3f, 0.3f).OnComplete([self, x] {
        if (SnakeBonus* bonus = self.Get()) engine::Tweens::Scale(bonus->GetTransform(), x, 0.3f).SetDelay(0.3f);
    });
}

void SnakeBonus::Deactivate() {
    if (engine::SpriteRenderer* render = _render.Get()) render->SetEnabled(false);
    IsEnable = false;
    if (engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(false);
}

bool SnakeBonus::Take() {
    // A hidden fruit refuses the take and keeps its timer, so one showing counts once.
    if (!IsEnable) return false;
    _activateTime = engine::Time::GameTime() + _activateTimer;
    Deactivate();
    return true;
}
