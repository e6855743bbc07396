#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/heaven/ButterflyLevels.h"
#include "game/profile/data/WormColorContainers.h"

namespace Core::Profile {
class Butterfly;
class Worm;
}  // namespace Core::Profile

/// The live butterfly of the heaven, hell and judgement scenes: it wanders by forces inside a
/// fixed rectangle, faces its travel, beats its wings in bursts, can be caught, dragged and let
/// go by the pointer, and may carry gold paid out when caught.
class HeavenButterflySpriteRender : public engine::Behaviour {
public:
    using LevelAttribute = ButterflyLevelAttribute;

    using Callback = std::function<void(HeavenButterflySpriteRender&)>;

    static constexpr float AreaX = 6.0f;
    static constexpr float AreaY = 11.0f;
    /// A jump longer than this between samples is a teleport, not travel.
    static constexpr float TeleportDistance = 0.5f;

    /// Told when the player collected the carried gold.
    std::function<void(engine::Transform&, int)> OnGetGoldEvent;
    /// When the current spell of flight began; kept by the scene masters.
    float FlyStartTime = 0;

    void Init(const std::shared_ptr<Core::Profile::Butterfly>& b, Callback faceCorner, Callback onRelease);
    /// The body takes a random colour of the template's.
    void Init(const std::shared_ptr<Core::Profile::Butterfly>& b);
    /// The body takes the worm's colour, when the template has it.
    void Init(const std::shared_ptr<Core::Profile::Butterfly>& b, const Core::Profile::Worm& worm, Callback faceCorner,
              Callback onRelease);
    /// Shows the decorations of the butterfly's level only (none for level 0 or past the list).
    void InitLevel(const std::shared_ptr<Core::Profile::Butterfly>& b);
    void SetGold(int goldCarry, float coolDown, std::function<void(engine::Transform&, int)> onGetGold);
    void FlyStart();
    /// False only while carried gold recharges.
    bool IsCanShow() const;
    void Catch();
    void Drag(const engine::Vector3& position);
    void Release();
    void DisableRotation(bool disable) { _disableRotation = disable; }

    const engine::Vector3& MoveVector() const { return _moveVector; }
    void SetMoveVector(const engine::Vector3& v) { _moveVector = v; }
    int GoldCarry() const { return _goldCarry; }
    engine::SpriteRenderer* Body() const { return _body.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_coinParticle", _coinParticle);
        v("_colors", _colors);
        v("_body", _body);
        v("_trail", _trail);
        v("_rigid", _rigid);
        v("_animator", _animator);
        v("_contain", _contain);
        v("_burstDelayRangeMin", _burstDelayRangeMin);
        v("_burstDelayRangeMax", _burstDelayRangeMax);
        v("_burstTimeMin", _burstTimeMin);
        v("_burstTimeMax", _burstTimeMax);
        v("_burstSpeed", _burstSpeed);
        v("_levels", _levels);
        v("_rotateTime", _rotateTime);
        v("_moveSpeed", _moveSpeed);
        v("_disableRotation", _disableRotation);
    }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine AnimationBurst();
    void SetBodySprite(const std::string& sprite);
    void ShowTrail(bool show);
    float NextRotateTime() const;

    engine::Ref<engine::GameObject> _coinParticle;
    std::vector<SpriteWormColorTypeContainer> _colors;
    engine::Ref<engine::SpriteRenderer> _body;
    engine::Ref<engine::Renderer> _trail;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _contain;
    float _burstDelayRangeMin = 1;
    float _burstDelayRangeMax = 3;
    float _burstTimeMin = 3;
    float _burstTimeMax = 3;
    float _burstSpeed = 3;
    std::vector<LevelAttribute> _levels;
    float _rotateTime = 2;
    float _moveSpeed = 1;
    engine::Vector3 _moveVector;
    engine::Vector3 _prevPosition;
    float _rotateTimer = 0;
    int _goldCarry = 0;
    float _goldCarryCoolDown = 0;
    float _goldCarryCoolDownTimer = 0;
    bool _disableRotation = false;
    Callback _onFaceTheCorner;
    Callback _onRelease;
};
