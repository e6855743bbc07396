#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

/// A fruit of the arena at a fixed spot: eaten by a head it hides and comes back after
/// `_activateTimer` seconds with a new picture.
class SnakeBonus : public engine::Behaviour {
public:
    static constexpr float SpriteHeight = 2;
    static constexpr float FirstShowDelay = 2;

    void Awake() override;
    void Update() override;

    /// True when it was shown; it hides until its timer runs out.
    bool Take();
    void Activate();
    void Deactivate();

    int Capacity() const { return _capacity; }
    float ActivateTime() const { return _activateTime; }
    bool IsEnable = false;

    template <class V>
    void Fields(V& v) {
        v("_capacity", _capacity);
        v("_collider", _collider);
        v("_render", _render);
        v("_activateTimer", _activateTimer);
        v("_variants", _variants);
    }

private:
    int _capacity = 1;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::SpriteRenderer> _render;
    float _activateTimer = 5;
    std::vector<std::shared_ptr<engine::Sprite>> _variants;
    float _activateTime = 0;
};
